#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// Sprites looked up by name in one atlas folder ("Sprites/Icons", "Sprites/Characters"). A name
// with a picture at assets/<atlas>/<name>.svg (rasterised at its own width and height when first
// drawn) or <name>.png gives that picture; any other name gives a generated placeholder whose
// shape and colour come from the name, so every lookup resolves to something visible. Atlases
// and their sprites are kept until the engine resets.
class SpriteAtlas {
 public:
  // The atlas at the path, created on first use; never null.
  static SpriteAtlas* Get(const std::string& path);

  const std::string& path() const { return path_; }
  // Never null. An empty name gives a placeholder and a warning.
  std::shared_ptr<Sprite> GetSprite(const std::string& name);
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

  // The picture file a name resolves to in an atlas folder, or empty.
  static std::string ArtFile(const std::string& atlasPath, const std::string& name);
  // "<atlas>/<name>" of every sprite looked up so far that has no picture file, sorted.
  static std::vector<std::string> LookedUpWithoutArt();

  // The placeholder look a name gets (exposed for tests and the content check).
  static SpritePlaceholder PlaceholderFor(const std::string& atlasPath, const std::string& name);

  explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}

 private:
  std::string path_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
