#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

// One started routine: a stack of sequences (a nested sequence runs on top of the one that
// awaited it) and what the top one waits on.
struct CoroutineState {
  enum class Wait { None, Frame, Seconds, Realtime, Custom, Handle };

  Ref<Behaviour> owner;
  std::shared_ptr<IEnumerator> root;
  std::vector<std::shared_ptr<IEnumerator>> stack;
  Wait wait = Wait::None;
  double resumeAt = 0;
  std::shared_ptr<CustomYieldInstruction> custom;
  std::shared_ptr<CoroutineState> awaited;
  std::vector<std::weak_ptr<CoroutineState>> waiters;
  int lastStepFrame = -1;
  bool finished = false;
  bool stopped = false;
  bool stepping = false;
};

// Runs every started routine. Routines resume once per frame after the Updates, in start order;
// a routine never resumes twice in one frame, nor in the frame it started or last waited in.
class CoroutineRunner {
 public:
  static Coroutine Start(Behaviour* owner, std::shared_ptr<IEnumerator> routine);
  // Stops a routine: it receives no further steps. Stopped from inside its own step, it runs on
  // to its next wait and its frame is freed then.
  static void Stop(const std::shared_ptr<CoroutineState>& state);
  static void StopAllOf(const Behaviour* owner);
  static void StopMatching(const Behaviour* owner, const IEnumerator* root);
  static void RunFrame();
  static void Clear();
  static size_t RunningCount();

 private:
  static void Step(const std::shared_ptr<CoroutineState>& state);
  static void Finish(const std::shared_ptr<CoroutineState>& state, bool failed);
};

}  // namespace engine
