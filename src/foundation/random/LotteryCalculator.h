#pragma once
#include <string>
#include <vector>

// Weighted draws of an index from whole-number weights, on the engine's global random source.
// Two families with different edges, which the game's balance was tuned on:
//  - LotteryIntWeight is exact: index i wins with weights[i] / total.
//  - LotteryCalc draws from 0 to total inclusive; a draw of 0 falls to index 0, so index 0 wins
//    with (weights[0] + 1) / (total + 1) and every other index with weights[i] / (total + 1).
// A total beyond the engine's integer range is refused with an error log and gives index 0.
class LotteryCalculator {
 public:
  // 0 for an empty list or all-zero weights.
  static int LotteryIntWeight(const std::vector<int>& weights);
  // `count` independent draws in order; none for a count of 0 or less.
  static std::vector<int> LotteryIntWeight(const std::vector<int>& weights, int count);

  // 0 for an empty list.
  static int LotteryCalc(const std::vector<int>& weights);
  // The 1-based position of the drawn weight as a float, or 0 when the draw (uniform over
  // [0, total + 1]) lands on 0 or above the total.
  static float LotteryCalc(const std::vector<float>& weights);
  // The item at the drawn index, or "" when the draw is 0. Items must be at least as many as
  // weights; fewer are refused with an error log and give "".
  static std::string LotteryCalc(const std::vector<std::string>& items, const std::vector<int>& weights);
};
