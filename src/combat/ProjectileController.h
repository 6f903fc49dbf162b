#pragma once
#include <optional>
#include <vector>

#include "combat/ProjectileData.h"
#include "data/tables/HitresultChart.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class AttackData;
class EnemyBase;
class HeroBase;
class MinionBase;
class ProjectileChart;
namespace engine {
struct Bounds;
class Rigidbody2D;
class TrailRenderer;
class Transform;
}  // namespace engine

// A pooled projectile: a hero's basic shot, a hero skill's, a minion's or the touch attack's.
// It flies straight or along a curve, hits the enemies its trigger meets (piercing with a
// falling attack value), bounces off or stops at walls, and returns to the pool when spent or
// at the end of its lifetime.
class ProjectileController : public engine::Behaviour {
 public:
  ProjectileData data;
  // The hit results applied on contact: present for skill and minion projectiles only.
  std::optional<std::vector<HitresultChart>> hitresults;
  engine::Ref<engine::Transform> ModelTrf;  // turned so that its up axis points along the flight
  std::vector<engine::Ref<engine::TrailRenderer>> Trail;
  engine::Ref<engine::Rigidbody2D> Rb;
  engine::Ref<HeroBase> caster;
  engine::Ref<MinionBase> minion;
  int penCount = 0;
  int bounce = 0;
  engine::Vector2 dir;  // unit vector
  engine::Ref<EnemyBase> target;
  engine::Vector2 targetPos;
  engine::Vector2 pos;  // start point
  double atk = 0;       // attack value of basic and touch projectiles
  bool existTarget = false;

  // A hero skill's projectile: its hits are the result rows.
  void Setup(const ProjectileChart& row, std::vector<HitresultChart> rows, HeroBase* hero, engine::Vector2 direction,
             EnemyBase* aimed);
  // A minion's projectile: its hits are the minion's rows.
  void Setup(const ProjectileChart& row, std::vector<HitresultChart> rows, MinionBase* owner,
             engine::Vector2 direction, EnemyBase* aimed);
  // The touch attack's projectile with its attack value.
  void Setup(const ProjectileChart& row, double attack, engine::Vector2 direction, EnemyBase* aimed);
  // A hero's basic shot shaped by the slot's attack upgrades, turned by angle degrees.
  void Setup(HeroBase* hero, const AttackData& upgrades, float angle, engine::Vector2 direction, EnemyBase* aimed);

  // The cubic Bézier point at t (de Casteljau).
  static engine::Vector2 BezierValue(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                     float t);
  // The outward normal of the face of an upright box that a point heading along heading came in
  // through (or is about to come in through).
  static engine::Vector2 EntryNormal(const engine::Bounds& box, engine::Vector2 at, engine::Vector2 heading);

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnDisable() override;

 private:
  enum class Kind { Basic, Skill, Minion, Touch };

  void Begin(engine::Vector2 direction, EnemyBase* aimed);
  engine::Routine MoveSequence();
  engine::Routine DirectFlight();
  engine::Routine CurveFlight();
  void LifetimeEnd();
  void ShowDestroyEffect();
  void DestroySequence();
  void HitBasic(EnemyBase* enemy, engine::Vector3 hitPos);
  void HitTouch(EnemyBase* enemy, engine::Vector3 hitPos);
  void HitWall(engine::Vector2 normal);
  void FaceAlong(engine::Vector2 direction);
  engine::Vector2 CurveOffset(const std::vector<float>& base, const std::vector<float>& range) const;

  Kind kind = Kind::Basic;
  Attr casterAttr = Attr::None;  // kept for hits landing after the caster has left the wall
};
