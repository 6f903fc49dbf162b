/*
 * Drives started routines, each a stack of sequences with one current wait. Start steps a routine
 * at once up to its first wait; after that RunFrame checks frame, time and custom waits and calls
 * Step when one is over. A wait on another routine isn't polled: Step puts the waiter on that
 * routine's list, and its Finish resumes the waiter or fails it. Ended routines stay in the shared
 * list until RunFrame sweeps them out.
 */
#include "engine/routine/CoroutineRunner.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<CoroutineState>> gRunning;

// A condition that throws is logged and reported through failed. The false returned then looks
// like a finished wait, so callers must test failed before they resume the routine.
bool PollKeepWaiting(CustomYieldInstruction& c, bool& failed) {
  try {
    return c.keepWaiting();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in routine wait condition: ") + e.what());
  } catch (...) {
    Debug::LogError("Exception in routine wait condition");
  }
  failed = true;
  return false;
}
}  // namespace

bool Coroutine::IsRunning() const { return state_ && !state_->finished && !state_->stopped; }

Coroutine CoroutineRunner::Start(Behaviour* owner, std::shared_ptr<IEnumerator> routine) {
  auto state = std::make_shared<CoroutineState>();
  state->owner = owner;
  // Lets StopAllOf skip its scan for behaviours that never started a routine.
  if (owner) owner->startedRoutine_ = true;
  state->root = routine;
  if (routine) state->stack.push_back(std::move(routine));
  // Listed before the first step, so that a StopAllOf or StopMatching made during that step finds
  // the routine.
  gRunning.push_back(state);
  Step(state);
  return Coroutine(state);
}

void CoroutineRunner::Step(const std::shared_ptr<CoroutineState>& state) {
  if (state->stepping || state->finished || state->stopped) return;
  auto keep = state;  // the state must outlive this step even if the list drops it
  state->stepping = true;
  state->wait = CoroutineState::Wait::None;
  state->custom.reset();
  bool failed = false;
  // Runs on within the same frame until something has to be waited for: finished sequences are
  // popped, nested ones pushed, and waits that are already over skipped.
  while (!state->stopped) {
    if (state->stack.empty()) break;
    // This shared copy keeps the sequence alive if Clear empties the stack while MoveNext is
    // running.
    auto top = state->stack.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Exception in routine: ") + e.what());
      failed = true;
    } catch (...) {
      Debug::LogError("Exception in routine: unknown error");
      failed = true;
    }
    // An error in a nested sequence ends the whole routine; the sequences below it are not
    // resumed.
    if (failed) break;
    if (state->stopped) break;
    if (!more) {
      state->stack.pop_back();
      continue;
    }
    YieldValue v = top->Current();
    if (auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&v)) {
      if (*nested) state->stack.push_back(*nested);
      continue;
    }
    if (auto* handle = std::get_if<Coroutine>(&v)) {
      const auto& other = handle->state();
      // No later Finish would resume a waiter on an ended routine, and one waiting on itself could
      // never end, so these waits are skipped.
      if (!other || other->finished || other->stopped || other == state) continue;
      state->wait = CoroutineState::Wait::Handle;
      // The waiter holds the awaited state strongly and is itself listed weakly, which avoids an
      // ownership cycle.
      state->awaited = other;
      other->waiters.push_back(state);
      break;
    }
    if (auto* custom = std::get_if<std::shared_ptr<CustomYieldInstruction>>(&v)) {
      if (!*custom) continue;
      if (!PollKeepWaiting(**custom, failed)) {
        if (failed) break;
        continue;
      }
      state->wait = CoroutineState::Wait::Custom;
      state->custom = *custom;
      break;
    }
    if (auto* secs = std::get_if<WaitForSeconds>(&v)) {
      state->wait = CoroutineState::Wait::Seconds;
      state->resumeAt = Time::time + secs->seconds;
      break;
    }
    if (auto* real = std::get_if<WaitForSecondsRealtime>(&v)) {
      state->wait = CoroutineState::Wait::Realtime;
      state->resumeAt = Time::unscaledTime + real->seconds;
      break;
    }
    state->wait = CoroutineState::Wait::Frame;
    break;
  }
  // Also recorded when Finish resumes a waiter, so RunFrame doesn't step that waiter again in the
  // same frame.
  state->lastStepFrame = Time::frameCount;
  state->stepping = false;
  if (state->stopped) {
    state->stack.clear();
    return;
  }
  if (failed || state->stack.empty()) Finish(state, failed);
}

