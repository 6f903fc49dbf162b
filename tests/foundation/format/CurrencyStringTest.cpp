/*
 * Checks the conversion of numbers to short display texts and back: amounts with unit letters,
 * grouped floats and integers, and the decimal digit helper. The tests are tables of inputs and
 * expected texts, with a trace that names the failing row. Many rows sit on a rounding or range
 * edge, where a small change in the order of steps would show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/log/Debug.h"
#include "foundation/format/DecimalText.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/format/FloatToString.h"
#include "foundation/format/ThousandCommaText.h"

namespace {

using CurrencyType = ExtensionMethods::CurrencyType;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ShownCase {
  double amount;
  const char* shown;
};

// Below 1000 the fraction is cut off; from 1000 on the amount is divided by 1000 per unit and
// shown with two decimals, or none when both are zero. -0.99 shows "0" without a sign, and both
// infinities show the same text.
TEST(CurrencyString, AmountsShowInTheBigNumberForm) {
  // Rounding runs twice. 123454950 first becomes 123455000 at seven digits, then 123.455 gives
  // 123.46; a single rounding of 123.45495 would give 123.45. The unit is chosen between the two,
  // so 999995 is 999.995a and ends as 1000a, not 1b.
  const ShownCase cases[] = {
      {0, "0"},
      {0.7, "0"},
      {0.99, "0"},
      {-0.99, "0"},
      {-1, "-1"},
      {7.9, "7"},
      {999.99, "999"},
      {999.9999, "999"},
      // Seven significant digits first: the carry moves the amount into the next unit.
      {999.99996, "1a"},
      {999.99995, "1a"},
      {1000, "1a"},
      {1100, "1.10a"},
      {1120, "1.12a"},
      // Two decimals, halves away from zero, on the decimal digits rather than the double
      // (1.005 and 12.345 are stored just below their halves).
      {1125, "1.13a"},
      {1145, "1.15a"},
      {1005, "1.01a"},
      {12345, "12.35a"},
      {1234, "1.23a"},
      {1500, "1.50a"},
      {12000, "12a"},
      {12500, "12.50a"},
      {-1234, "-1.23a"},
      {99999.5, "100a"},
      // The two-decimal rounding reaches 1000 after the unit was chosen.
      {999995, "1000a"},
      {999999, "1000a"},
      {1000000, "1b"},
      {9999995, "10b"},
      {123454950, "123.46b"},
      {1e15, "1e"},
      {4.5e20, "450f"},
      {1e78, "1z"},
      {2.5e80, "250z"},
      {1e81, "1aa"},
      {1e159, "1ba"},
      {1e303, "1cw"},
      {1e306, "1cx"},
      {1.7e308, "170cx"},
      {std::numeric_limits<double>::max(), "179.77cx"},
      {kInf, "Infinity"},
      {-kInf, "Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(c.amount), c.shown);
  }
}

TEST(DecimalText, RoundsHalvesAwayFromZeroOnTheExactBinaryValue) {
  // The digits drop trailing zeros and stand after an implied "0.", scaled by 10 to the power of
  // intDigits: "123" with -3 is 0.000123, and "1" with 4 is 1000.
  const struct {
    double value;
    int significant;
    const char* digits;
    int intDigits;
  } cases[] = {
      {1234567.5, 7, "1234568", 7},  // an exact half goes up
      {1234566.5, 7, "1234567", 7},  // also when the kept digit is even
      {1.0000015, 7, "1000001", 1},  // prints as ...5000 at 17 digits but lies below the half
      {1000.0005, 7, "1", 4},
      {999.99996, 7, "1", 4},        // the carry adds an integer digit
      {0.000123456789, 3, "123", -3},
      {1.7e308, 7, "17", 309},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const DecimalText d = DecimalText::FromDouble(c.value, c.significant);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.intDigits, c.intDigits);
  }
  EXPECT_EQ(DecimalText::FromDouble(1.125, 7).ToFixed(2), "1.13");
  // ToFixed rounds the digits already kept, and its carry can lengthen the integer part.
  EXPECT_EQ(DecimalText::FromDouble(999.995, 7).ToFixed(2), "1000.00");
  EXPECT_EQ(DecimalText::FromDouble(0.004, 7).ToFixed(2), "0.00");
  EXPECT_EQ(DecimalText::FromDouble(0.005, 7).ToFixed(2), "0.01");
  EXPECT_EQ(DecimalText::FromDouble(1234567.891, 10).ToFixed(1, true), "1,234,567.9");
}

TEST(CurrencyString, NaNLogsAWarningAndShowsZero) {
  // Earlier captures would spoil the exact count of one warning; echo is off because that warning
  // is expected.
  engine::Debug::ClearCapture();
  engine::Debug::SetEcho(false);
  EXPECT_EQ(ExtensionMethods::ToCurrencyString(std::nan("")), "0");
  engine::Debug::SetEcho(true);
  ASSERT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(engine::Debug::CapturedContains("Failed - ToCurrencyString(NaN)"));
}

TEST(CurrencyString, SIUnitsStopAtZ) {
  const ShownCase cases[] = {{999, "999"}, {1500, "1.50K"}, {2.5e6, "2.50M"}, {1e21, "1Z"}, {1.5e24, "1500Z"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(c.amount, CurrencyType::SI), c.shown);
  }
}

TEST(CurrencyString, UnitTablesCoverTheDoubleRange) {
  // An index is the power of 1000: one empty entry, 26 single letters, then aa..az, ba..bz and
  // ca..cx make 1 + 26 + 26 + 26 + 24 = 103. The last stands for 1e306; a further one, 1e309,
  // would exceed the double range.
  ASSERT_EQ(ExtensionMethods::CurrencyUnits.size(), 103u);
  EXPECT_EQ(ExtensionMethods::CurrencyUnits[0], "");
  EXPECT_EQ(ExtensionMethods::CurrencyUnits[26], "z");
  EXPECT_EQ(ExtensionMethods::CurrencyUnits[27], "aa");
  EXPECT_EQ(ExtensionMethods::CurrencyUnits[53], "ba");
  EXPECT_EQ(ExtensionMethods::CurrencyUnits[79], "ca");
  EXPECT_EQ(ExtensionMethods::CurrencyUnits[102], "cx");
  EXPECT_EQ(ExtensionMethods::SI.back(), "Z");
}

TEST(CurrencyString, ReadsDisplayFormsAndPlainNumbersBack) {
  // The number is scaled by 1000 per unit step, so 2.25b is 2.25e6; 999cx is 9.99e308, too large
  // for a double, and gives infinity instead of an error. Plain numbers may have commas, an
  // exponent and outer spaces.
  struct Case {
    const char* text;
    CurrencyType type;
    double value;
  } cases[] = {
      {"1.5a", CurrencyType::Default, 1500},
      {"2.25b", CurrencyType::Default, 2.25e6},
      {"-1.23a", CurrencyType::Default, -1230},
      {"1.5aa", CurrencyType::Default, 1.5e81},
      {"170cx", CurrencyType::Default, 1.7e308},
      {"999cx", CurrencyType::Default, kInf},
      {"3K", CurrencyType::SI, 3000},
      {"12", CurrencyType::Default, 12},
      {" 1,234.5 ", CurrencyType::Default, 1234.5},
      {"-2e3", CurrencyType::Default, -2000},
      {".5", CurrencyType::Default, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExtensionMethods::ToCurrencyDouble(c.text, c.type), c.value);
  }
}

TEST(CurrencyString, UnreadableTextsThrow) {
  // A unit must belong to the table of the given type, hence K fails for Default and a for SI. A
  // space between number and unit also fails.
  const struct {
    const char* text;
    CurrencyType type;
  } cases[] = {{"1.5K", CurrencyType::Default}, {"1.5a", CurrencyType::SI}, {"", CurrencyType::Default},
               {"abc", CurrencyType::Default}, {"1.5zz", CurrencyType::Default}, {"x1a", CurrencyType::Default},
               {"1.5 a", CurrencyType::Default}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A try block instead of EXPECT_THROW lets the message be checked; an exception of an
    // unrelated type escapes and fails the test.
    try {
      ExtensionMethods::ToCurrencyDouble(c.text, c.type);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Failed currency string");
    }
  }
}

TEST(FloatTexts, WholeValuesKeepTheirDefaultFormOthersAreGrouped) {
  // Halves go away from zero: 2.5 gives 3 for N0 and 0.25 gives 0.3 for N1. Whole values get no
  // commas, and 1e7 already takes the exponent form.
  struct Case {
    float value;
    const char* n0;
    const char* n1;
    const char* n2;
  } cases[] = {
      {0.0f, "0", "0", "0"},
      {1234.0f, "1234", "1234", "1234"},
      {1234567.0f, "1234567", "1234567", "1234567"},
      {16777216.0f, "1.677722E+07", "1.677722E+07", "1.677722E+07"},
      {1e7f, "1E+07", "1E+07", "1E+07"},
      {1234.5f, "1,235", "1,234.5", "1,234.50"},
      {1234.6f, "1,235", "1,234.6", "1,234.60"},
      {-1234.5f, "-1,235", "-1,234.5", "-1,235"},
      {2.05f, "2", "2.1", "2"},
      {2.5f, "3", "2.5", "2.50"},
      {2.1f, "2", "2.1", "2"},
      {1.125f, "1", "1.1", "1.13"},
      {0.25f, "0", "0.3", "0.25"},
      {-0.4f, "0", "-0.4", "0"},
      {1234567.5f, "1,234,568", "1,234,568.0", "1,234,568.00"},
      {std::numeric_limits<float>::infinity(), "Infinity", "Infinity", "Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FloatToString::GetN0(c.value), c.n0);
    EXPECT_EQ(FloatToString::GetN1(c.value), c.n1);
    EXPECT_EQ(FloatToString::GetN2(c.value), c.n2);
  }
}

TEST(FloatTexts, ThousandCommas) {
  // INT_MIN is the edge: its positive counterpart does not fit in an int, so plain negation before
  // grouping would overflow.
  const struct {
    int value;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"},
               {-1234, "-1,234"}, {INT_MIN, "-2,147,483,648"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ThousandCommaText::GetThousandComma(c.value), c.text);
  }
}

}  // namespace
