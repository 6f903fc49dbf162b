/*
 * Draws one random number per pick and walks the running sum of the weights to find the range it
 * falls in. The integer versions first pass through Total, which refuses sums the random source
 * can't take; the float version does its own sum and walk.
 */
#include "foundation/random/LotteryCalculator.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace {

// The sum of the weights when the draw's upper bound (total + 1) fits an int.
std::optional<int> Total(const std::vector<int>& weights) {
  // Summed in 64 bits so that a total beyond int is detected instead of overflowing.
  int64_t total = 0;
  for (int w : weights) total += w;
  if (total >= std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
    engine::Debug::LogError("LotteryCalculator: the weights sum to " + std::to_string(total) +
                            ", beyond the random source's range");
    return std::nullopt;
  }
  return static_cast<int>(total);
}

// The index whose range (s, s + w] holds r, or none (r = 0 lies in no range).
std::optional<size_t> InclusiveIndex(const std::vector<int>& weights, int r) {
  int64_t s = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // A zero weight has an empty range and can't win. For {2, 0, 3}, draws 1 to 2 give index 0, 3
    // to 5 give index 2, and 0 gives none.
    if (s < r && r <= s + weights[i]) return i;
    s += weights[i];
  }
  return std::nullopt;
}

// A draw from 0 to the total, both ends possible; none when the total is out of range.
std::optional<int> InclusiveDraw(const std::vector<int>& weights) {
  const auto total = Total(weights);
  if (!total) return std::nullopt;
  return engine::Random::Range(0, *total + 1);
}

}  // namespace

int LotteryCalculator::LotteryIntWeight(const std::vector<int>& weights) {
  if (weights.empty()) return 0;
  const auto total = Total(weights);
  if (!total) return 0;
  const int r = engine::Random::Range(0, *total);
  int64_t s = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    s += weights[i];
    // The strict comparison suits a draw that starts at 0: for {2, 0, 3}, draws 0 and 1 give index
    // 0, and 2 to 4 give index 2.
    if (r < s) return static_cast<int>(i);
  }
  return 0;
}

std::vector<int> LotteryCalculator::LotteryIntWeight(const std::vector<int>& weights, int count) {
  std::vector<int> draws;
  // Each draw sums the weights again, so an out-of-range total logs its error once per draw.
  for (int i = 0; i < count; ++i) draws.push_back(LotteryIntWeight(weights));
  return draws;
}

int LotteryCalculator::LotteryCalc(const std::vector<int>& weights) {
  const auto r = InclusiveDraw(weights);
  if (!r) return 0;
  const auto index = InclusiveIndex(weights, *r);
  return index ? static_cast<int>(*index) : 0;
}

float LotteryCalculator::LotteryCalc(const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += w;
  // For {1, 3} the draw spans 0 to 5: up to 1 gives 1, up to 4 gives 2, and anything above 4 gives
  // 0.
  const float r = engine::Random::Range(0.0f, total + 1.0f);
  float s = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (s < r && r <= s + weights[i]) return static_cast<float>(i + 1);
    s += weights[i];
  }
  return 0;
}

std::string LotteryCalculator::LotteryCalc(const std::vector<std::string>& items, const std::vector<int>& weights) {
  // Checked before drawing, so a refusal uses no random number and the index below stays within
  // items. Surplus items are allowed but never drawn.
  if (items.size() < weights.size()) {
    engine::Debug::LogError("LotteryCalculator: " + std::to_string(items.size()) + " items for " +
                            std::to_string(weights.size()) + " weights");
    return "";
  }
  const auto r = InclusiveDraw(weights);
  if (!r) return "";
  const auto index = InclusiveIndex(weights, *r);
  return index ? items[*index] : "";
}