void CoroutineRunner::Finish(const std::shared_ptr<CoroutineState>& state, bool failed) {
  // Set before the waiters run, so one that awaits this routine again carries straight on.
  state->finished = true;
  state->stack.clear();
  state->custom.reset();
  auto waiters = std::move(state->waiters);
  state->waiters.clear();
  for (auto& w : waiters) {
    auto waiter = w.lock();
    if (!waiter || waiter->stopped || waiter->finished || waiter->awaited != state) continue;
    waiter->awaited.reset();
    if (failed) {
      // The awaited routine's chain ended with an error: its waiters end with it.
      Finish(waiter, true);
    } else {
      Step(waiter);
    }
  }
}

void CoroutineRunner::Stop(const std::shared_ptr<CoroutineState>& state) {
  if (!state || state->finished || state->stopped) return;
  state->stopped = true;
  state->awaited.reset();
  state->custom.reset();
  // A running coroutine frame must not be destroyed, so during a step the stack is left for Step
  // to clear.
  if (!state->stepping) state->stack.clear();
}

void CoroutineRunner::StopAllOf(const Behaviour* owner) {
  if (!owner || !owner->startedRoutine_) return;
  // By index: a stop ends the routine's frames, whose locals may start routines of their own.
  for (size_t i = 0; i < gRunning.size(); ++i)
    if (gRunning[i]->owner.RawUnchecked() == owner) {
      // Own reference, since a routine started during the stop may make gRunning reallocate.
      const std::shared_ptr<CoroutineState> s = gRunning[i];
      Stop(s);
    }
}

void CoroutineRunner::StopMatching(const Behaviour* owner, const IEnumerator* root) {
  const auto copy = gRunning;
  for (const auto& s : copy)
    if (s->owner.RawUnchecked() == owner && s->root.get() == root) Stop(s);
}

void CoroutineRunner::RunFrame() {
  // Routines started during this pass aren't in the snapshot; Start has already given them their
  // first step.
  const auto snapshot = gRunning;
  const int frame = Time::frameCount;
  for (const auto& s : snapshot) {
    if (s->finished || s->stopped || s->stepping || s->lastStepFrame >= frame) continue;
    bool ready = false;
    switch (s->wait) {
      case CoroutineState::Wait::Frame: ready = true; break;
      // A wait of 0 seconds begun at time 5.0 already meets 5.0 >= 5.0, so the deltaTime test is
      // what holds it while time is stopped.
      case CoroutineState::Wait::Seconds: ready = Time::deltaTime > 0 && Time::time >= s->resumeAt; break;
      case CoroutineState::Wait::Realtime: ready = Time::unscaledTime >= s->resumeAt; break;
      case CoroutineState::Wait::Custom: {
        bool failed = false;
        ready = !PollKeepWaiting(*s->custom, failed);
        if (failed) {
          Finish(s, true);
          continue;
        }
        break;
      }
      // Resumed by the awaited routine's Finish, not from here.
      case CoroutineState::Wait::Handle:
      case CoroutineState::Wait::None: break;
    }
    if (ready) Step(s);
  }
  std::erase_if(gRunning, [](const auto& s) { return s->finished || (s->stopped && !s->stepping); });
}

void CoroutineRunner::Clear() {
  for (auto& s : gRunning) {
    s->stopped = true;
    s->stack.clear();
  }
  gRunning.clear();
}

// Tests the flags because the list may still hold ended routines that await the sweep.
size_t CoroutineRunner::RunningCount() {
  size_t n = 0;
  for (const auto& s : gRunning)
    if (!s->finished && !s->stopped) ++n;
  return n;
}

}  // namespace engine
