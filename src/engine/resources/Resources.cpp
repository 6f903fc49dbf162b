/*
 * Finds text files under an assets root and keeps registries of prefab builders and settings
 * assets, both keyed by normalised path. Lookups and registrations go through NormalisePath first,
 * so different spellings of one path meet at the same key. A settings asset is made by its factory
 * on first load, then served from the cache until that is cleared or the path is registered again.
 * Prefabs are not cached: Instantiate runs the builder each time, inside a deferred wake.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
struct ResourceState {
  std::string root = Resources::DefaultAssetsRoot();
  std::map<std::string, Resources::PrefabBuilder> prefabs;
  std::map<std::string, Resources::AssetFactory> factories;
  std::map<std::string, std::shared_ptr<ScriptableObject>> assets;
};
// Built on the first call, so code that registers during static initialisation finds it ready.
ResourceState& R() {
  static ResourceState r;
  return r;
}
}  // namespace

std::string Resources::DefaultAssetsRoot() {
#ifdef IC_ASSETS_DIR
  return IC_ASSETS_DIR;
#else
  return "assets";
#endif
}

void Resources::SetAssetsRoot(const std::string& dir) { R().root = dir; }
const std::string& Resources::AssetsRoot() { return R().root; }

// Keeps a stack of parts that ".." pops: "a/b/../c" gives "a/c", while "a/../../b" meets an empty
// stack at the second ".." and yields nothing.
std::optional<std::string> Resources::NormalisePath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  std::string p = path;
  for (auto& c : p)
    if (c == '\\') c = '/';
  std::istringstream in(p);
  while (std::getline(in, part, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
      continue;
    }
    // A part such as "C:" could be read as a Windows drive and replace the assets root when the
    // two are joined.
    if (part.find(':') != std::string::npos) return std::nullopt;
    parts.push_back(part);
  }
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return out;
}

std::optional<std::string> Resources::FindFile(const std::string& path) {
  const auto norm = NormalisePath(path);
  if (!norm) return std::nullopt;
  namespace fs = std::filesystem;
  const fs::path base = fs::path(R().root) / *norm;
  for (const char* ext : {"", ".csv", ".txt", ".json"}) {
    fs::path f = base;
    f += ext;
    // With an error code passed in, a path that can't be examined counts as not found instead of
    // throwing.
    std::error_code ec;
    if (fs::is_regular_file(f, ec)) return f.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const auto file = FindFile(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.erase(0, 3);
  return text;
}

void Resources::RegisterPrefab(const std::string& path, PrefabBuilder builder) {
  const auto norm = NormalisePath(path);
  if (!norm) {
    Debug::LogError("Invalid prefab path: " + path);
    return;
  }
  R().prefabs[*norm] = std::move(builder);
}

bool Resources::HasPrefab(const std::string& path) {
  const auto norm = NormalisePath(path);
  return norm && R().prefabs.count(*norm) > 0;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
  const auto norm = NormalisePath(path);
  auto it = norm ? R().prefabs.find(*norm) : R().prefabs.end();
  if (it == R().prefabs.end()) {
    Debug::LogError("No prefab at resource path '" + path + "'");
    return nullptr;
  }
  // Copied because a builder may register prefabs itself, and replacing its own entry would
  // destroy the function while it runs.
  auto builder = it->second;
  return BuildDeferred([&] { return builder(parent); });
}

void Resources::RegisterAsset(const std::string& path, AssetFactory factory) {
  const auto norm = NormalisePath(path);
  if (!norm) return;
  R().factories[*norm] = std::move(factory);
  // Without this, an asset cached from the earlier factory would go on being served.
  R().assets.erase(*norm);
}

// The caller gets no ownership: the pointer lasts only while the cache or another shared_ptr holds
// the asset.
ScriptableObject* Resources::LoadAsset(const std::string& path) { return LoadShared(path).get(); }

std::shared_ptr<ScriptableObject> Resources::LoadShared(const std::string& path) {
  const auto norm = NormalisePath(path);
  if (!norm) return nullptr;
  auto& r = R();
  if (auto it = r.assets.find(*norm); it != r.assets.end()) return it->second;
  auto f = r.factories.find(*norm);
  if (f == r.factories.end() || !f->second) return nullptr;
  std::shared_ptr<ScriptableObject> asset;
  try {
    asset = f->second();
  } catch (const std::exception& e) {
    Debug::LogError("Loading asset '" + *norm + "' failed: " + e.what());
  }
  // A failed or null result isn't cached, so the next load runs the factory again.
  if (!asset) return nullptr;
  r.assets[*norm] = asset;
  return asset;
}

void Resources::ClearAssetCache() { R().assets.clear(); }

// Ends the deferred wake on the throwing path too, so each Begin has its End, and then passes the
// exception on.
GameObject* BuildDeferred(const std::function<GameObject*()>& build) {
  World::BeginDeferredWake();
  GameObject* made = nullptr;
  try {
    made = build();
  } catch (...) {
    World::EndDeferredWake();
    throw;
  }
  World::EndDeferredWake();
  return made;
}

}  // namespace engine
