#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The battlefield's touch input. While isPause is set, touches are ignored: set when the wall
// falls, cleared at the end of the lose sequence and when the last open dialog closes. This one
// handles no touch.
class BattleInputManager : public engine::Behaviour {
 public:
  // The scene's input object: set when one wakes and none is set or the one set is gone.
  static BattleInputManager* Ins() { return _ins.Get(); }

  bool isPause = false;

  void Awake() override;

 private:
  static inline engine::Ref<BattleInputManager> _ins;
};
