/*
 * Gathers pointer, key and scroll events in a queue and turns them once per frame into the state
 * that game code polls. The Post functions only append; BeginFrame clears last frame's one-frame
 * results, applies the queued events in order and rebuilds the list of touches. An event that
 * would hide an earlier one of the same pointer or key stops the frame's processing and waits with
 * all that follow it. Pointer 0 also acts as the mouse and its button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// One shape for all kinds, filled by position in braces, so the order of the fields matters. A
// scroll carries its delta in pos.
struct RawEvent {
  enum class Kind { Press, Move, Release, KeyDown, KeyUp, Scroll, CancelAll };
  Kind kind;
  int pointer = 0;
  Vector2 pos;
  KeyCode key = KeyCode::None;
};

struct Held {
  Vector2 position;
  Vector2 frameStart;  // position at the start of this frame, for the delta
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  // Can still hold events after BeginFrame, when one of them had to wait.
  std::deque<RawEvent> queue;
  std::map<int, Held> held;  // pointers down, and those released this frame (phase Ended)
  // Rebuilt by BeginFrame from held, in ascending order of pointer id because the map is sorted.
  std::vector<Touch> touches;
  // keys holds what is down now; the other two hold the changes of this frame only.
  std::set<KeyCode> keys, keysDown, keysUp;
  Vector2 mouse;
  bool mouseSeen = false;
  Vector2 scroll;
  std::function<void()> poll;
};

// Reset assigns a fresh value to the same static object, so the hook registered on the first call
// stays in place and is not added twice.
InputState& S() {
  static InputState s;
  static const bool registered = [] {
    StaticReset::Add([] { Input::Reset(); });
    return true;
  }();
  (void)registered;
  return s;
}

void Post(RawEvent e) {
  S().queue.push_back(e);
  // Pointer events are turned into UI events by the event system; make sure it exists.
  if (Engine::Current()) EventSystem::current();
}

void SetMouse(Vector2 pos) {
  S().mouse = pos;
  S().mouseSeen = true;
}

// Applies one event; false when it must wait for the next frame (a second press or release of
// the same pointer or key within one frame).
bool Apply(const RawEvent& e, std::set<int>& movedPointers, std::set<KeyCode>& changedKeys) {
  auto& s = S();
  using K = RawEvent::Kind;
  switch (e.kind) {
    case K::Press: {
      auto it = s.held.find(e.pointer);
      if (it != s.held.end()) {
        // A pointer that ended this frame stays in held until the next BeginFrame, so a new press
        // with its id has to wait for that.
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) return false;
        return true;  // already down
      }
      s.held[e.pointer] = {e.pos, e.pos, TouchPhase::Began};
      if (e.pointer == 0) SetMouse(e.pos);
      return true;
    }
    case K::Move: {
      // Done even when the pointer is not down, so the mouse position follows plain hovering.
      if (e.pointer == 0) SetMouse(e.pos);
      auto it = s.held.find(e.pointer);
      if (it == s.held.end() || it->second.phase == TouchPhase::Ended) return true;
      it->second.position = e.pos;
      // Only noted here; BeginFrame sets the Moved phase later, so a pointer that began this frame
      // still reports Began.
      movedPointers.insert(e.pointer);
      return true;
    }
    case K::Release: {
      auto it = s.held.find(e.pointer);
      if (it == s.held.end()) return true;
      // Holding back the release gives each press a frame as Began. Press and release posted
      // together show Began in one frame and Ended in the next. A second release waits too, then
      // finds no pointer and is dropped.
      if (it->second.phase == TouchPhase::Began || it->second.phase == TouchPhase::Ended) return false;
      it->second.position = e.pos;
      it->second.phase = TouchPhase::Ended;
      if (e.pointer == 0) SetMouse(e.pos);
      return true;
    }
    case K::KeyDown:
      if (changedKeys.count(e.key)) return false;
      // A repeated key-down for a key already held inserts nothing, so it does not count as
      // pressed again.
      if (s.keys.insert(e.key).second) {
        s.keysDown.insert(e.key);
        changedKeys.insert(e.key);
      }
      return true;
    case K::KeyUp:
      // A key pressed this frame is released in the next at the earliest, so a quick tap is still
      // seen as held once.
      if (changedKeys.count(e.key)) return false;
      if (s.keys.erase(e.key)) {
        s.keysUp.insert(e.key);
        changedKeys.insert(e.key);
      }
      return true;
    case K::Scroll:
      // Several scroll events in one frame add up.
      s.scroll += e.pos;
      return true;
    // Never waits: a pointer that began this frame is cancelled at once. Keys held down are
    // reported as released before the set is cleared.
    case K::CancelAll:
      for (auto& [id, h] : s.held)
        if (h.phase != TouchPhase::Ended) h.phase = TouchPhase::Canceled;
      for (auto k : s.keys) s.keysUp.insert(k);
      s.keys.clear();
      return true;
  }
  return true;
}

}  // namespace

void Input::BeginFrame() {
  auto& s = S();
  // Runs before the queue is emptied, so events the hook posts count in this same frame.
  if (s.poll) s.poll();
  s.keysDown.clear();
  s.keysUp.clear();
  s.scroll = {};
  for (auto it = s.held.begin(); it != s.held.end();) {
    if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
      // The end of a touch has been visible for one full frame by now.
      it = s.held.erase(it);
    } else {
      // Leaving Began here is what lets a release that was held back go through this time.
      it->second.phase = TouchPhase::Stationary;
      it->second.frameStart = it->second.position;
      ++it;
    }
  }
  std::set<int> moved;
  std::set<KeyCode> changedKeys;
  while (!s.queue.empty()) {
    // Stops at the blocked event and leaves it at the front, since applying later ones first would
    // change their order.
    if (!Apply(s.queue.front(), moved, changedKeys)) break;
    s.queue.pop_front();
  }
  s.touches.clear();
  for (auto& [id, h] : s.held) {
    // Compared with the start of the frame, so a pointer that moved away and back stays
    // Stationary.
    if (h.phase == TouchPhase::Stationary && moved.count(id) && h.position != h.frameStart) h.phase = TouchPhase::Moved;
    Touch t;
    t.fingerId = id;
    t.position = h.position;
    // A press at x 10 that moves to 14 in its first frame reports no delta. The next frame starts
    // from 14, so those 4 never appear as one.
    t.deltaPosition = h.phase == TouchPhase::Began ? Vector2{} : h.position - h.frameStart;
    t.phase = h.phase;
    s.touches.push_back(t);
  }
}

// The poll hook goes too: a window installs its pump again when it opens.
void Input::Reset() { S() = InputState{}; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  // An index out of range gives a default Touch, so callers need not check touchCount first.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

namespace {
// The pointer refers into held and is good only until that entry is erased.
const Held* Pointer0() {
  auto it = S().held.find(0);
  return it == S().held.end() ? nullptr : &it->second;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const Held* h = Pointer0();
  return button == 0 && h && h->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
  const Held* h = Pointer0();
  return button == 0 && h && h->phase != TouchPhase::Ended && h->phase != TouchPhase::Canceled;
}

// A cancelled pointer counts as released too, so code waiting for the button to come up is not
// left hanging.
bool Input::GetMouseButtonUp(int button) {
  const Held* h = Pointer0();
  return button == 0 && h && (h->phase == TouchPhase::Ended || h->phase == TouchPhase::Canceled);
}

Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
bool Input::mousePresent() { return S().mouseSeen; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) != 0; }
bool Input::GetKey(KeyCode key) { return S().keys.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) != 0; }
bool Input::anyKeyDown() { return !S().keysDown.empty() || GetMouseButtonDown(0); }

void Input::PostPress(int id, Vector2 p) { Post({RawEvent::Kind::Press, id, p}); }
void Input::PostMove(int id, Vector2 p) { Post({RawEvent::Kind::Move, id, p}); }
void Input::PostRelease(int id, Vector2 p) { Post({RawEvent::Kind::Release, id, p}); }
void Input::PostKeyDown(KeyCode key) { Post({RawEvent::Kind::KeyDown, 0, {}, key}); }
void Input::PostKeyUp(KeyCode key) { Post({RawEvent::Kind::KeyUp, 0, {}, key}); }
void Input::PostScroll(Vector2 delta) { Post({RawEvent::Kind::Scroll, 0, delta}); }
void Input::PostCancelAll() { Post({RawEvent::Kind::CancelAll, 0, {}, KeyCode::None}); }

namespace {
// Converts when the event is posted, so a camera that moves before the event is applied does not
// shift it.
Vector2 ToScreen(Vector3 world) {
  const Vector3 s = Camera::WorldToScreen(Camera::main(), world);
  return {s.x, s.y};
}
}  // namespace

void Input::InjectPressWorld(Vector3 w, int id) { PostPress(id, ToScreen(w)); }
void Input::InjectMoveWorld(Vector3 w, int id) { PostMove(id, ToScreen(w)); }
void Input::InjectReleaseWorld(Vector3 w, int id) { PostRelease(id, ToScreen(w)); }

// Posts both at once; Apply spreads them, down in one frame and up in the next.
void Input::InjectKey(KeyCode key) {
  PostKeyDown(key);
  PostKeyUp(key);
}

bool Input::hasPendingEvents() { return !S().queue.empty(); }

void Input::SetPollHook(std::function<void()> poll) { S().poll = std::move(poll); }

}  // namespace engine
