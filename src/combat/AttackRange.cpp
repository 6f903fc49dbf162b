/*
 * Rebuilds a hero's target list once a frame from the shared enemy list, keeping the living
 * enemies in view sorted by distance. StartSearch fixes the view bounds and starts the loop;
 * Search then calls SearchTarget and updates isTargeting from the result. The circle query is
 * separate: it asks the physics world and leaves Targets alone.
 */
#include "combat/AttackRange.h"

#include <algorithm>

#include "battle/BattleLayers.h"
#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "data/tables/ResultGroupChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"

void AttackRange::StartSearch(HeroBase* hero) {
  heroBase = hero;
  const engine::Camera* cam = engine::Camera::main();
  // Without a camera a fixed field of 10 by 20 units around the origin stands for the view.
  min = cam ? engine::Vector2(cam->ViewportToWorldPoint({0, 0, 0})) : engine::Vector2{-5, -10};
  max = cam ? engine::Vector2(cam->ViewportToWorldPoint({1, 1, 0})) : engine::Vector2{5, 10};
  // A repeated start replaces the old loop, so two searches do not refill the same list.
  if (cSearch.valid()) StopCoroutine(cSearch);
  cSearch = StartCoroutine(Search());
}

engine::Routine AttackRange::Search() {
  while (true) {
    SearchTarget();
    isTargeting = !Targets.empty();
    co_await engine::NextFrame{};
  }
}

void AttackRange::SearchTarget() {
  struct Candidate {
    double distance2;  // squared, in double: the hero stands on the canvas plane, far off in z
    // A plain pointer is enough, as the candidates are used only within this call.
    EnemyBase* enemy;
  };
  // Every hero searches every frame: the buffer is kept, and so is each target's handle that
  // stays in its place.
  thread_local std::vector<Candidate> kept;
  kept.clear();
  const engine::Vector3 from = transform()->position();
  for (const auto& ref : EnemyBase::Enemies) {
    EnemyBase* enemy = ref.Get();
    if (!enemy || enemy->Stat.CurHp <= 0) continue;
    const engine::Vector3 p = enemy->transform()->position();
    if (p.x <= min.x || p.x >= max.x || p.y <= min.y || p.y >= max.y) continue;
    // At a depth of 1000 units the square is 1,000,000, where a float moves in steps of 0.0625;
    // double keeps close enemies in the right order.
    const double dx = double(p.x) - from.x, dy = double(p.y) - from.y, dz = double(p.z) - from.z;
    kept.push_back({dx * dx + dy * dy + dz * dz, enemy});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) { return a.distance2 < b.distance2; });
  Targets.resize(kept.size());
  for (size_t i = 0; i < kept.size(); ++i)
    if (Targets[i].Get() != kept[i].enemy) Targets[i] = kept[i].enemy;
}

std::vector<engine::Ref<EnemyBase>> AttackRange::SearchTarget(const ResultGroupChart& row, EnemyBase* enemy) const {
  std::vector<engine::Ref<EnemyBase>> found;
  // The empty check guards the read of element 0 below.
  if (row.RangeType != RangeType::Circle || !enemy || row.RnageSize.empty()) return found;
  const engine::Vector2 centre = enemy->transform()->position();
  // Health is not checked and duplicates are not removed: an enemy is listed once for each tagged
  // collider returned that carries the component.
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, row.RnageSize[0]))
    if (c->CompareTag(BattleTags::Enemy))
      if (EnemyBase* e = c->GetComponent<EnemyBase>()) found.emplace_back(e);
  return found;
}
