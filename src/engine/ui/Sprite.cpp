/*
 * Builds a sprite that has a size and a look but no picture file.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::MakePlaceholder(const std::string& name, Vector2 size, SpritePlaceholder look) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->size = size;
  s->placeholder = std::move(look);
  return s;
}

}  // namespace engine
