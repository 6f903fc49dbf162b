/*
 * Checks that the table dictionary keeps insertion order, replaces values in place and does not
 * move entries as it grows. Reading a missing key must not insert it, while GetOrAdd does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/csv/TableMap.h"

namespace {
class TableMapTest : public DataTest {};

std::vector<std::string> Keys(const TableMap<std::string, int>& m) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

TEST_F(TableMapTest, WalksInInsertionOrderAndReplacesInPlace) {
  TableMap<std::string, int> m("Numbers");
  m.Set("z", 1);
  m.Set("a", 2);
  m.Set("m", 3);
  m.Set("a", 20);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(m.Get("a"), 20);
  EXPECT_EQ(m.size(), 3u);
}

TEST_F(TableMapTest, ReferencesStayValidWhileEntriesAreAdded) {
  TableMap<int, std::string> m;
  const std::string& first = m.Set(1, "one");
  // Contiguous storage would reallocate during this many inserts, so an unchanged address shows
  // that entries stay where they are.
  for (int i = 2; i < 2000; ++i) m.Set(i, std::to_string(i));
  EXPECT_EQ(&first, m.Find(1));
  EXPECT_EQ(first, "one");
}

TEST_F(TableMapTest, GetLogsAMissingKeyAndInsertsNothing) {
  TableMap<std::string, int> m("Numbers");
  m.Set("a", 1);
  // A missing key yields a default value, 0 for int, along with a log line.
  EXPECT_EQ(m.Get("b"), 0);
  EXPECT_FALSE(m.Contains("b"));
  EXPECT_EQ(m.Find("b"), nullptr);
  EXPECT_EQ(m.size(), 1u);
  EXPECT_TRUE(Logged("Numbers 테이블에 키 b가 없습니다.")) << CapturedText();
  EXPECT_EQ(m.GetOrAdd("c"), 0);
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"a", "c"}));
}
}  // namespace
