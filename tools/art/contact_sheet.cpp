// Renders sprites into one PNG grid, through the same SVG loader the game uses, so the sheet
// shows the art exactly as it will be drawn.
//
//   contact-sheet OUT.png CELL FILE...     (CELL: the cell's size in pixels)

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: contact-sheet OUT.png CELL FILE...\n");
    return 2;
  }
  const int cell = std::max(16, std::atoi(argv[2]));
  const int count = argc - 3;
  const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 1.6))));
  const int rows = (count + cols - 1) / cols;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) return 1;
  // A mid-tone checker, so light and dark art both show.
  for (int i = 0; i < cols * rows; ++i) {
    SDL_Rect r{(i % cols) * cell, (i / cols) * cell, cell, cell};
    const Uint8 v = ((i % cols) + (i / cols)) % 2 ? 0x56 : 0x62;
    SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, v, v, Uint8(v + 14), 255));
  }
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    SDL_Surface* art = IMG_Load(argv[i + 3]);
    if (!art) {
      std::fprintf(stderr, "%s: %s\n", argv[i + 3], IMG_GetError());
      ++failed;
      continue;
    }
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    const float s = std::min(1.0f, static_cast<float>(cell - 8) / static_cast<float>(std::max(art->w, art->h)));
    const int w = static_cast<int>(static_cast<float>(art->w) * s), h = static_cast<int>(static_cast<float>(art->h) * s);
    SDL_Rect dst{(i % cols) * cell + (cell - w) / 2, (i / cols) * cell + (cell - h) / 2, w, h};
    SDL_BlitScaled(art, nullptr, sheet, &dst);
    SDL_FreeSurface(art);
  }
  const int saved = IMG_SavePNG(sheet, argv[1]);
  SDL_FreeSurface(sheet);
  return saved == 0 && failed == 0 ? 0 : 1;
}
