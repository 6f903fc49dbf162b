/*
 * Flies one pooled projectile and resolves what it touches. A Setup overload fixes the kind, owner
 * and damage source, then Begin takes the aim and starts MoveSequence, which picks a straight,
 * curved or resting flight. Trigger contacts arrive alongside the flight: walls reflect or end the
 * shot, enemies are hit according to kind. The ways to end meet in DestroySequence, whose
 * deactivation leads through OnDisable back to the pool. Since objects are reused, the state a
 * kind reads must be set again in its Setup.
 */
#include "combat/ProjectileController.h"

#include <cmath>

#include "battle/BattleLayers.h"
#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/minions/MinionBase.h"
#include "battle/ports/CombatPorts.h"
#include "combat/hitresult/HitresultManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/SlotData.h"
#include "data/tables/CsvData.h"
#include "data/tables/ProjectileChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/pool/ObjectPooler.h"
#include "shell/sound/SoundManager.h"

using engine::Routine;
using engine::Vector2;
using engine::Vector3;

namespace {
// Ended projectiles are moved here before they are deactivated.
constexpr Vector3 kParked{0, -100, 0};

// Turns counterclockwise for positive degrees: (0, 1) turned by 90 becomes (-1, 0).
Vector2 Turn(Vector2 v, float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Coloured(Attr attr) { return attr == Attr::Red || attr == Attr::Green || attr == Attr::Blue; }

// Null means the attribute has no hit effect, so the caller must test the result.
const char* HitFxOf(Attr attr) {
  switch (attr) {
    case Attr::Red: return "HitFxRed";
    case Attr::Green: return "HitFxGreen";
    case Attr::Blue: return "HitFxBlue";
    default: return nullptr;
  }
}

void ShowFx(const std::string& id, engine::Transform* at) {
  if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(id, at);
}

void ShowFx(const std::string& id, Vector3 at) {
  if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(id, at);
}

void ShowDmg(Vector3 at, const std::string& text, bool isCrit, bool isCrit2) {
  if (DamageNumbers* numbers = DamageNumbers::Current()) numbers->ShowDmg(at, text, isCrit, isCrit2);
}

// The result groups of an id at a point, for a hero or a minion.
template <typename Who>
void RunResultGroup(const std::string& id, Vector3 at, Who* who) {
  // An id without rows, or a missing manager, runs nothing.
  HitresultManager* results = HitresultManager::Ins();
  const auto* rows = CsvData::Ins()->ResultGroupChart.Find(id);
  if (results && rows) results->RunResultGroup(*rows, Vector2(at), who);
}
}  // namespace

// Damage comes from the hit-result rows, so atk is not set for this kind. Clearing minion drops
// the owner a reused object may still hold.
void ProjectileController::Setup(const ProjectileChart& row, std::vector<HitresultChart> rows, HeroBase* hero,
                                 Vector2 direction, EnemyBase* aimed) {
  kind = Kind::Skill;
  data = ProjectileData();
  data.Setup(row);
  hitresults = std::move(rows);
  caster = hero;
  minion = nullptr;
  casterAttr = hero ? hero->Stat.Attr : Attr::None;
  if (auto* sound = SoundManager::Ins(); sound && !data.BeginSfx.empty()) sound->PlaySFX(data.BeginSfx);
  Begin(direction, aimed);
}

// Mirrors the hero version with the minion as owner, so its hits are credited to the minion and
// caster stays empty.
void ProjectileController::Setup(const ProjectileChart& row, std::vector<HitresultChart> rows, MinionBase* owner,
                                 Vector2 direction, EnemyBase* aimed) {
  kind = Kind::Minion;
  data = ProjectileData();
  data.Setup(row);
  hitresults = std::move(rows);
  caster = nullptr;
  minion = owner;
  casterAttr = owner ? owner->Stat.Attr : Attr::None;
  if (auto* sound = SoundManager::Ins(); sound && !data.BeginSfx.empty()) sound->PlaySFX(data.BeginSfx);
  Begin(direction, aimed);
}

// Has no owner: the damage is handed in and carries no attribute, so neither hit results nor
// critical chances apply.
void ProjectileController::Setup(const ProjectileChart& row, double attack, Vector2 direction, EnemyBase* aimed) {
  kind = Kind::Touch;
  data = ProjectileData();
  data.Setup(row);
  hitresults.reset();
  caster = nullptr;
  minion = nullptr;
  casterAttr = Attr::None;
  atk = attack;
  if (auto* sound = SoundManager::Ins()) sound->PlayNASFX("poly_shoot_magic");
  Begin(direction, aimed);
}

// The hero is read without a check and must not be null. Its attack is taken now, so later stat
// changes do not alter a shot in flight.
void ProjectileController::Setup(HeroBase* hero, const AttackData& upgrades, float angle, Vector2 direction,
                                 EnemyBase* aimed) {
  kind = Kind::Basic;
  data = ProjectileData();
  data.Setup(hero->Stat, upgrades, angle);
  hitresults.reset();
  caster = hero;
  minion = nullptr;
  casterAttr = hero->Stat.Attr;
  // Each AtkUp adds a fifth of the base attack: 100 with AtkUp 3 gives 100 * 1.6 = 160.
  atk = hero->Stat.Atk * (1.0 + upgrades.AtkUp / 5.0);
  if (auto* sound = SoundManager::Ins(); sound && Coloured(casterAttr)) sound->PlayNASFX("poly_shoot_arrow");
  Begin(direction, aimed);
}

void ProjectileController::Begin(Vector2 direction, EnemyBase* aimed) {
  Rb = GetComponent<engine::Rigidbody2D>();
  // The spawner must have placed the object before Setup, since a curve starts from this point.
  pos = transform()->position();
  dir = direction;
  target = aimed;
  // Remembers that a target was given even after the enemy is gone, and targetPos keeps its place
  // for the curve.
  existTarget = aimed != nullptr;
  targetPos = aimed ? Vector2(aimed->transform()->position()) : Vector2{};
  if (!data.BeginFx.empty()) ShowFx(data.BeginFx, transform());
  // Working copies that count down during the flight, while data keeps the starting values.
  penCount = data.PenCount;
  bounce = data.Bounce;
  StartCoroutine(MoveSequence());
}

Routine ProjectileController::MoveSequence() {
  // A reused trail would otherwise draw a streak from its former place to the new one.
  for (const auto& trail : Trail)
    if (trail) trail->Clear();
  dir = Turn(dir, data.Angle);
  switch (data.MoveType) {
    case MoveType::Direct: co_await DirectFlight(); break;
    case MoveType::Curve: co_await CurveFlight(); break;
    default:
      // Beams do not fly; without a lifetime end they would hold their pool object forever.
      if (Rb) Rb->set_velocity({0, 0});
      co_await engine::WaitForSeconds{data.Lifetime};
      LifetimeEnd();
      break;
  }
}

Routine ProjectileController::DirectFlight() {
  double flown = 0;
  while (flown < data.Lifetime) {
    FaceAlong(dir);
    // Set again each frame, so a bounce that changes dir takes effect on the next pass.
    if (Rb) Rb->set_velocity(dir * data.Speed);
    co_await engine::NextFrame{};
    flown += engine::Time::deltaTime;
  }
  LifetimeEnd();
}

// Adds a random amount within plus or minus range to the base, with missing entries read as 0.
// Base {1, 2} and range {0.5} give x between 0.5 and 1.5 and y exactly 2.
Vector2 ProjectileController::CurveOffset(const std::vector<float>& base, const std::vector<float>& range) const {
  auto at = [](const std::vector<float>& v, size_t k) { return k < v.size() ? v[k] : 0.0f; };
  Vector2 o{at(base, 0), at(base, 1)};
  if (!range.empty()) {
    o.x += engine::Random::Range(-at(range, 0), at(range, 0));
    o.y += engine::Random::Range(-at(range, 1), at(range, 1));
  }
  return o;
}

Routine ProjectileController::CurveFlight() {
  // Without a target the curve ends half a lifetime ahead, so the whole life is spent on it.
  const Vector2 start = Rb ? Rb->position() : Vector2(transform()->position());
  const Vector2 end = existTarget ? targetPos : pos + dir * (data.Speed * data.Lifetime * 0.5f);
  const Vector2 o1 = CurveOffset(data.BPos1, data.BPos1R);
  const Vector2 o2 = CurveOffset(data.BPos2, data.BPos2R);
  const double t0 = engine::Time::time;
  // Twice the straight distance divided by speed. Without a target, speed 10 and lifetime 2 put
  // the end 10 units ahead and give a span of 2 seconds, the full lifetime.
  const double span = data.Speed > 0 ? Vector2::Distance(start, end) / data.Speed * 2.0 : data.Lifetime;
  const Vector2 p1 = pos + o1, p2 = end + o2;
  Vector2 step = end - start;
  // The loop sets positions itself, so leftover velocity would push the shot off the curve.
  if (Rb) Rb->set_velocity({0, 0});
  while (engine::Time::time < t0 + span) {
    const Vector2 before = Rb ? Rb->position() : Vector2(transform()->position());
    // The loop condition fails at once for a zero span, so this division is not reached with one.
    const float t = engine::Mathf::Clamp01(static_cast<float>((engine::Time::time - t0) / span));
    const Vector2 next = BezierValue(pos, p1, p2, end, t);
    if (Rb)
      Rb->set_position(next);
    else
      transform()->set_position(next);
    step = next - before;
    FaceAlong(step);
    // A distant target can make the span longer than the lifetime; the curve is then left where it
    // stands.
    if (engine::Time::time - t0 > data.Lifetime) break;
    co_await engine::NextFrame{};
  }
  // After the curve the shot flies straight on along its last step for the rest of its life: a
  // span of 0.8 in a lifetime of 2 leaves 1.2 seconds.
  if (Rb) Rb->set_velocity(step.normalized() * data.Speed);
  co_await engine::WaitForSeconds{data.Lifetime - span};
  LifetimeEnd();
}

// Blends neighbouring points in three rounds until one is left. It gives p0 at t = 0 and p3 at t =
// 1, while p1 and p2 only bend the path. On one axis, 0, 0, 10, 10 at t = 0.5 become 0, 5, 10,
// then 2.5, 7.5, then 5.
Vector2 ProjectileController::BezierValue(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  const Vector2 a = Vector2::Lerp(p0, p1, t), b = Vector2::Lerp(p1, p2, t), c = Vector2::Lerp(p2, p3, t);
  const Vector2 d = Vector2::Lerp(a, b, t), e = Vector2::Lerp(b, c, t);
  return Vector2::Lerp(d, e, t);
}

void ProjectileController::FaceAlong(Vector2 direction) {
  // A zero direction has no angle, so the model keeps its last one.
  if (!ModelTrf || direction.sqrMagnitude() == 0) return;
  // The model points up at rotation 0, hence the 90 degrees taken off: (0, 1) gives 0 and (1, 0)
  // gives -90.
  ModelTrf->set_rotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg - 90.0f);
}

