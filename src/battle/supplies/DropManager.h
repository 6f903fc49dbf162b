#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/singleton/SceneSingleton.h"

namespace engine {
class Transform;
}

// The coins and soul stones that burst out of a killed enemy and fly to the top bar. The
// currency itself is paid by the enemy's death; the icons only show it.
class DropManager : public SceneSingleton<DropManager> {
 public:
  engine::Ref<engine::Transform> GoldTrf;       // the top bar's gold icon (layout)
  engine::Ref<engine::Transform> SoulStoneTrf;  // the top bar's soul-stone icon (layout)

  void DropGold(float pos_x, float pos_y, int count);
  void DropSoulStone(float pos_x, float pos_y, int count);
};

// A pooled drop icon: its sound, then its flight to the top bar; hidden, it returns to its pool.
class DropIcon : public engine::Behaviour {
 public:
  virtual void SetSfx() = 0;
  virtual void Move() = 0;
  void Setup();

  void OnDisable() override;
};

class DropGold : public DropIcon {
 public:
  void SetSfx() override;
  void Move() override;
};

class DropSoulStone : public DropIcon {
 public:
  void SetSfx() override;
  void Move() override;
};
