#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Image;
class Material;
struct SpriteTextures;
struct ViewMapping;

// Triangles of a picture: output pixels and texture coordinates (0..1, v down).
struct TexturedTriangles {
  std::vector<SDL_FPoint> positions;
  std::vector<SDL_FPoint> uvs;
  void Add(SDL_FPoint p, SDL_FPoint uv) {
    positions.push_back(p);
    uvs.push_back(uv);
  }
};

// Draws triangles of a sprite's picture in a colour with the sprite effects of a material:
// fade (alpha), greyscale (blend towards the grey picture), hit flash (towards a colour),
// shine (an additive glow pulsing with "_ShineRotate"), hologram (a cyan, lighter look).
void DrawWithMaterial(DrawList& out, const SpriteTextures& tex, const TexturedTriangles& tris, Color color,
                      const Material& material);

// The triangles of an image in its rect: simple (aspect kept or not), sliced, or filled
// (horizontal, vertical, radial 90 / 180 / 360 from its origin, clockwise or not).
TexturedTriangles ImageTriangles(const Image& image, const ViewMapping& view);

}  // namespace engine
