#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, touch 0) during one frame. Positions are screen pixels.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// The frame's input. Backends (the window, tests) post raw events at any time; at the start of
// each frame's input phase the queue is applied, at most one press or release per pointer per
// frame (a release posted in the same frame as its press is applied the next frame), so every
// press is seen as Began and every release as Ended by the code of some frame. The mouse is
// touch 0; Escape is the back key.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported() { return true; }

  // Button 0 is the primary (the mouse's left button or touch 0); other buttons are never down.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels; the last known position of pointer 0 (hovering included).
  static Vector3 mousePosition();
  // Whether pointer 0 has reported a position yet (a headless run never has one).
  static bool mousePresent();
  static Vector2 mouseScrollDelta();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  // Raw events, screen pixels. A press of a pointer that is already down is ignored; so is a
  // release or move of a pointer that is up (a move of pointer 0 then only hovers).
  static void PostPress(int pointerId, Vector2 screen);
  static void PostMove(int pointerId, Vector2 screen);
  static void PostRelease(int pointerId, Vector2 screen);
  static void PostKeyDown(KeyCode key);
  static void PostKeyUp(KeyCode key);
  static void PostScroll(Vector2 delta);
  // Releases every held pointer and key (focus lost).
  static void PostCancelAll();

  // The same for scripted tests, at a screen point or a world point (through the main camera).
  static void InjectPress(Vector2 screen, int pointerId = 0) { PostPress(pointerId, screen); }
  static void InjectMove(Vector2 screen, int pointerId = 0) { PostMove(pointerId, screen); }
  static void InjectRelease(Vector2 screen, int pointerId = 0) { PostRelease(pointerId, screen); }
  static void InjectPressWorld(Vector3 world, int pointerId = 0);
  static void InjectMoveWorld(Vector3 world, int pointerId = 0);
  static void InjectReleaseWorld(Vector3 world, int pointerId = 0);
  static void InjectKey(KeyCode key);  // down this frame, up the next
  static bool hasPendingEvents();

  // A function run at the start of each input phase before the queue is applied (the window's
  // event pump).
  static void SetPollHook(std::function<void()> poll);

  // Engine use: applies the queue for a new frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
