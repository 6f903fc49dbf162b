// Stored and configured JSON is walked only to a bounded depth.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/time/DateTime.h"

using namespace engine::json_bounds;
using nlohmann::json;

namespace {

// Nested(2) gives [[1]], so the depth of the text equals `levels`.
std::string Nested(int levels, const std::string& inside = "1") {
  return std::string(static_cast<size_t>(levels), '[') + inside + std::string(static_cast<size_t>(levels), ']');
}

// A value of `levels` arrays, built without recursion.
json NestedValue(int levels) {
  json v = 1;
  for (int i = 0; i < levels; ++i) {
    json outer = json::array();
    // Moving avoids copying the whole nested value on every round, which would be far too slow at
    // 200,000 levels.
    outer.push_back(std::move(v));
    v = std::move(outer);
  }
  return v;
}

}  // namespace

// Depth is the number of brackets open at once, and the limit itself is still allowed. One object
// around a list at the limit goes past it, while two neighbours one below the limit fit inside one
// list. The 500 stray closers must not offset the openers after them, or text that is too deep
// would pass.
TEST(JsonBoundsTest, TextDepthCountsOnlyBracketsOutsideStrings) {
  struct Case {
    const char* name;
    std::string text;
    bool deeper;
  } cases[] = {
      {"at the limit", Nested(kMaxJsonDepth), false},
      {"one past the limit", Nested(kMaxJsonDepth + 1), true},
      {"objects count like lists", "{\"a\":" + Nested(kMaxJsonDepth) + "}", true},
      {"siblings do not add up", "[" + Nested(kMaxJsonDepth - 1) + "," + Nested(kMaxJsonDepth - 1) + "]", false},
      {"brackets inside a string", "{\"t\":\"" + std::string(1000, '[') + "\"}", false},
      {"escaped quote keeps the string open", "{\"t\":\"\\\"" + std::string(1000, '{') + "\"}", false},
      {"escaped backslash ends before the quote", "[\"\\\\\"," + Nested(kMaxJsonDepth) + "]", true},
      {"stray closers do not go below zero", std::string(500, ']') + Nested(kMaxJsonDepth + 1), true},
      {"a hundred thousand levels", Nested(100'000), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextNestsDeeper(c.text), c.deeper);
  }
}

TEST(JsonBoundsTest, ValueDepthAndPreviewNeverWalkPastTheLimit) {
  EXPECT_FALSE(NestsDeeper(NestedValue(kMaxJsonDepth)));
  EXPECT_TRUE(NestsDeeper(NestedValue(kMaxJsonDepth + 1)));
  EXPECT_FALSE(NestsDeeper(json{{"a", 1}, {"b", json::array({1, 2})}}));

  // Deep enough that a reader or printer recursing once per level could exhaust the stack.
  const json deep = NestedValue(200'000);
  EXPECT_TRUE(NestsDeeper(deep));
  EXPECT_EQ(Preview(deep), "(array nested too deep to show)");
  EXPECT_EQ(Preview(json{{"Ticks", 5}}), "{\"Ticks\":5}");
  // The limit of 20 counts the opening quote: one quote and 19 letters, then the dots.
  const std::string cut = Preview(json(std::string(500, 'x')), 20);
  EXPECT_EQ(cut, "\"" + std::string(19, 'x') + "...");
}

TEST(JsonBoundsTest, DateReaderNamesADeepValueWithoutPrintingIt) {
  std::string error;
  EXPECT_FALSE(engine::DateTime::FromJson(NestedValue(200'000), &error));
  EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
  // The deep value now sits inside an otherwise ordinary object, so the check must cover the field
  // as well.
  EXPECT_FALSE(engine::DateTime::FromJson(json{{"Ticks", 1}, {"Kind", NestedValue(200'000)}}, &error));
  // Printed in full, the nested value would take 400,001 characters.
  EXPECT_LT(error.size(), 200u);
}
