#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The battlefield's touch input, the only battle code that works per frame: a touch that begins
// on the field fires the touch attack and may charge the deployed heroes' skills, one that begins
// on the supply crate opens its reward, one that ends on the tutorial's target advances the
// tutorial. While isPause is set touches are ignored: set when the wall falls, cleared at the end
// of the lose sequence and when the last open dialog closes.
class BattleInputManager : public engine::Behaviour {
 public:
  static constexpr const char* HeroTag = "Hero";
  static constexpr const char* EnemyTag = "Enemy";
  static constexpr const char* FieldTag = "Field";
  static constexpr const char* SuppliesTag = "Supplies";

  // The scene's input object: set when one wakes and none is set or the one set is gone.
  static BattleInputManager* Ins() { return _ins.Get(); }

  bool isPause = false;
  engine::Vector2 min;  // world corners of the screen, taken at start
  engine::Vector2 max;

  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Camera* MainCamera();
  // What lies under a screen point on the layers of the mask: the object and the world point.
  std::pair<engine::GameObject*, engine::Vector2> FindClickPoint(int layer, engine::Vector2 screen);
  void TouchAttack(engine::GameObject* target, float pos_x, float pos_y, bool isMouse);
  // A chance, PlayerStat.TouchSkillCoolDecProb in percent, that every deployed hero's skill
  // charges by one second.
  void TouchSkillCoolTimeDec();

 private:
  static inline engine::Ref<BattleInputManager> _ins;
  engine::Ref<engine::Camera> mainCamera_;
};
