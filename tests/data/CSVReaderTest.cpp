/*
 * Writes small tables into a temporary assets folder and checks what CSVReader::Read makes of
 * them: typed values looked up by header cell, or no rows at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "DataTestSupport.h"
#include "data/csv/CSVReader.h"

namespace {
class CSVReaderTest : public DataTest {};

TEST_F(CSVReaderTest, RowsBecomeDictionariesOfNumbersAndTexts) {
  // The header ends in \r\n and the data lines in \n, \r and \n, so three kinds of line end are
  // covered. The line with an empty first cell is dropped, which leaves two rows.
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
}  // namespace
