/*
 * Runs one pooled enemy's life as a set of coroutines. Setup clears what the former life left,
 * fills the stats, starts the walk and lists the enemy in Enemies. Both forms of TakeDmg lower
 * Stat.CurHp and end in AfterDamage, which starts the hit flash and, at zero, the death. Push and
 * Stun halt the walk, and their sequences restart it through Move. Death pays the drops, parks the
 * body and deactivates the object; OnDisable then hands it back to the pool.
 */
#include "battle/EnemyBase.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleLayers.h"
#include "battle/BattleView.h"
#include "battle/EnemySpriteController.h"
#include "battle/PlayerLine.h"
#include "battle/StageManager.h"
#include "battle/enemyskills/EnemyBuffController.h"
#include "battle/enemyskills/EnemySkillController.h"
#include "battle/ports/CombatPorts.h"
#include "battle/supplies/DropManager.h"
#include "data/constants/ConstantData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/pool/ObjectPooler.h"

using engine::Routine;
using engine::WaitForSeconds;

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] { EnemyBase::Enemies.clear(); });
  return true;
}();

// Where enemies taken off the field wait, out of every view and query that matters.
constexpr engine::Vector3 kParked{0, 20, 0};

// The colours form a cycle: Blue beats Red, Red beats Green, Green beats Blue. No other pairing
// doubles damage.
bool Beats(Attr attacker, Attr defender) {
  return (attacker == Attr::Blue && defender == Attr::Red) || (attacker == Attr::Green && defender == Attr::Blue) ||
         (attacker == Attr::Red && defender == Attr::Green);
}
}  // namespace

void EnemyBase::Setup(const EnemyChart& row, int stageNo, bool boss) {
  chart = &row;
  isDie = false;
  inMoat = false;
  isStunned = false;
  // A handle left from a former life would look like a push or stun still running and keep
  // isStunned set.
  cPush = {};
  cStun = {};
  // A fresh object also drops old immunities, which SetStat leaves alone.
  Stat = EnemyStat();
  Stat.SetStat(row, stageNo, boss);
  SetHp();
  isBoss = boss;
  Rb = GetComponent<engine::Rigidbody2D>();
  col = GetComponent<engine::Collider2D>();
  if (col) col->set_enabled(true);
  if (!SpriteCon) SpriteCon = GetComponent<EnemySpriteController>();
  if (SpriteCon) SpriteCon->Setup(this, row);
  if (!BuffCon) BuffCon = GetComponent<EnemyBuffController>();
  if (BuffCon) {
    // Buffs of a former life whose timers ended with the object are never removed: start empty.
    BuffCon->StopAllCoroutines();
    BuffCon->me = this;
    BuffCon->Buffs.clear();
  }
  if (!SkillCon) SkillCon = GetComponent<EnemySkillController>();
  if (SkillCon) SkillCon->Setup(this, row);
  cHit = {};
  if (Rb) Rb->set_mass(row.Weight);
  Move();
  // Nothing here looks for an existing entry, so the enemy must have left the list before it is
  // set up again.
  Enemies.emplace_back(this);
}

void EnemyBase::SetHp() {
  if (!HpText) return;
  HpText->text = Stat.CurHp <= 0 ? std::string() : ExtensionMethods::ToCurrencyString(Stat.CurHp);
}

void EnemyBase::Move() {
  // The old loop is stopped first, so that two of them never write the velocity in turn.
  if (cMove.valid()) StopCoroutine(cMove);
  cMove = StartCoroutine(MoveSequence());
}

void EnemyBase::StopMove() {
  if (cMove.valid()) StopCoroutine(cMove);
  if (Rb) Rb->set_velocity({0, 0});
  cMove = {};
}