void ProjectileController::LifetimeEnd() {
  // The effect must come first, because it reads the position that DestroySequence overwrites.
  ShowDestroyEffect();
  DestroySequence();
}

void ProjectileController::ShowDestroyEffect() {
  // Touch and minion shots end their lifetime without an effect or result group.
  if (kind == Kind::Touch || kind == Kind::Minion) return;
  const Vector3 at = transform()->position();
  if (!data.DestroyFx.empty()) ShowFx(data.DestroyFx, at);
  if (!data.DestroyResult.empty()) RunResultGroup(data.DestroyResult, at, caster.Get());
}

void ProjectileController::DestroySequence() {
  transform()->set_position(kParked);
  gameObject()->SetActive(false);
}

void ProjectileController::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag(BattleTags::Wall)) {
    // The way it really moves: a curve sets its position, not its velocity, and ignores dir.
    const Vector2 moving = Rb ? Rb->velocity() : Vector2{};
    HitWall(EntryNormal(other->bounds(), transform()->position(), moving.sqrMagnitude() > 0 ? moving : dir));
    return;
  }
  if (!other->CompareTag(BattleTags::Enemy)) return;
  EnemyBase* enemy = other->GetComponent<EnemyBase>();
  if (!enemy) return;
  // existTarget stays set when the aimed enemy is gone, so such a shot goes on passing through the
  // others.
  if (data.OnlyHitTarget && existTarget && target.RawUnchecked() != enemy) return;
  // Taken before the hit, so the effects and the number appear where the enemy stood when struck.
  const Vector3 hitPos = enemy->transform()->position();
  switch (kind) {
    case Kind::Skill:
      // The rows are dereferenced for skill and minion shots alone, the two kinds whose Setup
      // fills them.
      if (HitresultManager* results = HitresultManager::Ins()) results->SendHitresult(*hitresults, enemy, caster.Get());
      break;
    case Kind::Minion:
      if (HitresultManager* results = HitresultManager::Ins()) results->SendHitresult(*hitresults, enemy, minion.Get());
      break;
    case Kind::Touch: HitTouch(enemy, hitPos); break;
    case Kind::Basic: HitBasic(enemy, hitPos); break;
  }
  // A penCount of 2 lets the shot pass through two enemies and ends it on the third.
  if (penCount <= 0) {
    const Vector3 at{hitPos.x, hitPos.y, 0};
    if (!data.HitDestroyFx.empty()) ShowFx(data.HitDestroyFx, at);
    if (!data.HitDestroyResult.empty()) {
      if (kind == Kind::Minion)
        RunResultGroup(data.HitDestroyResult, at, minion.Get());
      else if (kind != Kind::Touch)
        RunResultGroup(data.HitDestroyResult, at, caster.Get());
    }
    DestroySequence();
  }
  --penCount;
  // Each enemy passed weakens the next hit: with a decrease of 20 percent, 100 becomes 80 and then
  // 64.
  atk = atk * (1 - ConstantData::PiercingDmgDecP / 100);
}

