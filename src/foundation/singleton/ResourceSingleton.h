#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "foundation/singleton/TypeName.h"

// The resource path of a settings class: declare `static constexpr const char* ResourcePath =
// "Folder/Name";` in the class (inherited by derived classes, as an annotation would be).
template <typename T>
concept HasResourcePath = requires {
  { T::ResourcePath } -> std::convertible_to<const char*>;
};

// A settings class that can be read from a JSON text resource at its path.
template <typename T>
concept JsonSettings = requires(const nlohmann::json& j) {
  { T::FromJson(j) } -> std::convertible_to<std::shared_ptr<T>>;
};

// A settings asset loaded from the resources on first use and kept for the run. A failed load
// is not cached: the next read tries (and logs) again.
template <typename T>
class ResourceSingleton : public engine::ScriptableObject {
 public:
  static T* Ins();
  static std::string GetPath();
  static std::string GetResourcePath();
  static std::string GetDirectory();
  virtual void OnUpdateAsset() {}

 private:
  static std::shared_ptr<T> LoadFromResources(const std::string& path);
  static inline std::shared_ptr<T> _instance;
  static inline bool resetRegistered = false;
};

template <typename T>
std::string ResourceSingleton<T>::GetPath() {
  if constexpr (HasResourcePath<T>)
    return T::ResourcePath ? std::string(T::ResourcePath) : std::string();
  else
    return std::string();
}

template <typename T>
std::string ResourceSingleton<T>::GetResourcePath() {
  const std::string path = GetPath();
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return path;
  return path.substr(0, slash);
}

template <typename T>
std::string ResourceSingleton<T>::GetDirectory() {
  return engine::Resources::AssetsRoot() + "/" + GetResourcePath() + "/";
}

template <typename T>
std::shared_ptr<T> ResourceSingleton<T>::LoadFromResources(const std::string& path) {
  if (auto asset = std::dynamic_pointer_cast<T>(engine::Resources::LoadShared(path))) return asset;
  if constexpr (JsonSettings<T>) {
    const auto text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      engine::Debug::LogError(ShortTypeName<T>() + ": settings at " + path + " are not valid JSON");
      return nullptr;
    }
    return T::FromJson(json);
  }
  return nullptr;
}

template <typename T>
T* ResourceSingleton<T>::Ins() {
  if (!resetRegistered) {
    resetRegistered = true;
    engine::StaticReset::Add([] { _instance.reset(); });
  }
  if (_instance) return _instance.get();
  const std::string path = GetPath();
  if (path.empty()) {
    engine::Debug::LogError(ShortTypeName<T>() +
                            ": Empty Resource Path\n. Use <color=white>[<color=#4EC9B0FF>ResourcePath</color>"
                            "(<color=#D69D62FF>\"Path\"</color>)]</color>");
    return nullptr;
  }
  auto asset = LoadFromResources(path);
  if (!asset) {
    engine::Debug::LogError(ShortTypeName<T>() + ": Wrong Resource Path - " + path);
    return nullptr;
  }
  _instance = std::move(asset);
  return _instance.get();
}
