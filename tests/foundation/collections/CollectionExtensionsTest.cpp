/*
 * Checks the helper functions for arrays, lists, dictionaries, multisets and pairs, with the
 * weight on edge cases: null or empty input, bad indexes, ties, overflow and which parameter an
 * exception names. Null collections are passed as null pointers and null callbacks as empty
 * std::function objects. Random helpers draw from the engine's shared source, which a test
 * replaces with a scripted one to make the outcome exact and to see which ranges were asked for.
 * The fixture removes that source again after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/collections/MultiSetComparer.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/collections/Pair.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Replays a fixed list of integer draws (each clamped into the asked range).
class ScriptedRandom : public engine::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  // The upper bound is exclusive, so a scripted value is held to max - 1 at most: a draw of 9 for
  // the range (0, 3) gives 2. The script starts over when it runs out, and an empty script gives
  // the lower bound.
  int Range(int min, int max) override {
    calls.emplace_back(min, max);
    const int v = draws_.empty() ? min : draws_[next_++ % draws_.size()];
    return std::max(min, std::min(v, max - 1));
  }
  float Range(float min, float) override { return min; }
  // The ranges as they were asked for, in call order, so a test can tell how many draws were made
  // as well as their bounds.
  std::vector<std::pair<int, int>> calls;

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
};

class CollectionsTest : public ::testing::Test {
 protected:
  // Ownership passes to Random, so the plain pointer is taken before the move. Use the returned
  // reference only until the next Script call or TearDown, which put another source in place.
  ScriptedRandom& Script(std::vector<int> draws) {
    auto r = std::make_unique<ScriptedRandom>(std::move(draws));
    auto* raw = r.get();
    engine::Random::SetSource(std::move(r));
    return *raw;
  }
  // The source is shared state outside the fixture; a script left in place would steer the draws
  // of later tests.
  void TearDown() override { engine::Random::SetSource(nullptr); }
  engine::Engine eng;
};

// Returns the parameter name carried by the null-argument exception, or a marker text if nothing
// is thrown. Other exception types are not caught, so they still fail the test.
template <typename F>
std::string NullParam(F&& f) {
  try {
    f();
  } catch (const ArgumentNullException& e) {
    return e.ParamName();
  }
  return "<no failure>";
}

TEST_F(CollectionsTest, ArrayGetNeverFailsOnTheIndex) {
  const Strings a{"x", "y", "z"};
  // One index below the range, one just past the end and one far out; all give the element type's
  // default value.
  for (int i : {-1, 3, 100}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ArrayExtension::Get(a, i), "");
  }
  EXPECT_EQ(ArrayExtension::Get(a, 2), "z");
  EXPECT_EQ(ArrayExtension::Get(a, 5, std::string("dflt")), "dflt");
  EXPECT_EQ(ArrayExtension::Get(Ints{}, 0), 0);
}

TEST_F(CollectionsTest, ArraySizesAndIndexTests) {
  const Ints three{1, 2, 3};
  const Ints* none = nullptr;
  EXPECT_EQ(ArrayExtension::GetArraySize(none), 0);
  EXPECT_EQ(ArrayExtension::GetArraySize(three), 3);
  EXPECT_EQ(ArrayExtension::LastIndex(three), 2);
  EXPECT_EQ(ArrayExtension::LastIndex(Ints{}), -1);

  struct Case {
    int index;
    bool outside;
  } cases[] = {{0, false}, {1, false}, {2, false}, {-1, true}, {3, true}};
  // Mind the direction: true means the index lies outside. An empty or null array gives false for
  // every index tried, so false alone does not mean that an element can be read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ArrayExtension::VerifyIndex(three, c.index), c.outside);
    EXPECT_FALSE(ArrayExtension::VerifyIndex(Ints{}, c.index));
    EXPECT_FALSE(ArrayExtension::VerifyIndex(none, c.index));
  }

  auto grid = ArrayExtension::Create2d<int>(4, 3);
  EXPECT_EQ(ArrayExtension::GetArraySize(grid), (IVector2{4, 3}));
  const std::vector<std::vector<int>>* noGrid = nullptr;
  EXPECT_EQ(ArrayExtension::GetArraySize(noGrid), IVector2::zero);
  // A null grid has size zero, but a grid without rows is an error.
  EXPECT_THROW(ArrayExtension::GetArraySize(std::vector<std::vector<int>>{}), IndexOutOfRangeException);
}

TEST_F(CollectionsTest, ArraySearchAndPredicates) {
  const Ints a{4, 7, 7, 9};
  auto isOdd = [](int v) { return v % 2 != 0; };
  EXPECT_TRUE(ArrayExtension::Contains(a, 7));
  EXPECT_FALSE(ArrayExtension::Contains(Ints{}, 7));
  EXPECT_EQ(ArrayExtension::IndexOf(a, 7), 1);
  EXPECT_EQ(ArrayExtension::IndexOf(a, 5), -1);
  EXPECT_EQ(ArrayExtension::IndexOf(a, isOdd), 1);
  EXPECT_EQ(ArrayExtension::FirstOrDefault(a, isOdd), 7);
  // The search is for the last match: 9 fails the test, so the second 7 is the answer. With no
  // match the default value 0 comes back.
  EXPECT_EQ(ArrayExtension::LastOrDefault(a, [](int v) { return v < 9; }), 7);
  EXPECT_EQ(ArrayExtension::LastOrDefault(a, [](int v) { return v > 100; }), 0);
  EXPECT_EQ(ArrayExtension::FirstOrDefault(Ints{}), 0);
  EXPECT_EQ(ArrayExtension::LastOrDefault(a), 9);
  EXPECT_TRUE(ArrayExtension::Any(a));
  EXPECT_FALSE(ArrayExtension::Any(a, [](int v) { return v > 9; }));
  // With no elements there is nothing to break the condition, so the answer is true.
  EXPECT_TRUE(ArrayExtension::All(Ints{}, isOdd));
  int calls = 0;
  // The first element, 4, already fails, so the callback must not run again; a callback with side
  // effects would notice.
  EXPECT_FALSE(ArrayExtension::All(a, [&](int v) { ++calls; return v > 5; }));
  EXPECT_EQ(calls, 1);  // stops at the first false
  EXPECT_EQ(ArrayExtension::Count(a, isOdd), 3);
  EXPECT_EQ(ArrayExtension::Wheref(a, isOdd), (Ints{7, 7, 9}));
  EXPECT_EQ(ArrayExtension::Selectf(a, [](int v) { return std::to_string(v); }), (Strings{"4", "7", "7", "9"}));
}

TEST_F(CollectionsTest, ArrayNullArgumentsNameTheParameter) {
  const Ints a{1};
  const Ints* none = nullptr;
  std::function<bool(const int&)> noPred;
  std::function<int(const int&, const int&)> noFunc;
  std::function<int(const int&)> noSel;
  // When both arguments are null the source is named, which fixes the order of the checks. The
  // callbacks are empty std::function objects, and calling one unchecked would throw
  // std::bad_function_call instead of naming a parameter.
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* param;
  } cases[] = {
      {"IndexOf", [&] { ArrayExtension::IndexOf(a, noPred); }, "predicate"},
      {"FirstOrDefault source", [&] { ArrayExtension::FirstOrDefault(none); }, "source"},
      {"FirstOrDefault both null", [&] { ArrayExtension::FirstOrDefault(none, noPred); }, "source"},
      {"FirstOrDefault predicate", [&] { ArrayExtension::FirstOrDefault(a, noPred); }, "predicate"},
      {"LastOrDefault predicate", [&] { ArrayExtension::LastOrDefault(a, noPred); }, "predicate"},
      {"All", [&] { ArrayExtension::All(a, noPred); }, "predicate"},
      {"Count", [&] { ArrayExtension::Count(a, noPred); }, "predicate"},
      {"Aggregate", [&] { ArrayExtension::Aggregate(a, noFunc); }, "func"},
      {"Aggregate seeded", [&] { ArrayExtension::Aggregate(a, 0, noFunc); }, "func"},
      {"Sum", [&] { ArrayExtension::Sum(a, noSel); }, "selector"},
      {"ForEach", [&] { ArrayExtension::ForEach(a, std::function<void(const int&)>{}); }, "action"},
      {"Selectf", [&] { ArrayExtension::Selectf(none, noSel); }, "source"},
      {"Selectf selector", [&] { ArrayExtension::Selectf(a, noSel); }, "selector"},
      {"Wheref", [&] { ArrayExtension::Wheref(a, noPred); }, "predicate"},
      {"Contains null array", [&] { ArrayExtension::Contains(none, 1); }, "array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NullParam(c.call), c.param);
  }
}

TEST_F(CollectionsTest, ArrayFoldsAndSums) {
  auto add = [](int x, int y) { return x + y; };
  EXPECT_EQ(ArrayExtension::Aggregate(Ints{1, 2, 3}, add), 6);
  try {
    ArrayExtension::Aggregate(Ints{}, add);
    // Reached when nothing was thrown; without it a missing exception would let the test pass.
    ADD_FAILURE() << "no failure";
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "NoElements");
  }
  // With a seed, empty input is no error: the seed comes back untouched. The seed also sets the
  // result type, so integers can be folded into a string.
  EXPECT_EQ(ArrayExtension::Aggregate(Ints{}, std::string("seed"), [](std::string s, int) { return s; }), "seed");
  EXPECT_EQ(ArrayExtension::Aggregate(Ints{1, 2}, std::string(">"), [](std::string s, int v) { return s + std::to_string(v); }), ">12");
  // Sums wrap around at the top of the range: 2147483647 + 1 becomes -2147483648. Plain signed
  // overflow is undefined in C++, so the addition must not rely on it.
  EXPECT_EQ(ArrayExtension::Sum(std::vector<int32_t>{2147483647, 1}), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ArrayExtension::Sum(std::vector<int64_t>{std::numeric_limits<int64_t>::max(), 1}), std::numeric_limits<int64_t>::min());
  EXPECT_DOUBLE_EQ(ArrayExtension::Sum(std::vector<double>{0.5, 0.25}), 0.75);
  EXPECT_EQ(ArrayExtension::Sum(Strings{"ab", "c"}, [](const std::string& s) { return static_cast<int32_t>(s.size()); }), 3);
  Ints seen;
  ArrayExtension::ForEach(Ints{3, 1}, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (Ints{3, 1}));
  Ints fill{1, 2, 3};
  ArrayExtension::SetAll(fill, 8);
  EXPECT_EQ(fill, (Ints{8, 8, 8}));
}

TEST_F(CollectionsTest, ArrayRandomUsesTheEngineSource) {
  auto& r = Script({2});
  EXPECT_EQ(ArrayExtension::Random(Ints{5, 6, 7}), 7);
  ASSERT_EQ(r.calls.size(), 1u);
  // Three elements ask for the range (0, 3), and the scripted 2 picks the last of them.
  EXPECT_EQ(r.calls[0], std::make_pair(0, 3));
  const Ints* none = nullptr;
  EXPECT_EQ(ArrayExtension::Random(none), 0);
  EXPECT_EQ(ArrayExtension::Random(Ints{}), 0);
  // Null and empty arrays return the default without a draw, so they do not shift the random
  // sequence for whatever draws next.
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(CollectionsTest, ListSelectAndFilters) {
  EXPECT_TRUE(ListExtension::Select(Strings{}, [](const std::string& s) { return s; }).empty());
  const Strings* none = nullptr;
  // Source and selector are both null here, and the source is reported.
  EXPECT_EQ(NullParam([&] { ListExtension::Select(none, std::function<int(const std::string&)>{}); }), "source");
  EXPECT_EQ(NullParam([&] { ListExtension::Select(Strings{"a"}, std::function<int(const std::string&)>{}); }), "selector");
  const Strings cells{"1", "22"};
  EXPECT_EQ(ListExtension::Select(cells, [](const std::string& s) { return static_cast<int>(s.size()); }), (Ints{1, 2}));
  EXPECT_EQ(cells, (Strings{"1", "22"}));
  EXPECT_EQ(ListExtension::WhereList(Ints{1, 2, 3, 4}, [](int v) { return v % 2 == 0; }), (Ints{2, 4}));
  EXPECT_EQ(ListExtension::IndexOfIgnoreCase(Strings{"Alpha", "BETA"}, "beta"), 1);
  // Case is ignored, but the whole string has to match; a prefix is not enough.
  EXPECT_EQ(ListExtension::IndexOfIgnoreCase(Strings{"Alpha"}, "alp"), -1);
  Ints appended;
  // The return value is the added item, not the list.
  EXPECT_EQ(ListExtension::Append(appended, 4), 4);
  EXPECT_EQ(appended, (Ints{4}));
  EXPECT_EQ(ListExtension::IndexOf(Ints{3, 4}, [](int v) { return v == 4; }), 1);
}

TEST_F(CollectionsTest, ListSizesAndEnds) {
  const Ints* none = nullptr;
  EXPECT_EQ(ListExtensionMethod::GetSize(none), 0);
  EXPECT_EQ(ListExtension::GetSize(none), 0);
  EXPECT_EQ(ListExtensionMethod::GetSize(Ints{1, 2}), 2);
  EXPECT_EQ(ListExtension::FirstOrDefault(Ints{}), 0);
  EXPECT_EQ(ListExtension::LastOrDefault(Ints{1, 2}), 2);
  EXPECT_EQ(ListExtension::Last(Ints{1, 2}), 2);
  // Last insists on an element, while LastOrDefault accepts an empty list.
  EXPECT_THROW(ListExtension::Last(Ints{}), InvalidOperationException);
  EXPECT_EQ(NullParam([&] { ListExtension::Last(none); }), "source");
  // Negative indexes count back from the end. For three items -3 to 2 are valid, so -4 and 3 are
  // the first ones out on either side.
  EXPECT_EQ(ListExtensionMethod::GetAt(Ints{1, 2, 3}, -1), 3);
  EXPECT_EQ(ListExtensionMethod::GetAt(Ints{1, 2, 3}, 0), 1);
  EXPECT_THROW(ListExtensionMethod::GetAt(Ints{1, 2, 3}, -4), ArgumentOutOfRangeException);
  EXPECT_THROW(ListExtensionMethod::GetAt(Ints{1, 2, 3}, 3), ArgumentOutOfRangeException);
  EXPECT_EQ(NullParam([&] { ListExtensionMethod::GetAt(none, 0); }), "source");
}

TEST_F(CollectionsTest, ListChunksAndTakes) {
  using Chunks = std::vector<Ints>;
  // The last chunk holds whatever is left over; a length that divides evenly adds no empty chunk
  // at the end.
  EXPECT_EQ(ListExtension::Split(Ints{1, 2, 3, 4, 5, 6, 7}, 3), (Chunks{{1, 2, 3}, {4, 5, 6}, {7}}));
  EXPECT_EQ(ListExtension::Split(Ints{1, 2, 3, 4, 5, 6}, 3), (Chunks{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(ListExtension::Split(Ints{1, 2}, 3), (Chunks{{1, 2}}));
  EXPECT_TRUE(ListExtension::Split(Ints{}, 3).empty());
  // A chunk size of zero is reported through the null-argument exception, with this text in place
  // of a parameter name.
  EXPECT_EQ(NullParam([] { ListExtension::Split(Ints{1}, 0); }), "invalid split count");
  // A negative count takes nothing, and a count beyond the end takes the whole list.
  EXPECT_TRUE(ListExtension::Take(Ints{1, 2, 3, 4}, -2).empty());
  EXPECT_EQ(ListExtension::Take(Ints{1, 2, 3, 4}, 10), (Ints{1, 2, 3, 4}));
  EXPECT_EQ(ListExtension::Take(Ints{1, 2, 3, 4}, 2), (Ints{1, 2}));
  Ints grow{9};
  int made = 0;
  // The number is the target length, not how many to add: one item is there, so the factory runs
  // twice. The second call asks for 2 while the list has 3, so it neither adds nor trims.
  ListExtension::Fill(grow, [&] { return ++made; }, 3);
  EXPECT_EQ(grow, (Ints{9, 1, 2}));
  ListExtension::Fill(grow, [&] { return ++made; }, 2);
  EXPECT_EQ(made, 2);
  ListExtension::SetAll(grow, 0);
  EXPECT_EQ(grow, (Ints{0, 0, 0}));
}

TEST_F(CollectionsTest, ListShufflesAndDraws) {
  auto& r = Script({0, 1, 0});
  Ints list{1, 2, 3, 4};
  // k=4: j=0 swaps 0<->3; k=3: j=1 swaps 1<->2; k=2: j=0 swaps 0<->1.
  EXPECT_EQ(&ListExtension::Shuffle(list), &list);
  // Step by step: 1 2 3 4, then 4 2 3 1, then 4 3 2 1, then 3 4 2 1.
  EXPECT_EQ(list, (Ints{3, 4, 2, 1}));
  // The range shrinks by one with each swap, and no draw is spent on the last remaining item.
  EXPECT_EQ(r.calls, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));

  // Replaces the source, so the earlier reference is not used from here on. With an empty script
  // each draw gives the lower bound.
  Script({});
  auto five = ListExtension::ShuffleTake(Ints{1, 2, 3}, 5);
  ASSERT_EQ(five.size(), 5u);
  // Asking for five out of three forces repeats, but the first three are still one of each.
  EXPECT_EQ(std::set<int>(five.begin(), five.begin() + 3).size(), 3u);
  // A count of zero still yields one item.
  EXPECT_EQ(ListExtension::ShuffleTake(Ints{1, 2, 3}, 0).size(), 1u);
  EXPECT_THROW(ListExtension::ShuffleTake(Ints{}, 2), ArgumentOutOfRangeException);
  Script({1});
  EXPECT_EQ(ListExtension::Random(Ints{5, 6}), 6);
  // An empty list throws here, unlike the array version, which returns the default.
  EXPECT_THROW(ListExtension::Random(Ints{}), InvalidOperationException);
}

TEST_F(CollectionsTest, ListTextForms) {
  EXPECT_EQ(ListExtension::AsString(Ints{}), "{  }");
  EXPECT_EQ(ListExtension::AsString(Ints{1, 2}), "{ 1, 2 }");
  std::vector<std::shared_ptr<int>> withNull{std::make_shared<int>(3), nullptr};
  // A null pointer is written as empty text, but its separator stays, so the number of items can
  // still be read from the result.
  EXPECT_EQ(ListExtension::AsString(withNull), "{ 3,  }");
  // The text buffer goes back to its pool, also when an item's text form throws.
  struct Bad {
    std::string ToString() const { throw std::runtime_error("bad item"); }
  };
  // If the pool is empty, the call makes a buffer and leaves it there, hence the lower limit of 1;
  // otherwise the count has to be as before. A buffer lost to the exception would leave the pool
  // one short.
  const size_t pooled = Reusable<std::string>::Pool().size();
  EXPECT_THROW(ListExtension::AsString(std::vector<Bad>(1)), std::runtime_error);
  EXPECT_EQ(Reusable<std::string>::Pool().size(), std::max<size_t>(pooled, 1));
}

TEST_F(CollectionsTest, MinByPicksTheEarliestSmallest) {
  struct Hit {
    int id;
    float distance;
  };
  const std::vector<Hit> hits{{1, 3}, {2, 1}, {3, 2}, {4, 1}};
  int calls = 0;
  auto byDistance = [&](const Hit& h) { ++calls; return h.distance; };
  // Items 2 and 4 share the smallest distance, 1, and the earlier one wins.
  EXPECT_EQ(ListExtension::MinBy(hits, byDistance).id, 2);
  // The selector runs once per item, which matters when it is costly or has side effects.
  EXPECT_EQ(calls, 4);
  const std::vector<Hit>* none = nullptr;
  EXPECT_EQ(ListExtension::MinBy(none, byDistance).id, 0);
  EXPECT_EQ(ListExtension::MinBy(std::vector<Hit>{}, byDistance).id, 0);
  std::function<float(const Hit&)> noSel;
  // A missing selector is an error even when there is no item to apply it to. In the next check
  // the null source is handled first, so the default item comes back and nothing is thrown.
  EXPECT_EQ(NullParam([&] { ListExtension::MinBy(std::vector<Hit>{}, noSel); }), "selector");
  EXPECT_EQ(ListExtension::MinBy(none, noSel).id, 0);
  // Orders larger values first, so the smallest by this comparer is the greatest distance, 3, held
  // by item 1.
  auto reversed = [](float a, float b) { return a > b ? -1 : (a < b ? 1 : 0); };
  EXPECT_EQ(ListExtension::MinBy(hits, byDistance, reversed).id, 1);
  auto nan = std::numeric_limits<float>::quiet_NaN();
  // NaN sorts below ordinary numbers here. A bare less-than test would be false for NaN and keep
  // item 1.
  EXPECT_EQ(ListExtension::MinBy(std::vector<Hit>{{1, 2}, {2, nan}}, byDistance).id, 2);
}

TEST_F(CollectionsTest, DictionaryHelpers) {
  OrderedMap<std::string, int> d{{"a", 1}};
  // Despite the name, SetDefault overwrites an existing value: 1 becomes 5. ConvinceKey and
  // AddSafe leave a key that is already present alone, so the 7 and the 8 below have no effect on
  // it.
  DictionaryExtensions::SetDefault(d, "a", 5);
  EXPECT_EQ(d.at("a"), 5);
  DictionaryExtensions::ConvinceKey(d, "a", 7);
  DictionaryExtensions::AddSafe(d, "a", 8);
  EXPECT_EQ(d.at("a"), 5);
  DictionaryExtensions::ConvinceKey(d, "b", 7).insert_or_assign("c", 9);
  EXPECT_EQ(DictionaryExtensions::Get(d, "b", -1), 7);
  EXPECT_EQ(DictionaryExtensions::Get(d, "zz", -1), -1);
  // Reading with a fallback must not add the key.
  EXPECT_FALSE(d.contains("zz"));
  // Append replaces the value of an existing key and returns the pair. The entry keeps its place,
  // as it is still the first one in the next check.
  EXPECT_EQ(DictionaryExtensions::Append(d, "a", 2), (std::pair<std::string, int>{"a", 2}));
  EXPECT_EQ(d.at("a"), 2);
  EXPECT_EQ(DictionaryExtensions::FirstOrDefault(d), (std::pair<std::string, int>{"a", 2}));
  auto overSix = [](const std::pair<std::string, int>& p) { return p.second > 6; };
  EXPECT_EQ(DictionaryExtensions::FirstOrDefault(d, overSix).first, "b");
  const OrderedMap<std::string, int>* none = nullptr;
  EXPECT_EQ(NullParam([&] { DictionaryExtensions::FirstOrDefault(none); }), "source");
  EXPECT_EQ(DictionaryExtensions::FirstOrDefault(OrderedMap<std::string, int>{}), (std::pair<std::string, int>{}));

  std::set<int> s{1};
  // False reports that some item, here the 1, was already present. The rest are added all the
  // same, including the 3 that comes after the duplicate.
  EXPECT_FALSE(DictionaryExtensions::AddRange(s, Ints{2, 1, 3}));
  EXPECT_EQ(s, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(DictionaryExtensions::AddRange(s, Ints{4}));
}

TEST_F(CollectionsTest, SubStringKeyLookup) {
  OrderedMap<std::string, int> d{{"", 1}, {"FireBalls", 2}, {"ball", 3}};
  int v = -1;
  // A key matches when it occurs inside the looked-up text, ignoring case. "ball" is inside
  // "FireBall", while "FireBalls" is longer than the text. The empty key occurs in every string,
  // so it has to be passed over or it would win at once.
  EXPECT_TRUE(DictionaryExtensions::TryGetValueWithSubStringKey(d, "FireBall", v));
  EXPECT_EQ(v, 3);
  OrderedMap<std::string, int> onlyLonger{{"", 1}, {"FireBalls", 2}};
  EXPECT_FALSE(DictionaryExtensions::TryGetValueWithSubStringKey(onlyLonger, "FireBall", v));
  // A failed lookup resets the output to the default, so the 3 from the call before does not
  // linger.
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(DictionaryExtensions::TryGetValueWithSubStringKey(onlyLonger, "FireBalls", v));
  EXPECT_EQ(v, 2);
  EXPECT_TRUE(DictionaryExtensions::TryGetValueWithSubStringKey(d, "BIGBALL", v));
  EXPECT_EQ(v, 3);
}

TEST_F(CollectionsTest, RecognizableText) {
  OrderedMap<int, std::string> d{{1, "a"}, {2, "b"}};
  EXPECT_EQ(DictionaryExtensions::ToRecognizable(d), "{1=a,2=b}");
  EXPECT_EQ(DictionaryExtensions::ToRecognizable(OrderedMap<int, int>{}), "{}");
  OrderedMap<int, std::shared_ptr<int>> nulls{{1, nullptr}};
  // A null value leaves nothing after the equals sign.
  EXPECT_EQ(DictionaryExtensions::ToRecognizable(nulls), "{1=}");
}

TEST_F(CollectionsTest, MultiSetEquality) {
  MultiSetComparer<int> cmp;
  const Ints a{1, 2, 2};
  const Ints b{2, 1, 2};
  const Ints c{1, 1, 2};
  EXPECT_TRUE(cmp.Equals(a, b));
  // Both lists contain the values 1 and 2, so a plain set comparison would call them equal; the
  // number of copies decides.
  EXPECT_FALSE(cmp.Equals(a, c));
  EXPECT_FALSE(cmp.Equals(a, Ints{1, 2}));
  const Ints* none = nullptr;
  const Ints empty;
  // Null equals only null: an empty collection is not the same, on whichever side it stands.
  EXPECT_TRUE(cmp.Equals(none, none));
  EXPECT_FALSE(cmp.Equals(none, &empty));
  EXPECT_FALSE(cmp.Equals(&empty, none));
  EXPECT_EQ(cmp.GetHashCode(empty), 17);
  // Lists that compare equal need equal hashes, so the hash must not depend on the order of the
  // items.
  EXPECT_EQ(cmp.GetHashCode(a), cmp.GetHashCode(b));
  EXPECT_EQ(NullParam([&] { cmp.GetHashCode(none); }), "enumerable");

  MultiSetComparer<std::shared_ptr<int>> ptrs;
  auto x = std::make_shared<int>(1);
  const std::vector<std::shared_ptr<int>> oneNull{nullptr};
  // A null element still counts towards the hash: the result differs from the 17 of an empty list.
  EXPECT_EQ(ptrs.GetHashCode(oneNull), 59);
  EXPECT_TRUE(ptrs.Equals(std::vector<std::shared_ptr<int>>{x, nullptr}, std::vector<std::shared_ptr<int>>{nullptr, x}));
  // Nulls are counted like any other value, so one null against a second x is a difference.
  EXPECT_FALSE(ptrs.Equals(std::vector<std::shared_ptr<int>>{x, nullptr}, std::vector<std::shared_ptr<int>>{x, x}));

  // Equality and hash both work on the last digit. They have to agree, since values that compare
  // equal must not hash differently.
  class ModTen : public IEqualityComparer<int> {
   public:
    bool Equals(const int& p, const int& q) const override { return p % 10 == q % 10; }
    int32_t GetHashCode(const int& v) const override { return v % 10; }
  };
  MultiSetComparer<int> byLastDigit(std::make_shared<ModTen>());
  // The last digits are 1, 2 and 2, 1: the same values in another order.
  EXPECT_TRUE(byLastDigit.Equals(Ints{11, 2}, Ints{12, 1}));
}

TEST_F(CollectionsTest, PairText) {
  // A null part is written as empty text, leaving the separator in place.
  EXPECT_EQ((Pair<int, std::shared_ptr<std::string>>(3, nullptr)).ToString(), "Pair(3, )");
  EXPECT_EQ((Pair<std::string, double>("k", 0.5)).ToString(), "Pair(k, 0.5)");
  FancyKeyValuePair<int, std::string> kv;
  // A pair made without arguments starts with default values, and its fields can be assigned
  // later.
  EXPECT_EQ(kv.Key, 0);
  kv.Value = "v";
  EXPECT_EQ(kv.Value, "v");
}

}  // namespace
