#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

// A random source that answers from scripted values and records every bound it was asked for.
// Install it after the test's Engine is constructed (the engine seeds its own source).
class ScriptedRandom : public engine::RandomSource {
 public:
  std::deque<int> ints;
  std::deque<float> floats;
  std::vector<std::pair<int, int>> intBounds;
  std::vector<std::pair<float, float>> floatBounds;

  int Range(int min, int max) override {
    intBounds.emplace_back(min, max);
    if (ints.empty()) {
      ADD_FAILURE() << "unscripted integer draw in [" << min << ", " << max << ")";
      return min;
    }
    const int v = ints.front();
    ints.pop_front();
    return v;
  }
  float Range(float min, float max) override {
    floatBounds.emplace_back(min, max);
    if (floats.empty()) {
      ADD_FAILURE() << "unscripted float draw in [" << min << ", " << max << "]";
      return min;
    }
    const float v = floats.front();
    floats.pop_front();
    return v;
  }

  // Installs a new scripted source as the engine's global one; the engine owns it.
  static ScriptedRandom& Install() {
    auto source = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *source;
    engine::Random::SetSource(std::move(source));
    return ref;
  }
};
