#pragma once
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <utility>

#include "engine/random/Random.h"

// A seeded random source in which a test fixes the answers of the draws of given bounds: the
// roll of a drop or a critical hit answers from its queue, every other draw (spawn points, shakes,
// counts left free) from the seeded twister. Install it after the test's Engine is constructed.
class RiggedRandom : public engine::RandomSource {
 public:
  explicit RiggedRandom(uint64_t seed) : gen_(seed) {}

  // The next answers of Range(min, max) over floats, in order.
  std::deque<float>& Floats(float min, float max) { return floats_[{min, max}]; }
  // The next answers of Range(min, max) over ints (max excluded), in order.
  std::deque<int>& Ints(int min, int max) { return ints_[{min, max}]; }
  // How many draws of these bounds were made.
  int FloatDraws(float min, float max) const { return Count(floatDraws_, {min, max}); }
  int IntDraws(int min, int max) const { return Count(intDraws_, {min, max}); }

  int Range(int min, int max) override {
    ++intDraws_[{min, max}];
    if (auto it = ints_.find({min, max}); it != ints_.end() && !it->second.empty()) {
      const int v = it->second.front();
      it->second.pop_front();
      return v;
    }
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(gen_);
  }
  float Range(float min, float max) override {
    ++floatDraws_[{min, max}];
    if (auto it = floats_.find({min, max}); it != floats_.end() && !it->second.empty()) {
      const float v = it->second.front();
      it->second.pop_front();
      return v;
    }
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
  }

  // Installs a new rigged source as the engine's global one; the engine owns it.
  static RiggedRandom& Install(uint64_t seed = 1234) {
    auto source = std::make_unique<RiggedRandom>(seed);
    RiggedRandom& ref = *source;
    engine::Random::SetSource(std::move(source));
    return ref;
  }

 private:
  template <typename K>
  static int Count(const std::map<K, int>& m, const K& k) {
    const auto it = m.find(k);
    return it == m.end() ? 0 : it->second;
  }

  std::mt19937_64 gen_;
  std::map<std::pair<float, float>, std::deque<float>> floats_;
  std::map<std::pair<int, int>, std::deque<int>> ints_;
  std::map<std::pair<float, float>, int> floatDraws_;
  std::map<std::pair<int, int>, int> intDraws_;
};