Routine EnemyBase::MoveSequence() {
  if (Rb) Rb->set_mass(1);
  while (true) {
    // Steered back while any of the body is past a side edge of the view.
    const float radius = chart ? chart->Size : 0.0f;
    // With a view from x -5 to 5 and a size of 0.5 the limits are -4.5 and 4.5; an enemy at -4.8
    // moves right at its full walking speed while still going down.
    const float left = BattleView::Min().x + radius, right = BattleView::Max().x - radius;
    const float x = transform()->position().x;
    const float spd = Stat.Spd;
    const float vx = x < left ? spd : (x > right ? -spd : 0.0f);
    float down = spd;
    // A speed of 2 with a slow rate of 30 gives 2 + 2 * (30 / -100) = 1.4. The flag holds until
    // the next Setup.
    if (inMoat) down = spd + spd * (ConstantData::LivePlayerStat().MoatSlowRate / -100.0f);
    if (Rb) Rb->set_velocity({vx, -down});
    co_await engine::NextFrame{};
  }
}

double EnemyBase::ApplyAttribute(double amount, Attr attr) const {
  if (attr == Attr::None) return amount;
  // Immunity is tested before the colour cycle, so an immune enemy takes nothing even from the
  // colour that beats its own.
  if (std::find(Stat.Immunes.begin(), Stat.Immunes.end(), attr) != Stat.Immunes.end()) return 0;
  return Beats(attr, Stat.Attr) ? 2 * amount : amount;
}

double EnemyBase::TakeDmg(double atk, Attr attr, bool isCrit, float stiffTime) {
  // Blue damage of 1.25 on a Red enemy doubles to 2.5 and rounds to 2; a negative amount becomes 0
  // and so cannot heal.
  const double d = std::nearbyint(std::max(ApplyAttribute(atk, attr), 0.0));
  Stat.CurHp -= d;
  SetHp();
  AfterDamage(isCrit, stiffTime);
  return d;
}

double EnemyBase::TakeDmg(float valueP, Attr attr) {
  // 10 percent of 500 maximum hit points is 50, or 100 when the attribute beats the enemy's.
  const double a = std::max(ApplyAttribute(Stat.MaxHp * static_cast<double>(valueP / 100.0f), attr), 0.0);
  Stat.CurHp -= a;
  SetHp();
  AfterDamage(false, 0);
  return a;
}

void EnemyBase::AfterDamage(bool isCrit, float stiffTime) {
  // Hit empties cHit when it ends, so damage arriving during a flash does not start a second one.
  if (!cHit.valid() && SpriteCon) cHit = StartCoroutine(SpriteCon->Hit(isCrit, stiffTime));
  // Without the isDie test, damage landing on a dying enemy would start another DieSequence and
  // pay its rewards twice.
  if (Stat.CurHp <= 0 && !isDie) StartDeath();
}

void EnemyBase::TakeHeal(float value) {
  double n = Stat.MaxHp * static_cast<double>(value / 100.0f);
  // Cut to what is missing: at 95 of 100 a heal of 10 percent restores 5. At full health n is 0
  // and no number appears.
  if (Stat.CurHp + n >= Stat.MaxHp) n = Stat.MaxHp - Stat.CurHp;
  Stat.CurHp += n;
  SetHp();
  if (n > 0)
    if (DamageNumbers* numbers = DamageNumbers::Current())
      numbers->ShowHeal(transform()->position(), ExtensionMethods::ToCurrencyString(n));
}

void EnemyBase::Push(float value, float time) {
  StopMove();
  if (cPush.valid()) StopCoroutine(cPush);
  cPush = StartCoroutine(PushSequence(value, time));
}

Routine EnemyBase::PushSequence(float value, float time) {
  isStunned = true;
  if (Rb) {
    // The mass goes up before the force is applied, as it divides it: a value of 2 gives 3000 /
    // 100 = 30 units of acceleration.
    Rb->set_mass(100);
    Rb->AddForce({0, value * 1500});
  }
  co_await WaitForSeconds{time};
  if (Rb) {
    Rb->set_velocity({0, 0});
    Rb->set_angularVelocity(0);
  }
  // The own handle is emptied before the other is tested, so when a push and a stun overlap,
  // whichever ends last clears isStunned.
  cPush = {};
  if (!cStun.valid()) isStunned = false;
  Move();
}

void EnemyBase::Stun(float time) {
  StopMove();
  if (cStun.valid()) StopCoroutine(cStun);
  cStun = StartCoroutine(StunSequence(time));
}

Routine EnemyBase::StunSequence(float time) {
  isStunned = true;
  if (Rb) Rb->set_mass(100);
  co_await WaitForSeconds{time};
  cStun = {};
  if (!cPush.valid()) isStunned = false;
  Move();
}

