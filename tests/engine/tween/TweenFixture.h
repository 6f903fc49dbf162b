#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

// One engine per test, a plain float to tween and a log of callbacks tagged with the frame.
class TweenFixture : public ::testing::Test {
 protected:
  std::shared_ptr<engine::Tweener<float>> ValueTo(float end, float duration) { return FloatTo(value, end, duration); }
  std::shared_ptr<engine::Tweener<float>> FloatTo(float& v, float end, float duration) {
    float* p = &v;
    return engine::Tween::To([p] { return *p; }, [p](float x) { *p = x; }, end, duration);
  }
  engine::TweenCallback Record(const std::string& what) {
    return [this, what] { calls.push_back(what + "@" + std::to_string(engine::Time::frameCount)); };
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step();
  }

  engine::Engine eng;
  float value = 0;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;
