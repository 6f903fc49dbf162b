#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  int nameHash = 0;
};

// The parameter list of an animated object and its triggers, armed and reset by name or by the
// name's hash. The layout adds the parameters. There are no states or clips: whatever plays the
// animation reads the armed triggers.
class Animator : public engine::Behaviour {
 public:
  // In the order added; a name given twice is logged and ignored.
  void AddParameter(const std::string& name, AnimatorControllerParameterType type);
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  int parameterCount() const { return static_cast<int>(parameters_.size()); }

  // A stable 32-bit id of a parameter name.
  static int StringToHash(std::string_view name);

  // An unknown trigger is logged and ignored.
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);
  bool IsTriggerSet(const std::string& name) const;
  bool IsTriggerSet(int id) const;

 private:
  // Index of the parameter with this id, or -1.
  int IndexOf(int id) const;
  // Index of the trigger with this id, or -1 (logged).
  int TriggerIndex(int id, std::string_view shownName);
  void Arm(int index, bool armed);

  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<bool> armed_;  // beside parameters_
};
