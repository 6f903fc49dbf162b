/*
 * Runs a hero's basic attack as one coroutine that takes the first target from the hero's range,
 * lunges, fires and rests. Each volley goes through CalcAttackData, which turns the slot's Front
 * and Diagonal counters into offsets and angles, and CreateProjectile spawns and sets up one shot
 * for each. The counters are read through a pointer into the slot, so an upgrade shows in later
 * volleys without a restart.
 */
#include "combat/AttackController.h"

#include <array>
#include <cmath>

#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/HeroTween.h"
#include "combat/AttackRange.h"
#include "combat/ProjectileController.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SlotData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/pool/ObjectPooler.h"

using engine::Routine;
using engine::WaitForSeconds;

namespace {
// Each row is symmetric about zero, which keeps the straight shots centred on the anchor.
constexpr std::array<float, 1> kFront0{0};
constexpr std::array<float, 2> kFront1{-0.3f, 0.3f};
constexpr std::array<float, 3> kFront2{-0.35f, 0, 0.35f};
constexpr std::array<float, 4> kFront3{-0.6f, -0.25f, 0.25f, 0.6f};
constexpr std::array<float, 5> kFront4{-0.7f, -0.35f, 0, 0.35f, 0.7f};
// Ordered in mirrored pairs, so a prefix of even length is a balanced fan.
constexpr std::array<float, 6> kDiagonal{10, -10, 20, -20, 30, -30};
}  // namespace

std::span<const float> AttackController::FrontOffsets(int front) {
  switch (front) {
    case 0: return kFront0;
    case 1: return kFront1;
    case 2: return kFront2;
    case 3: return kFront3;
    case 4: return kFront4;
    default: return {};
  }
}

std::span<const float> AttackController::DiagonalAngles(int diagonal) {
  if (diagonal < 1 || diagonal > 3) return {};
  // Diagonal 2 takes the first four angles: 10, -10, 20 and -20.
  return std::span<const float>(kDiagonal).first(static_cast<size_t>(2 * diagonal));
}

void AttackController::Init(HeroBase* hero, SlotData* slot) {
  me = hero;
  slotData = slot;
  // Points into the slot, so the slot must outlive the attack loop.
  data = slot ? &slot->AtkData : nullptr;
  Attack();
}

void AttackController::Attack() {
  if (cAttack.valid()) return;
  cAttack = StartCoroutine(AttackSequence());
}

void AttackController::StopAttack() {
  if (!cAttack.valid()) return;
  StopCoroutine(cAttack);
  cAttack = {};
}

void AttackController::Stop() { StopAllCoroutines(); }

float AttackController::Speed() const {
  HeroBase* hero = me.Get();
  const float spd = hero ? hero->Stat.Spd : 1.0f;
  return spd > 0 ? spd : 1.0f;
}

Routine AttackController::AttackSequence() {
  HeroBase* hero = me.Get();
  if (!hero || !hero->Data || !data) co_return;
  const HeroChart* chart = HeroStat::FindChart(hero->Data->Id, hero->Data->Grade);
  const std::string tag = chart ? chart->BasicAtkProjectile : std::string();
  while (true) {
    // The front entry is tested as well as the list, because a handle can be empty once its enemy
    // is gone.
    while (!hero->Range || hero->Range->Targets.empty() || !hero->Range->Targets.front())
      co_await engine::NextFrame{};
    // Held as a Ref because the enemy may vanish during the waits below.
    engine::Ref<EnemyBase> target = hero->Range->Targets.front();
    // The tween speed does not drop below 1, so a slow hero still lunges at normal pace.
    if (hero->Tween) hero->Tween->AttackMove(Speed() > 1 ? Speed() : 1, target.Get());
    co_await WaitForSeconds{0.1 / Speed()};
    const engine::Vector2 from = hero->ProjectileAnchor ? hero->ProjectileAnchor->position() : transform()->position();
    // If the target vanished during the lunge, the shots go straight up.
    const engine::Vector2 to = target ? engine::Vector2(target->transform()->position()) : from + engine::Vector2::up();
    const engine::Vector2 dir = (to - from).normalized();
    if (data->Multi <= 0) {
      CalcAttackData(tag, dir, target.Get());
    } else {
      // Multi counts extra volleys: 2 fires three, 0.1 seconds apart at speed 1, all in the
      // direction fixed above.
      for (int volley = 0; volley <= data->Multi; ++volley) {
        CalcAttackData(tag, dir, target.Get());
        co_await WaitForSeconds{0.1 / Speed()};
      }
    }
    if (hero->Tween) hero->Tween->BackToOriginPos(Speed() > 1 ? Speed() : 1);
    // For a single volley at speed 1 this is 0.9 seconds, one second together with the lunge. At
    // speed 2 the two waits are 0.05 and 0.475.
    co_await WaitForSeconds{(1 - 0.1 / Speed()) / Speed()};
  }
}

void AttackController::CalcAttackData(const std::string& tag, engine::Vector2 dir, EnemyBase* target) {
  if (!data) return;
  // Front 1 with Diagonal 1 gives two parallel shots and two angled ones, four projectiles in all.
  for (float x : FrontOffsets(data->Front)) CreateProjectile(tag, x, 0, dir, target);
  for (float angle : DiagonalAngles(data->Diagonal)) CreateProjectile(tag, 0, angle, dir, target);
}

void AttackController::CreateProjectile(const std::string& tag, float x, float angle, engine::Vector2 dir,
                                        EnemyBase* target) {
  HeroBase* hero = me.Get();
  if (!hero || !data) return;
  engine::Vector3 start = hero->ProjectileAnchor ? hero->ProjectileAnchor->position() : transform()->position();
  // Projectiles fly in the battlefield's plane, whatever the depth of the hero's canvas.
  start = {start.x + x, start.y, 0};
  auto* projectile = ObjectPooler::SpawnFromPool<ProjectileController>(tag, start);
  // The growth compounds per Size step, and Size 0 gives a scale of exactly 1.
  const float s = static_cast<float>(std::pow(static_cast<double>(ConstantData::SizeIncP / 100), data->Size));
  projectile->transform()->set_localScale({s, s, s});
  projectile->Setup(hero, *data, angle, dir, target);
}
