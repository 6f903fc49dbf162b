/*
 * Runs particle systems and trails in a live engine and checks the state they report after a set
 * span of game time. A test creates its Engine before any object, changes the component's fields,
 * then advances with RunFor or Step. Time scale and the random seed are set through statics.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

TEST(ParticleSystemTest, OneShotPlaysThenStopsOnceTheLastDotDies) {
  Engine eng;
  auto* ps = GameObject::Create("Boom")->AddComponent<ParticleSystem>();
  ps->duration = 0.5f;
  ps->startLifetime = 0.5f;
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  EXPECT_GT(ps->particleCount(), 0);
  // Emission ends at 0.5 s, but a dot born just before that lives until about 1.0 s. So 0.6 s is
  // past emission only, and 1.2 s is past the last dot too.
  eng.RunFor(0.6);
  EXPECT_FALSE(ps->isEmitting());
  eng.RunFor(0.6);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystemTest, StopAndClearReachChildSystemsAndTimeScaleZeroFreezesThem) {
  Engine eng;
  auto* parent = GameObject::Create("Fx");
  auto* a = parent->AddComponent<ParticleSystem>();
  auto* b = GameObject::Create("Child", parent->transform())->AddComponent<ParticleSystem>();
  a->loop = b->loop = true;
  Time::timeScale = 0;
  const int before = b->particleCount();
  eng.RunFor(2.0);
  EXPECT_EQ(b->particleCount(), before);
  Time::timeScale = 1;
  // Stop is called on the parent alone; the checks on b show that it reached the child and removed
  // its dots.
  a->Stop(true, true);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(b->particleCount(), 0);
}

TEST(ParticleSystemTest, EffectsLeaveTheGameRandomSourceAlone) {
  Engine eng;
  Random::InitState(7);
  const float expected = Random::value();
  Random::InitState(7);
  auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
  ps->loop = true;
  ps->emissionRate = 50;
  eng.RunFor(1.0);
  // Both draws follow the same seed, so they match only if the effect took nothing from Random in
  // between.
  EXPECT_EQ(Random::value(), expected);
}

TEST(TrailRendererTest, KeepsTheRecentPathAndClearForgetsIt) {
  Engine eng;
  auto* go = GameObject::Create("Arrow");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  for (int i = 0; i < 32; ++i) {
    go->transform()->set_position({float(i) * 0.1f, 0, 0});
    eng.Step();
  }
  // 0.25 s at 64 frames per second: the last 16 or 17 positions.
  EXPECT_GE(trail->positionCount(), 16);
  EXPECT_LE(trail->positionCount(), 18);
  EXPECT_FLOAT_EQ(trail->points().back().position.x, 3.1f);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  go->transform()->set_position({-5, 0, 0});
  eng.Step();
  EXPECT_EQ(trail->positionCount(), 1) << "no segment back to where it was before the clear";
}

}  // namespace
