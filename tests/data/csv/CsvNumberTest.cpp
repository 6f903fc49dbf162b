/*
 * Runs tables of texts through the CsvNumber parsers and checks both the returned success and the
 * output value. The scalar parsers accept a narrow set of styles, while the ParseAny functions for
 * array elements also take trailing signs, parentheses and a currency sign.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "data/csv/CsvNumber.h"

namespace {
template <typename T>
struct NumberCase {
  const char* text;
  std::optional<T> value;  // nothing: the text must not parse
};

TEST(CsvNumberTest, ScalarIntegersAllowBlanksAndALeadingSignOnly) {
  const NumberCase<int32_t> cases[] = {
      {"7", 7},    {" 7 ", 7},  {"\t-12", -12}, {"+5", 5},          {"2147483647", 2147483647},
      {"1.0", {}}, {"", {}},    {"1,000", {}},  {"2147483648", {}}, {"5-", {}},
      {"(5)", {}}, {"1e2", {}}, {"- 5", {}},    {"x", {}},          {"+-1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The start value stands in for "untouched": a failed parse must leave the output as it was,
    // so the expected value falls back to -99.
    int32_t v = -99;
    EXPECT_EQ(CsvNumber::ParseInt(c.text, v), c.value.has_value());
    EXPECT_EQ(v, c.value.value_or(-99));
  }
}

TEST(CsvNumberTest, ScalarRealsAllowPointExponentAndGroupSeparators) {
  // Unlike the scalar integers, reals accept group separators, but not a leading one. A text too
  // large for a double, such as 1e999, fails instead of becoming infinity.
  const NumberCase<double> cases[] = {
      {"1.5", 1.5},     {" -2.25 ", -2.25}, {"1e3", 1000}, {"1,234.5", 1234.5}, {".5", 0.5}, {"5.", 5},
      {"+3", 3},        {"1E-2", 0.01},     {"", {}},      {"1.2.3", {}},       {"5-", {}},  {"(5)", {}},
      {"Infinity", {}}, {"nan", {}},        {"1e999", {}}, {",5", {}},          {"1e", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double v = -99;
    EXPECT_EQ(CsvNumber::ParseDouble(c.text, v), c.value.has_value());
    EXPECT_EQ(v, c.value.value_or(-99));
  }
}

TEST(CsvNumberTest, FloatsAreReadAtSinglePrecision) {
  float f = 0;
  ASSERT_TRUE(CsvNumber::ParseFloat("1.09", f));
  EXPECT_EQ(f, 1.09f);
  // Widening shows the single precision error, which would be absent if the value had kept double
  // precision. 1e39 lies above the largest float, about 3.4e38, and must fail.
  EXPECT_EQ(static_cast<double>(f), 1.090000033378601);
  EXPECT_FALSE(CsvNumber::ParseFloat("1e39", f));
}

TEST(CsvNumberTest, ArrayElementsAllowEveryNumberStyle) {
  // An integer may be written with a point or exponent as long as its value is whole, so 1.0
  // parses and 1.5 does not. The currency sign literal is split before the 4 because the hex
  // escape would otherwise take that digit in.
  const NumberCase<int32_t> ints[] = {
      {"1.0", 1},
      {"5-", -5},
      {"(5)", -5},
      {"1,000", 1000},
      {"1e2", 100},
      {" 3 ", 3},
      {"\xC2\xA4"
       "4",
       4},
      {"1.5", {}},
      {"x", {}},
      {"", {}},
      {"3000000000", {}},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(c.text);
    int32_t v = -99;
    EXPECT_EQ(CsvNumber::ParseAnyInt(c.text, v), c.value.has_value());
    EXPECT_EQ(v, c.value.value_or(-99));
  }
  double d = 0;
  ASSERT_TRUE(CsvNumber::ParseAnyDouble("(1.5)", d));
  EXPECT_EQ(d, -1.5);
  float f = 0;
  ASSERT_TRUE(CsvNumber::ParseAnyFloat("2.5+", f));
  EXPECT_EQ(f, 2.5f);
}
}  // namespace
