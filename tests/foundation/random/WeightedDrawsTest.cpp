/*
 * Checks the weighted draws and the shuffle against a scripted random source instead of sampling.
 * A test queues the numbers the source will hand out, runs the draw, and checks both the result
 * and the bounds the code asked for. CountOutcomes goes through every value in a range, which
 * turns the chance of each outcome into an exact count. Refused input is recognised by the source
 * never being asked.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "support/ScriptedRandom.h"
#include "engine/log/Debug.h"
#include "foundation/random/LotteryCalculator.h"
#include "foundation/random/Shuffle.h"

namespace {

class WeightedDrawsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::ClearCapture();
    engine::Debug::SetEcho(false);
  }
  void TearDown() override {
    // Takes the scripted source out again, so its queued numbers cannot reach tests outside this
    // fixture.
    engine::Random::SetSource(nullptr);
    engine::Debug::SetEcho(true);
  }
  // Installed while the fixture is constructed, so it is in place before the test body draws
  // anything.
  ScriptedRandom& rnd = ScriptedRandom::Install();
};

// Feeds every value of [0, bound) once and counts the results: the exact chance of each outcome
// is count / bound.
template <typename Draw>
auto CountOutcomes(ScriptedRandom& rnd, int bound, Draw draw) {
  std::map<decltype(draw()), int> counts;
  for (int r = 0; r < bound; ++r) {
    // Queues one number per draw, so this suits draws that take exactly one value from the source.
    rnd.ints.push_back(r);
    ++counts[draw()];
  }
  return counts;
}

// The counts of a case add up to its number of values, because each value gives one outcome.
struct DrawCase {
  const char* name;
  std::vector<int> weights;
  int values;                  // how many values the draw can take: 0 .. values - 1
  int askedMax;                // the exclusive upper bound the draw must ask the source for
  std::map<int, int> counts;   // outcome -> how many of those values give it
};

TEST_F(WeightedDrawsTest, LotteryIntWeightIsExact) {
  // With weights 3 and 2 the values 0, 1 and 2 fall to index 0, and 3 and 4 to index 1. With no
  // weight at all the total is 0, so the bound asked for is 0 and the one scripted value still
  // gives index 0.
  const DrawCase cases[] = {
      {"three to two", {3, 2}, 5, 5, {{0, 3}, {1, 2}}},
      {"only the middle weighs", {0, 5, 0}, 5, 5, {{1, 5}}},
      {"single", {7}, 7, 7, {{0, 7}}},
      {"all zero falls to 0", {0, 0}, 1, 0, {{0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Bounds pile up in the source; without clearing, those of the previous case would be compared
    // with this case's maximum.
    rnd.intBounds.clear();
    const auto counts = CountOutcomes(rnd, c.values, [&] { return LotteryCalculator::LotteryIntWeight(c.weights); });
    EXPECT_EQ(counts, c.counts);
    for (const auto& b : rnd.intBounds) EXPECT_EQ(b, std::make_pair(0, c.askedMax));
  }
}

TEST_F(WeightedDrawsTest, LotteryCalcGivesIndexZeroTheDrawOfZero) {
  // This draw asks for one value more than the total weight. With 3 and 2 it takes 0 to 5: 0 goes
  // to index 0 by itself, 1 to 3 belong to index 0, and 4 and 5 to index 1.
  const DrawCase cases[] = {
      {"three to two: 4/6 and 2/6", {3, 2}, 6, 6, {{0, 4}, {1, 2}}},
      {"zero first weight still wins 1/6", {0, 5, 0}, 6, 6, {{0, 1}, {1, 5}}},
      {"all zero", {0, 0}, 1, 1, {{0, 1}}},
      {"empty list", {}, 1, 1, {{0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rnd.intBounds.clear();
    const auto counts = CountOutcomes(rnd, c.values, [&] { return LotteryCalculator::LotteryCalc(c.weights); });
    EXPECT_EQ(counts, c.counts);
    for (const auto& b : rnd.intBounds) EXPECT_EQ(b, std::make_pair(0, c.askedMax));
  }
}

TEST_F(WeightedDrawsTest, LotteryCalcOfItemsGivesEmptyTextForTheDrawOfZero) {
  const std::vector<std::string> items{"x", "y"};
  const auto counts = CountOutcomes(rnd, 6, [&] { return LotteryCalculator::LotteryCalc(items, {3, 2}); });
  // The extra value 0 belongs to no item here, so 1 to 3 give "x" and 4 and 5 give "y".
  EXPECT_EQ(counts, (std::map<std::string, int>{{"", 1}, {"x", 3}, {"y", 2}}));
}

TEST_F(WeightedDrawsTest, LotteryCalcOfItemsRefusesTooFewItems) {
  EXPECT_EQ(LotteryCalculator::LotteryCalc({"x"}, {3, 2}), "");
  // The lists are compared before drawing, so a refusal uses up no random number.
  EXPECT_TRUE(rnd.intBounds.empty());
  EXPECT_TRUE(engine::Debug::CapturedContains("1 items for 2 weights"));
}

TEST_F(WeightedDrawsTest, FloatLotteryCalcGivesOneBasedPositionsAndZeroAtTheEdges) {
  struct Case {
    float r;
    // Positions count from 1 and an upper edge belongs to its own position: 3.0 still gives 1 and
    // 3.25 gives 2. Above the total of 5 the answer is 0, as it is for 0 itself.
    float expected;
  } cases[] = {{0.0f, 0}, {0.5f, 1}, {3.0f, 1}, {3.25f, 2}, {5.0f, 2}, {5.5f, 0}, {6.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    rnd.floats.push_back(c.r);
    EXPECT_EQ(LotteryCalculator::LotteryCalc(std::vector<float>{3.0f, 2.0f}), c.expected);
    EXPECT_EQ(rnd.floatBounds.back(), std::make_pair(0.0f, 6.0f));
  }
}

TEST_F(WeightedDrawsTest, RepeatedIntWeightDrawsKeepTheirOrder) {
  rnd.ints = {4, 0, 3};
  // The draws 4, 0 and 3 give 1, 0 and 1, in the order they were made.
  EXPECT_EQ(LotteryCalculator::LotteryIntWeight({3, 2}, 3), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(rnd.intBounds.size(), 3u);
  EXPECT_TRUE(LotteryCalculator::LotteryIntWeight({3, 2}, 0).empty());
  EXPECT_TRUE(LotteryCalculator::LotteryIntWeight({3, 2}, -2).empty());
  EXPECT_EQ(LotteryCalculator::LotteryIntWeight({}), 0);
  // Still three: a count of zero or less and an empty weight list return without asking the
  // source.
  EXPECT_EQ(rnd.intBounds.size(), 3u);
}

TEST_F(WeightedDrawsTest, TotalsBeyondTheRandomRangeAreRefused) {
  // INT_MAX + 1 does not fit an int, so the sum must be checked before it is used as a bound. The
  // vector type is written out because there is a float version of this call too.
  EXPECT_EQ(LotteryCalculator::LotteryCalc(std::vector<int>{INT_MAX, 1}), 0);
  EXPECT_EQ(LotteryCalculator::LotteryIntWeight({INT_MAX, INT_MAX}), 0);
  EXPECT_TRUE(rnd.intBounds.empty());
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 2);
}

TEST_F(WeightedDrawsTest, ShuffleIsNRandomSwapsOverTheWholeList) {
  std::vector<std::string> list{"a", "b", "c"};
  // Swaps (0,1), (1,2), (2,2): b a c -> b c a -> b c a.
  rnd.ints = {0, 1, 1, 2, 2, 2};
  std::vector<std::string>& same = Shuffle::ShuffleList(list);
  // The list is changed in place, and the reference returned is to the caller's own list, not to a
  // copy.
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));
  // Every draw spans the whole list: not the shrinking ranges of Fisher-Yates.
  EXPECT_EQ(rnd.intBounds, (std::vector<std::pair<int, int>>(6, {0, 3})));
}

TEST_F(WeightedDrawsTest, ShuffleOfShortListsAndArrays) {
  std::vector<int> empty;
  Shuffle::ShuffleList(empty);
  EXPECT_TRUE(rnd.intBounds.empty());

  std::vector<int> one{7};
  // One element still takes one swap with itself, and so two draws, both from the range that holds
  // just 0.
  rnd.ints = {0, 0};
  EXPECT_EQ(Shuffle::ShuffleList(one), (std::vector<int>{7}));
  EXPECT_EQ(rnd.intBounds, (std::vector<std::pair<int, int>>(2, {0, 1})));

  std::array<int, 2> array{1, 2};
  // The first pair swaps the two elements, and the second swaps the last one with itself, which
  // leaves {2, 1}.
  rnd.ints = {0, 1, 1, 1};
  Shuffle::ShuffleArray(std::span<int>(array));
  EXPECT_EQ(array, (std::array<int, 2>{2, 1}));
}

}  // namespace
