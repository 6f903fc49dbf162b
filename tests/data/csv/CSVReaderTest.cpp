/*
 * Checks CSVReader in two ways: Read on whole tables, and SplitLines and SplitCells against
 * std::regex running the reader's own patterns. ByRegex is the reference, and fixed and generated
 * short texts must give equal pieces on both sides. Very long lines are checked by size and
 * content instead of through ByRegex.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>
#include <variant>

#include "data/DataTestSupport.h"
#include "data/csv/CSVReader.h"

namespace {
class CSVReaderTest : public DataTest {};

TEST_F(CSVReaderTest, RowsBecomeDictionariesOfNumbersAndTexts) {
  // A quoted comma stays inside its cell, a backslash is removed from the text, and a value that
  // is no number, such as abc under rate, stays a string.
  assets_.WriteTable("Simple", "name,count,rate,note\r\nalpha,3,1.5,\"x, y\"\n,9,9,skipped\rbeta,-2,abc,back\\slash\n");
  const auto rows = CSVReader::Read("Simple");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<std::string>(rows[0].Get("name")), "alpha");
  EXPECT_EQ(std::get<int32_t>(rows[0].Get("count")), 3);
  EXPECT_EQ(std::get<float>(rows[0].Get("rate")), 1.5f);
  EXPECT_EQ(std::get<std::string>(rows[0].Get("note")), "x, y");
  EXPECT_EQ(std::get<int32_t>(rows[1].Get("count")), -2);
  EXPECT_EQ(std::get<std::string>(rows[1].Get("rate")), "abc");
  EXPECT_EQ(std::get<std::string>(rows[1].Get("note")), "backslash");
}

TEST_F(CSVReaderTest, FewerThanTwoLinesGiveNoRows) {
  assets_.WriteTable("HeaderOnly", "a,b");
  EXPECT_TRUE(CSVReader::Read("HeaderOnly").empty());
  EXPECT_TRUE(CSVReader::Read("Missing").empty());
}

// The splits as the reader's two patterns define them, through std::regex (short texts only).
std::vector<std::string> ByRegex(const std::string& text, std::string_view pattern) {
  // The length is passed along because a string_view need not end in a null character.
  const std::regex re(pattern.data(), pattern.size());
  std::vector<std::string> out;
  auto begin = text.cbegin();
  std::smatch m;
  // The pattern must consume at least one character per match, otherwise begin would stop moving
  // and the loop would not end.
  while (std::regex_search(begin, text.cend(), m, re)) {
    out.emplace_back(begin, m[0].first);
    begin = m[0].second;
  }
  // The rest is added even when empty, so n separators give n + 1 pieces and an empty text gives
  // one empty piece.
  out.emplace_back(begin, text.cend());
  return out;
}

TEST_F(CSVReaderTest, SplitsAgreeWithTheWrittenPatterns) {
  const std::vector<std::string> fixed = {
      "",        ",",          "a,b",           "\"a,b\",c",  "\"a\"\"b\",c", "a,\"b", "a\",b,c",
      "\r\n\r", "\n\r\n",     "a\r\rb\n\nc", ",,\",,\",", "\"\"\"",        "x\n\"y,z\"\r\nw",
  };
  // Short texts from the characters that matter, the same ones on every run.
  std::mt19937 random(20240305);
  // A plain array without a terminating null, so sizeof is exactly the number of characters to
  // pick from.
  const char alphabet[] = {'a', ',', '"', '\r', '\n', ' '};
  std::vector<std::string> texts = fixed;
  for (int n = 0; n < 2000; ++n) {
    std::string t(random() % 12, ' ');
    for (char& c : t) c = alphabet[random() % sizeof alphabet];
    texts.push_back(t);
  }
  for (const auto& t : texts) {
    SCOPED_TRACE(testing::PrintToString(t));
    EXPECT_EQ(CSVReader::SplitLines(t), ByRegex(t, CSVReader::LINE_SPLIT_RE));
    EXPECT_EQ(CSVReader::SplitCells(t), ByRegex(t, CSVReader::SPLIT_RE));
  }
}

TEST_F(CSVReaderTest, LinesOfHundredsOfKilobytesAreRead) {
  // The 200,000 commas sit inside quotes and must come back as one cell with the quotes removed.
  // The second line has 50,000 cells under a header of two, and must still give a row.
  const std::string quoted = "\"" + std::string(200'000, ',') + "\"";
  std::string wide;
  for (int i = 0; i < 50'000; ++i) wide += i ? ",c" : "c";
  assets_.WriteTable("Long", "a,b\nfirst," + quoted + "\n" + wide + "\n");
  const auto rows = CSVReader::Read("Long");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(std::get<std::string>(rows[0].Get("b")).size(), 200'000u);
  EXPECT_EQ(std::get<std::string>(rows[1].Get("a")), "c");
  EXPECT_EQ(CSVReader::SplitCells(wide).size(), 50'000u);
}
}  // namespace