void ProjectileController::HitBasic(EnemyBase* enemy, Vector3 hitPos) {
  if (const char* fx = HitFxOf(casterAttr)) ShowFx(fx, enemy->transform());
  const float r2 = engine::Random::Range(0.0f, 100.0f);
  const float r1 = engine::Random::Range(0.0f, 100.0f);
  bool crit1 = false, crit2 = false;
  if (HeroBase* hero = caster.Get()) {
    crit1 = r1 <= hero->Stat.CritChance;
    // The two criticals are rolled separately and multiply: 100 with CritDmg 50 becomes 150, and
    // CritDmg2 100 then makes it 300.
    if (crit1) atk = atk + atk * hero->Stat.CritDmg / 100;
    crit2 = r2 <= hero->Stat.CritChance2;
    if (crit2) atk = atk + atk * hero->Stat.CritDmg2 / 100;
  }
  const double damage = enemy->TakeDmg(atk, casterAttr, crit1, 0);
  if (static_cast<float>(engine::Random::Range(0, 100)) < data.PushProb) enemy->Push(data.PushPower, 1);
  // Shows what TakeDmg returned, not the attack value passed in.
  ShowDmg({hitPos.x, hitPos.y, 0}, ExtensionMethods::ToCurrencyString(damage), crit1, crit2);
}

