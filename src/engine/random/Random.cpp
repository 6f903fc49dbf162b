/*
 * Sends every call of the global random functions to one replaceable source, created from the
 * clock on first use if none was set.
 */
#include "engine/random/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

class TwisterSource final : public RandomSource {
 public:
  explicit TwisterSource(uint64_t seed) : gen_(seed) {}
  // The distribution includes both ends, hence max - 1, which cannot overflow once max > min. An
  // empty range returns early without advancing the generator.
  int Range(int min, int max) override {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
  }
  float Range(float min, float max) override {
    if (max <= min) return min;
    // 24 random bits mapped onto [0, 1] inclusive.
    const uint32_t bits = static_cast<uint32_t>(gen_() >> 40) & 0xFFFFFFu;
    // Dividing by the largest 24-bit value, not by 2^24, lets t reach exactly 1.
    const float t = static_cast<float>(bits) / static_cast<float>(0xFFFFFFu);
    return min + (max - min) * t;
  }

 private:
  std::mt19937_64 gen_;
};

std::unique_ptr<RandomSource> gSource;

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

RandomSource& Random::Source() {
  if (!gSource) gSource = std::make_unique<TwisterSource>(ClockSeed());
  return *gSource;
}

int Random::Range(int min, int max) { return Source().Range(min, max); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
float Random::value() { return Source().Value(); }
// Starts a new generator, so the same seed repeats the same sequence of calls and results.
void Random::InitState(uint64_t seed) { gSource = std::make_unique<TwisterSource>(seed); }
void Random::InitFromClock() { gSource = std::make_unique<TwisterSource>(ClockSeed()); }
void Random::SetSource(std::unique_ptr<RandomSource> source) {
  if (source)
    gSource = std::move(source);
  else
    InitFromClock();
}

}  // namespace engine
