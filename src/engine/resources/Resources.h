#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/ScriptableObject.h"

namespace engine {

class GameObject;
class Transform;

// Resources by path relative to assets/. Paths are normalised and may never leave assets/.
class Resources {
 public:
  static void SetAssetsRoot(const std::string& dir);
  static const std::string& AssetsRoot();
  // The assets folder the build was made with.
  static std::string DefaultAssetsRoot();

  // "a//b/./c" -> "a/b/c"; nothing for absolute paths or paths that climb out with "..".
  static std::optional<std::string> NormalisePath(const std::string& path);
  // The full file path of a resource: the exact file, else with .csv, .txt or .json added.
  static std::optional<std::string> FindFile(const std::string& path);
  // The text of a resource (UTF-8, byte-order mark stripped), or nothing.
  static std::optional<std::string> LoadText(const std::string& path);

  // Prefabs are builders registered under their path. A builder creates the object under the
  // parent and returns it; everything it creates wakes together when it returns.
  using PrefabBuilder = std::function<GameObject*(Transform* parent)>;
  static void RegisterPrefab(const std::string& path, PrefabBuilder builder);
  static bool HasPrefab(const std::string& path);
  // Null, with an error logged, when no prefab is registered at the path.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

  // Settings assets: a factory per path, loaded once and kept until the engine resets.
  using AssetFactory = std::function<std::shared_ptr<ScriptableObject>()>;
  static void RegisterAsset(const std::string& path, AssetFactory factory);
  template <typename T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(LoadAsset(path));
  }
  static ScriptableObject* LoadAsset(const std::string& path);
  static std::shared_ptr<ScriptableObject> LoadShared(const std::string& path);
  static void ClearAssetCache();
};

// Runs a builder so that the objects it creates wake together when it returns.
GameObject* BuildDeferred(const std::function<GameObject*()>& build);

}  // namespace engine