void EnemyBase::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag(BattleTags::Player)) {
    PlayerLine* line = other->GetComponent<PlayerLine>();
    StageManager* stage = StageManager::Ins();
    // A line counts only while its count is 1, and a dying enemy no longer costs the stage a hit
    // point.
    if (isDie || !line || line->count != 1 || !stage) return;
    line->Destroy();
    stage->Hp -= 1;
    // A boss survives the line unless this percentage hit finishes it: with 1000 maximum hit
    // points it loses 100. Others die at once.
    if (isBoss)
      TakeDmg(10.0f, Attr::None);
    else
      StartDeath();
    if (stage->Hp <= 0) stage->LoseStage();
  } else if (other->CompareTag(BattleTags::Moat)) {
    inMoat = true;
  }
}

void EnemyBase::StartDeath() {
  // Set before the coroutine starts, so AfterDamage and the line trigger see the death straight
  // away.
  isDie = true;
  StartCoroutine(DieSequence());
}

Routine EnemyBase::DieSequence() {
  StopMove();
  if (Rb) {
    Rb->set_mass(100);
    Rb->set_velocity({0, 0});
  }
  // The death skill runs while the enemy is still in Enemies; from LeaveList on, anything that
  // walks the list passes it by.
  if (SkillCon) SkillCon->UseDieSkill();
  LeaveList();
  if (SpriteCon) SpriteCon->Die();
  co_await WaitForSeconds{0.5};
  const engine::Vector3 at = transform()->position();
  DropManager* drops = DropManager::Ins();
  const double rowGold = chart ? chart->Gold : 0;
  // The cast drops the fraction: a row gold of 99 gives 49 for a boss and 19 for a normal enemy.
  if (drops) drops->DropGold(at.x, at.y, static_cast<int>(isBoss ? rowGold * 0.5 : rowGold / 5));
  StageManager* stage = StageManager::Ins();
  engine::Coroutine killGold;
  // The gold-gain buff multiplies the kill gold (1 while it is off).
  if (stage) killGold = StartCoroutine(stage->GetGold(Stat.Gold * static_cast<double>(stage->PlayerStat.GainGold)));
  const float roll = engine::Random::Range(0.0f, 100.0f);
  const float rate = isBoss ? ConstantData::BossEnemyDropSoulStoneRate : ConstantData::NormalEnemyDropSoulStoneRate;
  const int most = static_cast<int>(isBoss ? ConstantData::BossEnemyDropSoulStoneMaxCount
                                           : ConstantData::NormalEnemyDropSoulStoneMaxCount);
  // Drawn whether or not the roll succeeds, so the number of random draws does not depend on the
  // outcome.
  const int count = engine::Random::Range(1, most + 1);
  if (roll <= rate && stage) {
    if (drops) drops->DropSoulStone(at.x, at.y, count);
    stage->ChangeSoulStone(count);
  }
  if (col) col->set_enabled(false);
  // Together with the first half second this covers the 1.5 s fade started by SpriteCon->Die.
  co_await WaitForSeconds{1};
  // Both waits end in the same frame; the kill gold is paid before the enemy leaves.
  co_await killGold;
  transform()->set_position(kParked);
  gameObject()->SetActive(false);
}

void EnemyBase::Stop() {
  if (cMove.valid()) StopCoroutine(cMove);
  if (Rb) {
    Rb->set_mass(100);
    Rb->set_velocity({0, 0});
  }
}

void EnemyBase::Destroy() {
  transform()->set_position(kParked);
  gameObject()->SetActive(false);
  LeaveList();
}

void EnemyBase::LeaveList() {
  // Does nothing when the enemy is not listed, so DieSequence, Destroy and OnDisable can each call
  // it in one life.
  std::erase_if(Enemies, [this](const engine::Ref<EnemyBase>& e) { return e.RawUnchecked() == this; });
}

void EnemyBase::OnEnable() {
  if (HpText) HpText->gameObject()->SetActive(true);
}

void EnemyBase::OnDisable() {
  if (HpText) HpText->gameObject()->SetActive(false);
  LeaveList();
  ObjectPooler::ReturnToPool(gameObject());
}
