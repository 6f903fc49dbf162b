// A query trigger must hear what a Box2D trigger hears, at the same steps: each scenario runs
// once with a plain trigger and once with a query trigger, and the events of every step are
// compared (as sets: the order within one step may differ).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "PhysicsTestKit.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

constexpr int kShotLayer = 17, kEnemyLayer = 9, kOtherLayer = 10;

struct Scenario {
  const char* name;
  // Builds the scene; returns the trigger collider whose query flag is set.
  std::function<Collider2D*()> build;
  std::map<int, std::function<void()>> atStep;  // run before that step
  int steps = 40;
};

// The shot: a small fast trigger flying up through the targets.
Collider2D* Shot(RigidbodyType2D type = RigidbodyType2D::Dynamic) {
  auto* rb = DynamicCircle("Shot", {0, -2}, 0.15f, {0, 10}, /*trigger=*/true, kShotLayer);
  rb->set_bodyType(type);
  return rb->GetComponent<Collider2D>();
}

Rigidbody2D* Target(const std::string& name, Vector2 at, int layer = kEnemyLayer) {
  return DynamicCircle(name, at, 0.3f, {}, false, layer);
}

// Per step, the sorted events of that step.
std::vector<Log> Play(const Scenario& s, bool query) {
  ContactLog().clear();
  Engine eng;
  Physics2D::IgnoreLayerCollision(kShotLayer, kOtherLayer, true);
  Collider2D* trigger = s.build();
  trigger->set_queryTrigger(query);
  std::vector<Log> steps;
  for (int i = 0; i < s.steps; ++i) {
    if (auto it = s.atStep.find(i); it != s.atStep.end()) it->second();
    OneStep(eng);
    Log step = ContactLog();
    std::sort(step.begin(), step.end());
    steps.push_back(step);
    ContactLog().clear();
  }
  return steps;
}

int Count(const std::vector<Log>& steps, const std::string& entry) {
  int n = 0;
  for (const auto& s : steps) n += static_cast<int>(std::count(s.begin(), s.end(), entry));
  return n;
}

}  // namespace

TEST(QueryTriggerTest, HearsWhatABox2DTriggerHearsAtTheSameSteps) {
  Rigidbody2D* a = nullptr;
  Collider2D* shot = nullptr;
  const Scenario scenarios[] = {
      {"crossing targets, an ignored layer and a static trigger line",
       [] {
         Target("A", {0, 0});
         Target("B", {0.3f, 1.5f});
         Target("Ignored", {0, 0.8f}, kOtherLayer);
         StaticBox("Line", {0, 3}, {6, 0.2f}, /*trigger=*/true, kEnemyLayer);
         return Shot();
       },
       {}},
      {"a target switched off while touched, back, and off and on within a frame",
       [&] {
         a = Target("A", {0, -1.7f});
         a->set_velocity({0, 10});  // flies with the shot, touching it
         shot = Shot();
         return shot;
       },
       {{8, [&] { a->gameObject()->SetActive(false); }},
        {12,
         [&] {
           a->gameObject()->SetActive(true);
           a->transform()->set_position(shot->transform()->position() + Vector3{0, 0.3f, 0});
         }},
        {15,
         [&] {
           a->gameObject()->SetActive(false);
           a->gameObject()->SetActive(true);
         }}}},
      {"the trigger switched off and on again",
       [&] {
         Target("A", {0, -1.8f})->set_velocity({0, 10});
         shot = Shot();
         return shot;
       },
       {{5, [&] { shot->set_enabled(false); }}, {7, [&] { shot->set_enabled(true); }}}},
      {"a kinematic trigger meets dynamic bodies only",
       [] {
         Target("A", {0, 0});
         StaticBox("Line", {0, 2}, {6, 0.2f}, /*trigger=*/false, kEnemyLayer);
         return Shot(RigidbodyType2D::Kinematic);
       },
       {}},
  };
  for (const auto& s : scenarios) {
    SCOPED_TRACE(s.name);
    const auto box2d = Play(s, false);
    const auto query = Play(s, true);
    EXPECT_EQ(query, box2d);
    EXPECT_GT(Count(query, "Shot:TriggerEnter:A"), 0) << "the scenario makes contacts";
  }
}

// The same expectations written out, so that the comparison above cannot pass on two equally
// wrong runs.
TEST(QueryTriggerTest, ReportsEnterStayAndExitOnBothSidesUnderTheLayerMatrix) {
  const Scenario s{"crossing",
                   [] {
                     Target("A", {0, 0});
                     Target("Ignored", {0, 0.8f}, kOtherLayer);
                     StaticBox("Wall", {0, 3}, {6, 0.2f}, /*trigger=*/false, kEnemyLayer);
                     return Shot();
                   },
                   {}};
  const auto steps = Play(s, true);
  for (const char* e : {"Shot:TriggerEnter:A", "A:TriggerEnter:Shot", "Shot:TriggerExit:A", "A:TriggerExit:Shot",
                        "Shot:TriggerEnter:Wall", "Wall:TriggerEnter:Shot"})
    EXPECT_EQ(Count(steps, e), 1) << e;
  // 0.9 units of overlap with A at 0.2 units per step.
  EXPECT_GE(Count(steps, "Shot:TriggerStay:A"), 3);
  EXPECT_EQ(Count(steps, "Shot:TriggerEnter:Ignored"), 0);
  for (const auto& step : steps)
    for (const auto& e : step) EXPECT_EQ(e.find("Collision"), std::string::npos) << e;
  size_t enter = 0, exit = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (std::count(steps[i].begin(), steps[i].end(), "Shot:TriggerEnter:A")) enter = i;
    if (std::count(steps[i].begin(), steps[i].end(), "Shot:TriggerExit:A")) exit = i;
  }
  EXPECT_LT(enter, exit);
}

TEST(QueryTriggerTest, IsFoundByEveryQuery) {
  Engine eng;
  auto* rb = DynamicCircle("Shot", {2, 0}, 0.5f, {}, /*trigger=*/true, kShotLayer);
  auto* c = rb->GetComponent<Collider2D>();
  c->set_queryTrigger(true);
  const int mask = 1 << kShotLayer;
  OneStep(eng);
  EXPECT_EQ(Physics2D::OverlapPoint({2.3f, 0}, mask), c);
  EXPECT_EQ(Physics2D::OverlapPoint({2.3f, 0}, 1 << kEnemyLayer), nullptr) << "outside the mask";
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.6f, mask), (std::vector<Collider2D*>{c}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1.4f, mask).empty());
  EXPECT_TRUE(c->OverlapPoint({1.6f, 0}));
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.Get(), c);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // Moved by code: found where it is now, before any step.
  rb->transform()->set_position({-2, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({-2, 0}, mask), c);
  rb->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-2, 0}, mask), nullptr) << "switched off";
}
