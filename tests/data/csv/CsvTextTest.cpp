/*
 * Pins down the text helpers beneath the CSV parser, each as a plain function from input to
 * output. Raw text is first split into lines, a line into cells, a header name into a property
 * name, and backticks in a cell into commas. The tables of cases are the reference for the
 * irregular inputs, since table data may depend on those exact results.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/csv/CsvText.h"

namespace {
using Cells = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Cells cells;
};

TEST(CsvTextTest, CellSplittingFollowsTheQuoteRules) {
  // Quoted cells have their own rules. An empty pair of quotes gives no cell, so a,"",b has two. A
  // comma just before the closing quote is dropped, and text after a closing quote starts a new
  // cell that keeps its commas, as in "c,d".
  const SplitCase cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,c", {"a", "", "c"}},
      {"a,b,", {"a", "b", ""}},
      {R"(a,"b,c",d)", {"a", "b,c", "d"}},
      {R"("a,b")", {"a,b"}},
      {R"("a","b")", {"a", "b"}},
      {R"("a",,"b")", {"a", "", "b"}},
      {R"("a",,,"b")", {"a", "", "", "b"}},
      {R"("a",x,"b")", {"a", "x", "b"}},
      {R"("a",)", {"a", ""}},
      {R"(x,"a")", {"x", "a"}},
      {R"(,"a")", {"", "a"}},
      {R"(x,,"a")", {"x", "", "a"}},
      {R"(,,"a")", {"", "a"}},
      {R"(a,"",b)", {"a", "b"}},
      {R"(a,"x,",b)", {"a", "x", "b"}},
      {R"(a,"b"c,d)", {"a", "b", "c,d"}},
      {R"("")", {}},
      {"a", {"a"}},
      {",", {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto cells = CsvText::ConvertLineToColumns(c.line);
    ASSERT_TRUE(cells.has_value());
    EXPECT_EQ(*cells, c.cells);
  }
}

TEST(CsvTextTest, EmptyLineGivesNoCellListAndAnExplicitSeparatorSplitsPlainly) {
  EXPECT_FALSE(CsvText::ConvertLineToColumns("").has_value());
  // With a separator passed in, quotes are ordinary characters, so the quoted part is cut at its
  // semicolon.
  EXPECT_EQ(*CsvText::ConvertLineToColumns(R"(a;"b;c")", ';'), (Cells{"a", "\"b", "c\""}));
}

TEST(CsvTextTest, SnakeCaseBecomesPascalCase) {
  // Only the start and the letter after an underscore are raised. Existing capitals stay, and a
  // bar does not begin a new word.
  const std::pair<const char*, const char*> cases[] = {
      {"id", "Id"},
      {"lv_up_inc_value", "LvUpIncValue"},
      {"c_param1", "CParam1"},
      {"b_pos1_r", "BPos1R"},
      {"pentagon_o", "PentagonO"},
      {"a__b", "AB"},
      {"LvUpIncValue", "LvUpIncValue"},
      {"", ""},
      {"c_e_desc", "CEDesc"},
      {"rnage_size", "RnageSize"},
      {"cool_dealy", "CoolDealy"},
      {"red|Blue", "Red|Blue"},
      {"_x_", "X"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(CsvText::ConvertSnakeToPascal(in), out);
  }
}

TEST(CsvTextTest, LinesSplitOnEveryKindOfLineBreakKeepingEmptyLines) {
  EXPECT_EQ(CsvText::PolishAndTrimText("a\r\nb\rc\nd"), (Cells{"a", "b", "c", "d"}));
  EXPECT_EQ(CsvText::PolishAndTrimText("a\n"), (Cells{"a", ""}));
  EXPECT_EQ(CsvText::PolishAndTrimText("a\n\r\nb"), (Cells{"a", "", "b"}));
  EXPECT_EQ(CsvText::PolishAndTrimText("no break"), (Cells{"no break"}));
  // A carriage return directly before a line feed counts with it as one break. This text therefore
  // has two breaks and three empty lines.
  EXPECT_EQ(CsvText::PolishAndTrimText("\r\r\n"), (Cells{"", "", ""}));
}

TEST(CsvTextTest, BacktickStandsForAComma) {
  EXPECT_EQ(CsvText::ReplaceCommaReplacement("one`two``three"), "one,two,,three");
  EXPECT_EQ(CsvText::ReplaceCommaReplacement("#plain"), "#plain");
}
}  // namespace
