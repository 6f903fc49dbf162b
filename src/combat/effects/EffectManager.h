#pragma once
#include <string>
#include <vector>

#include "battle/ports/CombatPorts.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/singleton/SingletonObject.h"

class CharacterAnchor;
class FxChart;
class FxController;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Shows visual effects by effect-table id: at a character's anchor, at a transform, at a world
// point or at the row's fixed position. Each effect comes from the pool of its row's resource,
// plays the row's sound and returns to the pool when its time is up.
class EffectManager : public SingletonObject<EffectManager>, public EffectDisplay {
 public:
  void ShowFx(const std::string& id, CharacterAnchor* anchor) override;
  void ShowFx(const std::string& id, CharacterAnchor* anchor, float durationTime) override;
  void ShowFx(const std::string& id, engine::Transform* trf) override;
  void ShowFx(const std::string& id, engine::Vector3 pos) override;
  void ShowFx(const std::string& id) override;

  // Ends the effect after durationTime seconds of game time, at the earliest in the next frame.
  void Track(FxController* fx, float durationTime);
  // Ends every effect whose time is up, in the order they were shown.
  void Update() override;

  // The longest main duration among the effect's particle systems that do not loop; below
  // zero when every one loops (or there is none).
  static float GetParticleDurationTime(engine::GameObject* fx);

 private:
  // The row of the id, or null after logging that the table lacks it.
  static const FxChart* Row(const std::string& id);
  // Takes the row's effect from its pool at the point, starts its timer (the given duration,
  // or its particles' when negative) and scales it by the row's size.
  static FxController* Spawn(const FxChart& row, engine::Vector3 at, float durationTime, bool tilt);
  static void PlaySound(const FxChart& row);

  struct Timer {
    engine::Ref<FxController> fx;
    int showing;  // the effect's showing the timer belongs to
    int frame;    // the frame it started in
    double endAt;
  };
  std::vector<Timer> timers;
};
