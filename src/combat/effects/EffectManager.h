#pragma once
#include <string>

#include "battle/ports/CombatPorts.h"
#include "engine/core/Math.h"
#include "foundation/singleton/SingletonObject.h"

class CharacterAnchor;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Shows visual effects by effect-table id: at a character's anchor, at a transform, at a world
// point or at the row's fixed position. This one shows none.
class EffectManager : public SingletonObject<EffectManager>, public EffectDisplay {
 public:
  void ShowFx(const std::string& id, CharacterAnchor* anchor) override;
  void ShowFx(const std::string& id, CharacterAnchor* anchor, float durationTime) override;
  void ShowFx(const std::string& id, engine::Transform* trf) override;
  void ShowFx(const std::string& id, engine::Vector3 pos) override;
  void ShowFx(const std::string& id) override;
};
