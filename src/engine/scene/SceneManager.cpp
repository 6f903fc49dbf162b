/*
 * Loading a scene here means destroying the active scene's objects and running a registered
 * builder that creates the new ones. LoadScene does this at once outside a frame; inside one it
 * parks the name for EndOfFrame. LoadSceneAsync queues an operation that EndOfFrame counts forward
 * before activating it. These paths meet in Apply, which works on one process-wide LoadState.
 */
#include "engine/scene/SceneManager.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;

namespace {
struct Entry {
  std::string name;
  std::function<void()> builder;
};
// The function-local static is built on first use, so registering from another file's static
// initialiser works whatever the initialisation order.
std::vector<Entry>& Registry() {
  static std::vector<Entry> r;
  return r;
}
struct LoadState {
  // Handle 1 stands for the state before a load, so it passes IsValid() with build index -1;
  // loaded scenes count up from 2.
  Scene active{"", -1, 1};
  int nextHandle = 2;
  bool inFrame = false;
  // One slot: a second LoadScene in the same frame replaces the first. Empty means nothing waits.
  std::string pending;
  std::vector<std::shared_ptr<AsyncOperation>> async;
};
LoadState& S() {
  static LoadState s;
  return s;
}
int IndexOf(const std::string& name) {
  const auto& r = Registry();
  for (size_t i = 0; i < r.size(); ++i)
    if (r[i].name == name) return static_cast<int>(i);
  return -1;
}
// Frames an async load takes before it reaches 0.9.
constexpr int kAsyncLoadFrames = 3;
}  // namespace

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
  // Registering a known name swaps the builder in place, so its build index stays the same.
  const int i = IndexOf(name);
  if (i >= 0)
    Registry()[static_cast<size_t>(i)].builder = std::move(builder);
  else
    Registry().push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return IndexOf(name) >= 0; }

std::string SceneManager::NameOfBuildIndex(int index) {
  const auto& r = Registry();
  if (index < 0 || index >= static_cast<int>(r.size())) return "";
  return r[static_cast<size_t>(index)].name;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  if (S().inFrame)
    S().pending = name;
  else
    Apply(name);
}

void SceneManager::LoadScene(int buildIndex) {
  const std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    // Finished at once and not queued, so a caller waiting on isDone does not wait for ever.
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  op->scene = name;
  S().async.push_back(op);
  return op;
}

Scene SceneManager::GetActiveScene() { return S().active; }

void SceneManager::Apply(const std::string& name) {
  const int index = IndexOf(name);
  if (index < 0) return;
  auto& s = S();
  World::DestroyScene(s.active.handle);
  s.active = Scene{name, index, s.nextHandle++};
  World::setActiveScene(s.active.handle);
  World::BeginDeferredWake();
  // Run from a copy: a builder that registers scenes may reallocate the registry and move the
  // stored function while it runs.
  auto builder = Registry()[static_cast<size_t>(index)].builder;
  try {
    if (builder) builder();
  } catch (const std::exception& e) {
    Debug::LogError("Exception while building scene '" + name + "': " + e.what());
  }
  World::EndDeferredWake();
  sceneLoaded.Invoke(s.active, LoadSceneMode::Single);
}

void SceneManager::EndOfFrame() {
  auto& s = S();
  // Taken out before Apply, so a name parked by the builder or a sceneLoaded handler waits for the
  // next call.
  std::string toLoad = std::move(s.pending);
  s.pending.clear();
  std::shared_ptr<AsyncOperation> activate;
  for (auto& op : s.async) {
    if (op->isDone) continue;
    ++op->framesLoading;
    // With three frames, progress goes 0.3, 0.6, 0.9 and then stays capped.
    op->progress = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoading) / kAsyncLoadFrames);
    // One activation per call, in request order; other ready operations wait for a later frame.
    if (op->framesLoading >= kAsyncLoadFrames && op->allowSceneActivation && !activate) activate = op;
  }
  // Applied after the loop because a builder may queue another async load, which would invalidate
  // the iteration.
  if (!toLoad.empty()) Apply(toLoad);
  if (activate) {
    std::erase(s.async, activate);
    Apply(activate->scene);
    activate->progress = 1;
    activate->isDone = true;
  }
}

void SceneManager::SetInFrame(bool inFrame) { S().inFrame = inFrame; }

void SceneManager::Reset() {
  auto& s = S();
  s.active = Scene{"", -1, 1};
  s.nextHandle = 2;
  s.inFrame = false;
  s.pending.clear();
  s.async.clear();
  sceneLoaded.RemoveAll();
}

}  // namespace engine
