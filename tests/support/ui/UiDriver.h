#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Works the UI of a headless engine the way a player would: widgets are found by name path
// ("Ui Canvas/Dialog/DialogAdReward/AdBtn", matched like GameObject::Find but inactive objects
// included), presses and releases go through the input queue and the event system, so blocking
// and capture are exercised. Every action steps the engine one frame per input event. Missing
// widgets fail the running test with the path (and read as empty values).
class UiDriver {
 public:
  explicit UiDriver(engine::Engine& engine) : engine_(engine) {}

  // The object at the path, inactive ones included; null (and a test failure) when missing.
  static engine::GameObject* Find(const std::string& path);
  // Same without failing the test.
  static engine::GameObject* TryFind(const std::string& path);
  // The centre of the object's rect in screen pixels.
  static engine::Vector2 ScreenCenter(const std::string& path);
  static engine::Vector2 ScreenCenter(engine::GameObject* go);

  // Press and release at the widget's centre (two frames).
  void Click(const std::string& path);
  // For one of several objects of the same name (rows of a list).
  void Click(engine::GameObject* go);
  void Press(const std::string& path);
  // Releases at the widget's centre, or at a screen point.
  void Release(const std::string& path);
  void ReleaseAt(engine::Vector2 screen);
  void PressAt(engine::Vector2 screen);
  void MoveTo(engine::Vector2 screen);
  void TapScreen(engine::Vector2 screen);
  void TapWorld(engine::Vector3 world);
  // Escape goes down this frame and up the next.
  void Back();

  // Reads; text and sprite come from the object or, failing that, its first child that has one.
  static std::string Text(const std::string& path);
  static std::string SpriteName(const std::string& path);
  static float Fill(const std::string& path);
  // Active in the hierarchy, not faded out by canvas groups, and its graphic (if any) not clear.
  static bool Visible(const std::string& path);
  // Its Selectable is interactable (canvas groups included); false without one.
  static bool Interactable(const std::string& path);
  // The topmost raycast target at the widget's centre is the widget or inside it.
  static bool ReceivesPointerAt(const std::string& path);

 private:
  engine::Engine& engine_;
};
