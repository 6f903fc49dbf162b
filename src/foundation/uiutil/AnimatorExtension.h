#pragma once
#include <string>

#include "engine/core/Math.h"
#include "foundation/uiutil/Animator.h"

// Re-arming animator triggers so that only one is pending, and two vector shorthands.
struct AnimatorExtension {
  static engine::Vector3 X(float v) { return {v, 0, 0}; }
  static engine::Vector3 Y(float v) { return {0, v, 0}; }
  // Resets every trigger of the animator (in parameter order), then sets `key`.
  static void ApplyTrigger(Animator* animator, const std::string& key);
  static void ApplyTrigger(Animator* animator, int key);
};
