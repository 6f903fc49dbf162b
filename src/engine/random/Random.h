#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// A source of random numbers; the default one is a seeded Mersenne twister, tests install scripted ones.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [min, max); min when max <= min.
  virtual int Range(int min, int max) = 0;
  // A float in [min, max], both ends included.
  virtual float Range(float min, float max) = 0;
  // A float in [0, 1], both ends included.
  virtual float Value() { return Range(0.0f, 1.0f); }
};

// The engine's one global random source.
class Random {
 public:
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float value();

  static void InitState(uint64_t seed);
  // Seeds from the clock; used when no --seed is given.
  static void InitFromClock();
  // Replaces the source (tests); null restores a clock-seeded default source.
  static void SetSource(std::unique_ptr<RandomSource> source);
  static RandomSource& Source();
};

}  // namespace engine
