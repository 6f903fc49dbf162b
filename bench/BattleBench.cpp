// A battle frame: five heroes on maxed basic-attack upgrades firing into 200 enemies at the
// speed buff's game speed, on the shipped tables and the real "Main" layout; beside it, a bare
// Box2D world stepping the same bodies. The same frame in full combat: the heroes' skills on
// cool time under the automatic skill, minions on the field, enemies using their skills, effects
// and damage numbers live. And an ordinary headless stage run from a fresh save.
// Times are the thread's CPU time, so other work on the machine weighs little.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/BattleLayers.h"
#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/StageManager.h"
#include "battle/minions/MinionBase.h"
#include "battle/skills/SkillController.h"
#include "combat/ProjectileController.h"
#include "combat/effects/FloatingNumber.h"
#include "combat/effects/FxController.h"
#include "combat/hitresult/HitresultManager.h"
#include "data/constants/ConstantData.h"
#include "data/tables/CsvData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/CoroutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "foundation/pool/ObjectPooler.h"
#include "layouts/Layouts.h"
#include "support/battle/BattleSetup.h"

namespace {

constexpr int kEnemies = 200;

// The upgrades a slot can reach through its eight power-up levels, each type taken to the end
// of what the attack reads.
void MaxUpgrades(AttackData& d) {
  d.Front = 4;
  d.Diagonal = 3;
  d.Multi = 3;
  d.Piercing = 4;
  d.Bounce = 4;
  d.AtkUp = 5;
  d.Size = 1;
  d.Push = 1;
  d.Boom = 5;
}

void FillField(const char* id = "e_slime") {
  CsvData& tables = *CsvData::Ins();
  // Small enough to stand in a grid without overlapping, too strong to die; a row of the table,
  // since enemies hold their row for their whole life.
  EnemyChart sturdy = *tables.EnemyChart.Find(id);
  sturdy.Id = std::string("bench_sturdy_") + id;
  sturdy.Hp = 1e15;
  sturdy.Size = 0.3f;
  const EnemyChart& row = tables.EnemyChart.Set(sturdy.Id, sturdy);
  for (int i = 0; i < kEnemies; ++i) {
    const float x = -4.5f + static_cast<float>(i % 10);
    const float y = -1.5f + 0.55f * static_cast<float>(i / 10);
    battle_setup::PlaceEnemy(row, {x, y}, 50);
  }
}

template <typename T>
int Live() {
  int n = 0;
  for (auto* p : engine::World::FindObjectsOfType<T>()) n += p->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

int FlyingProjectiles() { return Live<ProjectileController>(); }

// The minions of the shipped summon rows, beside the heroes and for as long as the run lasts;
// a pack every few seconds keeps their number steady.
void SummonMinions() {
  HeroBase* hero = HeroBase::Heroes.empty() ? nullptr : HeroBase::Heroes.front().Get();
  if (!hero) return;
  for (const char* id : {"hr_summon_wolf_3", "hr_summon_turret", "hr_summon_phoenix", "hr_summon_drone"})
    if (const auto* rows = CsvData::Ins()->HitresultChart.Find(id))
      for (HitresultChart row : *rows) {
        row.DurationTime = 1e6f;
        HitresultManager::Summon(row, hero);
      }
}

double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A Box2D world of its own holding the battle's bodies: before each frame it takes over their
// shapes, positions and velocities (outside the timing), then steps as the engine does, with the
// engine's step accumulator and the layer matrix as its filter, and no game code on contacts.
// It keeps the reference the battle was first measured against: every projectile as a Box2D
// body with a sensor circle meeting the enemies and a solid probe two thirds its size meeting
// only the walls, as the projectiles were before their triggers became query triggers.
class BareWorld final : public b2ContactFilter, public b2ContactListener {
 public:
  BareWorld() {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    world_.SetAllowSleeping(false);
  }

  void Mirror() {
    std::unordered_set<const void*> seen;
    for (auto* rb : engine::World::FindObjectsOfType<engine::Rigidbody2D>()) {
      if (!rb->isActiveAndEnabled() || !rb->simulated()) continue;
      seen.insert(rb);
      b2Body*& body = bodies_[rb];
      if (!body) body = MakeBody(rb);
      const engine::Vector3 p = rb->transform()->position();
      if (b2Vec2 d = body->GetPosition() - b2Vec2(p.x, p.y); d.LengthSquared() > 1e-8f)
        body->SetTransform({p.x, p.y}, rb->transform()->rotationZ() * engine::Mathf::Deg2Rad);
      body->SetLinearVelocity({rb->velocity().x, rb->velocity().y});
      body->SetAngularVelocity(rb->angularVelocity() * engine::Mathf::Deg2Rad);
    }
    for (auto* c : engine::World::FindObjectsOfType<engine::Collider2D>()) {
      if (!c->isActiveAndEnabled() || c->GetComponentInParent<engine::Rigidbody2D>()) continue;
      seen.insert(c);
      if (b2Body*& body = bodies_[c]; !body) body = MakeStatic(c);
    }
    for (auto it = bodies_.begin(); it != bodies_.end();) {
      if (seen.count(it->first)) {
        ++it;
      } else {
        world_.DestroyBody(it->second);
        it = bodies_.erase(it);
      }
    }
  }

  void Advance(double frameDelta) {
    const double dt = engine::Time::fixedDeltaTime;
    accumulator_ += frameDelta;
    while (accumulator_ + 1e-7 >= dt) {
      accumulator_ -= dt;
      world_.Step(static_cast<float>(dt), 8, 3);
    }
  }

  int bodyCount() const { return world_.GetBodyCount(); }
  int contactCount() const { return world_.GetContactCount(); }

 private:
  static constexpr int kProbe = 18;  // the layer the probes had, meeting the walls alone

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const int la = static_cast<int>(a->GetUserData().pointer), lb = static_cast<int>(b->GetUserData().pointer);
    if (la == kProbe || lb == kProbe) return (la == kProbe ? lb : la) == BattleLayers::Wall;
    if ((la == BattleLayers::Projectile && lb == BattleLayers::Wall) ||
        (lb == BattleLayers::Projectile && la == BattleLayers::Wall))
      return false;
    return !engine::Physics2D::GetIgnoreLayerCollision(la, lb);
  }
  void BeginContact(b2Contact*) override { ++contacts_; }
  void EndContact(b2Contact*) override { --contacts_; }

  void AddFixtures(b2Body* body, const engine::Transform* frame, const std::vector<engine::Collider2D*>& colliders) {
    for (auto* c : colliders) {
      if (!c->isActiveAndEnabled()) continue;
      const engine::Vector3 s = c->transform()->lossyScale();
      const engine::Vector3 at = frame->InverseTransformPoint(
          c->transform()->TransformPoint({c->offset().x, c->offset().y, 0}));
      const auto* round = dynamic_cast<const engine::CircleCollider2D*>(c);
      const auto* square = dynamic_cast<const engine::BoxCollider2D*>(c);
      if (!round && !square) continue;
      b2CircleShape circle;
      b2PolygonShape box;
      if (round) {
        circle.m_radius = std::max(0.001f, round->radius() * std::max(std::fabs(s.x), std::fabs(s.y)));
        circle.m_p = {at.x, at.y};
      } else {
        box.SetAsBox(std::max(0.001f, std::fabs(square->size().x * s.x) * 0.5f),
                     std::max(0.001f, std::fabs(square->size().y * s.y) * 0.5f), {at.x, at.y}, 0);
      }
      b2FixtureDef fd;
      fd.shape = round ? static_cast<const b2Shape*>(&circle) : &box;
      fd.isSensor = c->isTrigger();
      fd.density = 1;
      fd.friction = 0.4f;
      fd.userData.pointer = static_cast<uintptr_t>(c->gameObject()->layer());
      body->CreateFixture(&fd);
      if (round && c->gameObject()->layer() == BattleLayers::Projectile) {
        b2CircleShape probe = circle;
        probe.m_radius = circle.m_radius * 2 / 3;
        b2FixtureDef pd = fd;
        pd.shape = &probe;
        pd.isSensor = false;
        pd.userData.pointer = kProbe;
        body->CreateFixture(&pd);
      }
    }
  }

  b2Body* MakeBody(engine::Rigidbody2D* rb) {
    b2BodyDef def;
    const auto type = rb->bodyType();
    def.type = type == engine::RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : type == engine::RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
    const engine::Vector3 p = rb->transform()->position();
    def.position = {p.x, p.y};
    def.angle = rb->transform()->rotationZ() * engine::Mathf::Deg2Rad;
    def.bullet = rb->collisionDetectionMode() == engine::CollisionDetectionMode2D::Continuous;
    def.fixedRotation = rb->freezeRotation();
    def.gravityScale = rb->gravityScale();
    def.allowSleep = false;
    b2Body* body = world_.CreateBody(&def);
    std::vector<engine::Collider2D*> own;
    for (auto* c : rb->gameObject()->GetComponentsInChildren<engine::Collider2D>())
      if (c->GetComponentInParent<engine::Rigidbody2D>() == rb) own.push_back(c);
    AddFixtures(body, rb->transform(), own);
    return body;
  }

  b2Body* MakeStatic(engine::Collider2D* c) {
    b2BodyDef def;
    const engine::Vector3 p = c->transform()->position();
    def.position = {p.x, p.y};
    def.angle = c->transform()->rotationZ() * engine::Mathf::Deg2Rad;
    b2Body* body = world_.CreateBody(&def);
    AddFixtures(body, c->transform(), {c});
    return body;
  }

  b2World world_{b2Vec2(0, 0)};
  std::unordered_map<const void*, b2Body*> bodies_;
  double accumulator_ = 0;
  int contacts_ = 0;
};

// The frame's time is the benchmark's time; the bare world's steps of the same bodies in the
// same frame are timed beside it and reported with their ratio. With combat, the field is the
// same but the enemies carry a cool-time skill, the heroes use theirs by themselves and minions
// fight beside them.
void BattleFrame(benchmark::State& state, bool combat) {
  engine::Debug::SetEcho(false);
  engine::Engine eng;
  engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  RegisterLayouts();
  StageManager* stage = &battle_setup::StartMain(eng);
  battle_setup::HoldStageLoop();
  for (auto& slot : stage->PlayerData.Slots) MaxUpgrades(slot->AtkData);
  stage->PlayerStat.GameSpd = ConstantData::BuffGameSpeedRate;
  engine::Time::timeScale = ConstantData::BuffGameSpeedRate;
  if (combat) {
    // Enemies that shield their neighbours (Close, a defence buff) every eight seconds.
    FillField("e_knight");
    stage->PlayerStat.UseAutoSkill = true;
    SummonMinions();
  } else {
    FillField();
  }
  // Shots push enemies into the wall lines; the wall must not fall while measuring.
  stage->Hp = 1 << 30;
  // Let the volleys fill the field before measuring.
  eng.RunFor(3);
  BareWorld bare;
  bare.Mirror();
  bare.Advance(engine::Time::deltaTime);
  // Live counts are averaged over the measured frames, counted outside the timing.
  double enemies = 0, projectiles = 0, routines = 0, frameTime = 0, bareTime = 0, bodies = 0;
  double minions = 0, effects = 0, numbers = 0, skills = 0;
  std::vector<float> coolBefore;
  auto coolTimes = [] {
    std::vector<float> v;
    for (const auto& h : HeroBase::Heroes) v.push_back(h && h->SkillCon ? h->SkillCon->Skill.CoolTime : 0);
    return v;
  };
  coolBefore = coolTimes();
  for (auto _ : state) {
    bare.Mirror();
    const double t0 = ThreadSeconds();
    eng.Step();
    const double t1 = ThreadSeconds();
    bare.Advance(engine::Time::deltaTime);
    const double t2 = ThreadSeconds();
    state.SetIterationTime(t1 - t0);
    frameTime += t1 - t0;
    bareTime += t2 - t1;
    enemies += static_cast<double>(EnemyBase::Enemies.size());
    projectiles += FlyingProjectiles();
    routines += static_cast<double>(engine::CoroutineRunner::RunningCount());
    bodies += bare.bodyCount();
    minions += static_cast<double>(MinionBase::Minions.size());
    effects += Live<FxController>();
    numbers += Live<FloatingNumber>();
    // A skill used in the frame starts again from an empty cool time.
    const std::vector<float> cool = coolTimes();
    for (size_t i = 0; i < cool.size() && i < coolBefore.size(); ++i) skills += cool[i] < coolBefore[i] ? 1 : 0;
    coolBefore = cool;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["heroes"] = static_cast<double>(HeroBase::Heroes.size());
  state.counters["enemies"] = enemies / frames;
  state.counters["projectiles"] = projectiles / frames;
  state.counters["routines"] = routines / frames;
  state.counters["bodies"] = bodies / frames;
  state.counters["bare_box2d_ms"] = bareTime / frames * 1e3;
  state.counters["frame_per_bare"] = bareTime > 0 ? frameTime / bareTime : 0;
  if (combat) {
    state.counters["minions"] = minions / frames;
    state.counters["effects"] = effects / frames;
    state.counters["numbers"] = numbers / frames;
    state.counters["skill_uses"] = skills;
  }
  engine::SaveStore::SetCurrent(nullptr);
}

void BM_BattleFrame(benchmark::State& state) { BattleFrame(state, false); }
void BM_CombatFrame(benchmark::State& state) { BattleFrame(state, true); }

BENCHMARK(BM_CombatFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// An ordinary stage run: a fresh save in "Main", nobody at the controls, headless frames of
// 1/64 s. Each iteration plays a minute of the engine's clock.
void BM_HeadlessStageRun(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::EngineConfig config;
  config.seed = 7;
  engine::Engine eng(config);
  engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  RegisterLayouts();
  engine::SceneManager::LoadScene("Main");
  eng.RunFor(1);
  double played = 0, spent = 0;
  for (auto _ : state) {
    const double start = engine::Time::unscaledTime;
    const double t0 = ThreadSeconds();
    eng.RunFor(60);
    const double t1 = ThreadSeconds();
    state.SetIterationTime(t1 - t0);
    played += engine::Time::unscaledTime - start;
    spent += t1 - t0;
  }
  state.counters["stage"] = StageManager::Ins() ? StageManager::Ins()->PlayerData.Stage : 0;
  state.counters["times_real_time"] = spent > 0 ? played / spent : 0;
  engine::SaveStore::SetCurrent(nullptr);
}
BENCHMARK(BM_HeadlessStageRun)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
