/*
 * Clears all trigger parameters of an animator before setting the requested one, so a trigger
 * still pending from an earlier call cannot fire alongside it.
 */
#include "foundation/uiutil/AnimatorExtension.h"

namespace {
void ResetTriggers(Animator* animator) {
  for (const AnimatorControllerParameter& p : animator->parameters())
    if (p.type == AnimatorControllerParameterType::Trigger) animator->ResetTrigger(p.name);
}
}  // namespace

void AnimatorExtension::ApplyTrigger(Animator* animator, const std::string& key) {
  ResetTriggers(animator);
  animator->SetTrigger(key);
}

void AnimatorExtension::ApplyTrigger(Animator* animator, int key) {
  ResetTriggers(animator);
  animator->SetTrigger(key);
}
