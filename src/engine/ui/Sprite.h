#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// How a sprite without a picture file is drawn: a shape in a colour, so that a missing picture
// still tells what it stands for.
struct SpritePlaceholder {
  enum class Shape { Box, RoundedBox, Circle, Ring, Coin, Star, Diamond, Figure, Bar, Lock, Arrow };
  Shape shape = Shape::RoundedBox;
  Color color = Color::white();
  Color accent = Color::black();  // outline, inner ring or emblem
  std::string label;              // a short mark drawn on big placeholders ("G", "+"), may be empty
};

// A picture by name: its size in pixels, the PNG it comes from (empty: a placeholder is drawn)
// and a placeholder description either way. Shared by every image and renderer that shows it.
class Sprite {
 public:
  std::string name;
  Vector2 size{100, 100};           // pixels
  float pixelsPerUnit = 100;        // world size = size / pixelsPerUnit
  Vector2 pivot{0.5f, 0.5f};        // fractions of the size
  Vector4 border{};                 // 9-slice insets in pixels: left, bottom, right, top
  std::string filePath;             // absolute path of the PNG; empty for placeholders
  SpritePlaceholder placeholder;

  bool hasFile() const { return !filePath.empty(); }
  Rect rect() const { return {0, 0, size.x, size.y}; }
  // World size when drawn by a sprite renderer at scale 1.
  Vector2 worldSize() const { return size / pixelsPerUnit; }

  // A sprite of the given size drawn from its description; used for generated pictures.
  static std::shared_ptr<Sprite> MakePlaceholder(const std::string& name, Vector2 size, SpritePlaceholder look);
};

}  // namespace engine
