#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class DrawList;
class ScaledCopies;
class Text;
struct ViewMapping;

// Fonts and rendered text for the renderer. Uses Noto Sans CJK (Hangul, kana, Latin) found
// under /usr/share/fonts, else DejaVu Sans (Latin only). While it is alive the UI's text layout
// measures with the real font. Owned by the render system; textures die with it.
class TextRenderer {
 public:
  // `copies` (may be null) outlives the text renderer.
  explicit TextRenderer(SDL_Renderer* renderer, ScaledCopies* copies = nullptr);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool hasFont() const { return !regularPath_.empty(); }
  const std::string& fontPath() const { return regularPath_; }
  // True when the font has a glyph for every code point of the UTF-8 string.
  bool Covers(const std::string& utf8);
  void Draw(const Text& label, const ViewMapping& view, DrawList& out);
  // A white label rendered at a pixel size into a new surface (the caller frees it); null
  // without a font.
  SDL_Surface* RenderSurface(const std::string& text, int pixelSize, bool bold);
  // Frees textures not drawn for a while; called once per frame.
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  SDL_Texture* Texture(const std::string& text, int pixelSize, bool bold, int& w, int& h);

  SDL_Renderer* renderer_;
  ScaledCopies* copies_;
  std::string regularPath_, boldPath_;
  bool ttfStarted_ = false;
  bool warned_ = false;
  // Two faces per weight: one at the layout's measuring size, one resized for each label
  // drawn. Each open face of the CJK font holds over two megabytes, and best-fit labels ask
  // for many sizes; the drawn labels are cached as textures, so resizing is rare.
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
    bool tried = false;
  };
  Face measure_[2], draw_[2];
  struct Cached {
    SDL_Texture* texture;
    int w, h;
    int lastUsed;
  };
  std::map<std::tuple<int, bool, std::string>, Cached> textures_;
  int frame_ = 0;
};

}  // namespace engine
