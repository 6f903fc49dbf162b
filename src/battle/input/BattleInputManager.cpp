/*
 * Turns touches into battlefield actions. Update takes the first touch of the frame that begins or
 * ends, leaves it alone if the UI owns it, and otherwise resolves it to an object and world point
 * with FindClickPoint. A beginning goes to TouchAttack and TouchSkillCoolTimeDec, an end to the
 * tutorial. TouchAttack branches on the tag of the object hit: a supply crate is collected, while
 * the field fires projectiles at the nearest living enemy within the bounds that Start computed.
 */
#include "battle/input/BattleInputManager.h"

#include <algorithm>

#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "battle/ports/CombatPorts.h"
#include "battle/ports/FirstPlayTutorial.h"
#include "battle/skills/SkillController.h"
#include "battle/supplies/SuppliesBase.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/singleton/LayerManager.h"

namespace {
// One registration is enough for all instances, since the callback only clears the static _ins.
bool gResetRegistered = false;

// The pointer to member lets the caller name the layer field while the null check stays here;
// without a LayerManager the mask is empty.
int Mask(int LayerManager::*field) {
  const LayerManager* layers = LayerManager::Ins();
  return layers ? layers->*field : 0;
}
}  // namespace

void BattleInputManager::Awake() {
  if (!gResetRegistered) {
    gResetRegistered = true;
    engine::StaticReset::Add([] { _ins.Reset(); });
  }
  if (!_ins) _ins = this;
}

void BattleInputManager::Start() {
  if (engine::Camera* camera = MainCamera()) {
    // Opposite corners of the viewport give the world rectangle that TouchAttack tests enemies
    // against. It is taken once, so it does not follow a camera that moves or zooms later.
    const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});
    min = {lo.x, lo.y};
    max = {hi.x, hi.y};
  }
}

engine::Camera* BattleInputManager::MainCamera() {
  if (!mainCamera_) mainCamera_ = engine::Camera::main();
  return mainCamera_.Get();
}

void BattleInputManager::Update() {
  if (isPause) return;
  const auto& touches = engine::Input::touches();
  for (const engine::Touch& touch : touches) {
    const bool begins = touch.phase == engine::TouchPhase::Began;
    const bool ends = touch.phase == engine::TouchPhase::Ended;
    // Moving and resting fingers are passed over in search of a later touch. Every path beyond
    // this point returns, so at most one touch is handled per frame.
    if (!begins && !ends) continue;
    // A press that began on a button or a dialog belongs to the UI, not to the field.
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events && events->IsPressOverUI(touch.fingerId)) return;
    if (begins) {
      const auto [target, point] = FindClickPoint(Mask(&LayerManager::FieldAndSupplies), touch.position);
      TouchAttack(target, point.x, point.y, false);
      // Rolled for each press handled here, whatever the cast found.
      TouchSkillCoolTimeDec();
    } else {
      // Only the Tutorial layer is cast against, so objects on other layers cannot cover the
      // target.
      const auto [target, point] = FindClickPoint(Mask(&LayerManager::Tutorial), touch.position);
      if (target && target->CompareTag("Tutorial"))
        if (FirstPlayTutorial* tutorial = FirstPlayTutorial::Current()) tutorial->IncTutorialStep();
    }
    return;
  }
}

std::pair<engine::GameObject*, engine::Vector2> BattleInputManager::FindClickPoint(int layer, engine::Vector2 screen) {
  engine::Camera* camera = MainCamera();
  if (!camera) return {nullptr, {0, 0}};
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // An unturned object's forward vector in the plane is zero: the cast is a pick at the point.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0}, 15, layer);
  // A miss gives a null object, which both uses in Update test before anything else, so the zero
  // point is not taken for a real position.
  if (!hit) return {nullptr, {0, 0}};
  return {hit.transform()->gameObject(), hit.point};
}

void BattleInputManager::TouchAttack(engine::GameObject* target, float pos_x, float pos_y, bool) {
  if (!target) return;
  // Crates are handled first and end the call, so a press that collects one fires no projectile.
  if (target->CompareTag(SuppliesTag)) {
    if (auto* crate = target->GetComponent<SuppliesBase>()) crate->GetReward();
    return;
  }
  if (!target->CompareTag(FieldTag)) return;
  const engine::Vector2 p{pos_x, pos_y};
  if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx("TouchMuzzle", engine::Vector3{p.x, p.y, 0});

  // The nearest living enemy on screen; equal distances keep the list order.
  std::vector<EnemyBase*> enemies;
  for (const auto& ref : EnemyBase::Enemies)
    if (EnemyBase* e = ref.Get()) enemies.push_back(e);
  auto distance = [&](EnemyBase* e) {
    const engine::Vector3 at = e->transform()->position();
    return (engine::Vector2{at.x, at.y} - p).magnitude();
  };
  std::stable_sort(enemies.begin(), enemies.end(),
                   [&](EnemyBase* a, EnemyBase* b) { return distance(a) < distance(b); });
  EnemyBase* aimed = nullptr;
  // The list runs from near to far, so the first enemy that passes is the one wanted. The bounds
  // are strict: a position exactly on the edge counts as off screen.
  for (EnemyBase* e : enemies) {
    const engine::Vector3 at = e->transform()->position();
    if (at.x > min.x && at.x < max.x && at.y > min.y && at.y < max.y && e->Stat.CurHp > 0) {
      aimed = e;
      break;
    }
  }
  // With no enemy to aim at, the shot goes straight up and aimed stays null.
  engine::Vector2 direction{0, 1};
  if (aimed) {
    const engine::Vector3 at = aimed->transform()->position();
    direction = (engine::Vector2{at.x, at.y} - p).normalized();
  }
  double attack = 0;
  for (const auto& ref : HeroBase::Heroes)
    if (HeroBase* hero = ref.Get()) attack += hero->Stat.Atk;
  // A fifth of the deployed heroes' summed attack: heroes with 100 and 150 give about 50.
  attack *= static_cast<double>(0.2f);

  StageManager* stage = StageManager::Ins();
  // The level picks the rows by name, so level 3 reads "touch_attack_3"; without a stage level 1
  // is used. An id the table lacks launches nothing, though the muzzle effect has already been
  // shown.
  const int lv = stage ? stage->PlayerData.TouchAttackLv : 1;
  const auto* rows = CsvData::Ins()->ProjectileChart.Find("touch_attack_" + std::to_string(lv));
  ProjectileLauncher* launcher = ProjectileLauncher::Current();
  if (!rows || !launcher) return;
  for (const ProjectileChart& row : *rows) launcher->LaunchTouchAttack(row, {p.x, p.y, 0}, attack, direction, aimed);
}

void BattleInputManager::TouchSkillCoolTimeDec() {
  const int r = engine::Random::Range(0, 100);
  StageManager* stage = StageManager::Ins();
  // One roll decides for all heroes together. The comparison is strict: a probability of 30 passes
  // with r = 29 but not with r = 30, and a probability of 0 does not pass with r = 0.
  if (!stage || !(stage->PlayerStat.TouchSkillCoolDecProb > static_cast<float>(r))) return;
  for (const auto& ref : HeroBase::Heroes)
    if (HeroBase* hero = ref.Get(); hero && hero->SkillCon) hero->SkillCon->Skill.CoolTimeDesc(1);
}
