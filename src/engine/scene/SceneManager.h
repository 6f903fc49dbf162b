#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return handle != 0; }
};

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. progress rises to 0.9 and holds there exactly while
// allowSceneActivation is false; activation happens at the end of a frame.
class AsyncOperation {
 public:
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;

 private:
  friend class SceneManager;
  std::string scene;
  int framesLoading = 0;
};

// Scenes are builders registered by name; build index = registration order (0 = the title).
class SceneManager {
 public:
  // A builder creates the scene's objects; they wake together once it returns.
  static void RegisterScene(const std::string& name, std::function<void()> builder);
  static bool HasScene(const std::string& name);
  static std::string NameOfBuildIndex(int index);

  // Single load. Inside a frame it is applied at the end of that frame; outside one, at once.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  static Scene GetActiveScene();
  // Fired after the new scene's objects woke and were enabled, before their first frame.
  static Event<Scene, LoadSceneMode> sceneLoaded;

  // Engine use: advance async loads and apply pending loads at a safe point.
  static void EndOfFrame();
  static void SetInFrame(bool inFrame);
  static void Reset();

 private:
  static void Apply(const std::string& name);
};

}  // namespace engine
