/*
 * Stores parameters with one armed flag beside each. Names are reduced to hashes, so the name and
 * id overloads share one lookup; a trigger stays armed until it is reset.
 */
#include "foundation/uiutil/Animator.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

// This is 32-bit FNV-1a; the unsigned arithmetic wraps by design, and the resulting id may be
// negative.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
  const int id = StringToHash(name);
  // Compares hashes, not names, so a different name with the same hash would be refused too.
  if (IndexOf(id) >= 0) {
    engine::Debug::LogWarning("Animator: parameter '" + name + "' already exists");
    return;
  }
  parameters_.push_back({name, type, id});
  // Both lists must grow together, since one index serves both.
  armed_.push_back(false);
}

int Animator::IndexOf(int id) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == id) return static_cast<int>(i);
  return -1;
}

int Animator::TriggerIndex(int id, std::string_view shownName) {
  const int i = IndexOf(id);
  // A parameter of another type counts as no trigger, so its flag is never armed.
  if (i >= 0 && parameters_[static_cast<size_t>(i)].type == AnimatorControllerParameterType::Trigger) return i;
  engine::Debug::LogWarning("Animator on '" + gameObject()->name() + "': trigger '" + std::string(shownName) +
                            "' does not exist");
  return -1;
}

void Animator::Arm(int index, bool armed) {
  // Ignores the -1 of a failed lookup, which TriggerIndex has already logged.
  if (index >= 0) armed_[static_cast<size_t>(index)] = armed;
}

void Animator::SetTrigger(const std::string& name) { Arm(TriggerIndex(StringToHash(name), name), true); }
void Animator::SetTrigger(int id) { Arm(TriggerIndex(id, std::to_string(id)), true); }
void Animator::ResetTrigger(const std::string& name) { Arm(TriggerIndex(StringToHash(name), name), false); }
void Animator::ResetTrigger(int id) { Arm(TriggerIndex(id, std::to_string(id)), false); }

bool Animator::IsTriggerSet(const std::string& name) const { return IsTriggerSet(StringToHash(name)); }
bool Animator::IsTriggerSet(int id) const {
  const int i = IndexOf(id);
  // An unknown id reads as not set, without a warning.
  return i >= 0 && armed_[static_cast<size_t>(i)];
}