void ProjectileController::HitTouch(EnemyBase* enemy, Vector3 hitPos) {
  ShowFx("TouchHitFx", enemy->transform());
  const double damage = enemy->TakeDmg(atk, Attr::None, false, 0);
  ShowDmg({hitPos.x, hitPos.y, 0}, ExtensionMethods::ToCurrencyString(damage), false, false);
}

// The walls are upright boxes. The face a shot came in through is the last of the box's entry
// planes that it crossed: going back along the heading, the nearest one.
Vector2 ProjectileController::EntryNormal(const engine::Bounds& box, Vector2 at, Vector2 heading) {
  Vector2 normal = -heading;
  float nearest = INFINITY;
  if (heading.x != 0) {
    // Heading (1, 1) at (0.2, 0.5) with the box's lower corner at (0, 0) gives 0.2 back to the
    // left face and 0.5 to the bottom. The left face is nearer, so the normal is (-1, 0).
    const float back = heading.x > 0 ? (at.x - box.min().x) / heading.x : (at.x - box.max().x) / heading.x;
    if (back < nearest) nearest = back, normal = {heading.x > 0 ? -1.0f : 1.0f, 0};
  }
  if (heading.y != 0) {
    // On an exact corner both distances are equal, and the strict comparison keeps the side face.
    const float back = heading.y > 0 ? (at.y - box.min().y) / heading.y : (at.y - box.max().y) / heading.y;
    if (back < nearest) normal = {0, heading.y > 0 ? -1.0f : 1.0f};
  }
  return normal;
}

void ProjectileController::HitWall(Vector2 normal) {
  // With bounce 1 the first wall reflects the shot and the second ends it, without the effect that
  // a lifetime end shows.
  if (bounce <= 0) {
    DestroySequence();
    return;
  }
  --bounce;
  // Mirrors the part of dir along the normal and keeps the rest: (1, 1) against (-1, 0) has a dot
  // product of -1 and becomes (-1, 1).
  dir = dir - normal * (2 * Vector2::Dot(dir, normal));
  FaceAlong(dir);
}

// Returning here covers each way of being hidden, so code that ends a shot needs only to
// deactivate it.
void ProjectileController::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }
