/*
 * Runs inline CSV text through the parser and checks both the records that come out and the
 * warnings logged on the way. The helpers write the text as the table "Sample", parse it into
 * SampleRow and hand back the dictionary or the row with key "k". Log capture comes from the
 * DataTest fixture and adds up over a whole test, so expected warning counts cover every parse
 * made before them. The later tests turn from cell conversion to whole tables: duplicate keys,
 * line numbers, odd headers, missing resources and the list reader.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/csv/CsvColumn.h"
#include "data/csv/CsvParser.h"
#include "data/tables/TableEnums.h"

namespace {
// A record with one property of every value type the loader converts.
struct SampleRow {
  std::string Id;
  std::string Text;
  int32_t Int = 0;
  float Float = 0;
  double Double = 0;
  bool Bool = false;
  MoveType Move{};
  Attr Color = Attr::Green;  // a non-zero constructor default, to see it kept
  std::vector<int32_t> Ints;
  std::vector<float> Floats;
  std::vector<double> Doubles;
  std::vector<std::string> Texts;
  std::vector<Attr> Colors;
  std::vector<AtkUpgradeType> Upgrades;

  // The parser matches header cells to these names after turning snake_case into PascalCase, so a
  // header "ints" fills Ints. The title "SampleRow" is the table name that shows up in the
  // expected warnings. The list is built once, on the first call.
  static const CsvColumns<SampleRow>& Columns() {
    static const CsvColumns<SampleRow> columns{
        "SampleRow",
        {CSV_COLUMN(SampleRow, Id), CSV_COLUMN(SampleRow, Text), CSV_COLUMN(SampleRow, Int),
         CSV_COLUMN(SampleRow, Float), CSV_COLUMN(SampleRow, Double), CSV_COLUMN(SampleRow, Bool),
         CSV_COLUMN(SampleRow, Move), CSV_COLUMN(SampleRow, Color), CSV_COLUMN(SampleRow, Ints),
         CSV_COLUMN(SampleRow, Floats), CSV_COLUMN(SampleRow, Doubles), CSV_COLUMN(SampleRow, Texts),
         CSV_COLUMN(SampleRow, Colors), CSV_COLUMN(SampleRow, Upgrades)}};
    return columns;
  }
};

class CsvParserTest : public DataTest {
 protected:
  // Reads inline text as the single-row table "Sample".
  TableMap<std::string, SampleRow> Single(const std::string& text) {
    // Tests call this several times under the same name and expect the newest text each time, so a
    // write has to replace the earlier table and the parser must read it again.
    assets_.WriteTable("Sample", text);
    return CsvParser::Ins()->ParseToDict<SampleRow>("DataTables/Sample");
  }
  // Reads one row under the given header; the key is "k".
  SampleRow Row(const std::string& header, const std::string& row) {
    auto dict = Single(header + "\n" + row + "\n");
    const SampleRow* r = dict.Find("k");
    // A fatal ASSERT needs a function returning void, so a missing row is recorded as a failure
    // here and a default row lets the caller go on. The row is returned by value because the
    // dictionary dies with this call.
    EXPECT_NE(r, nullptr) << CapturedText();
    return r ? *r : SampleRow{};
  }
};

TEST_F(CsvParserTest, TextCellsTurnBackticksIntoCommasAndKeepHashes) {
  // The texts cell splits at its bars into "#a", "b`c" and "#". Each element loses one leading
  // hash, so the last becomes an empty string, while the scalar cell "#tag" below keeps its hash.
  const auto r = Row("id,text,texts", "k,one`two,#a|b`c|#");
  EXPECT_EQ(r.Text, "one,two");
  EXPECT_EQ(r.Texts, (std::vector<std::string>{"a", "b,c", ""}));
  EXPECT_EQ(Row("id,text", "k,#tag").Text, "#tag");
  EXPECT_EQ(Warnings(), 0) << CapturedText();
}

TEST_F(CsvParserTest, IntegerArrayCells) {
  struct Case {
    const char* cell;
    std::vector<int32_t> ints;
  };
  // Elements are read more loosely than a scalar: "1.0" gives 1, and brackets or a trailing minus
  // make a number negative, so "(4)|5-" is -4 and -5. An empty cell is one element of 0, not an
  // empty list.
  const Case cases[] = {
      {"1|2|x", {1, 2, 0}}, {"1.0|2", {1, 2}}, {"\"1,2,3\"", {1, 2, 3}},
      {"#5|#6", {5, 6}},    {"", {0}},         {"(4)|5-", {-4, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(Row("id,ints", std::string("k,") + c.cell).Ints, c.ints);
  }
  // The "x" above became 0 without a warning; a scalar integer that does not parse does warn.
  EXPECT_EQ(Warnings(), 0) << CapturedText();
}

TEST_F(CsvParserTest, RealArraysSplitOnCommasInsideQuotes) {
  const auto r = Row("id,floats,doubles,texts", "k,\"0.5,-1\",2.25|x,\"a,b\"");
  // The quotes keep "0.5,-1" together as one cell, and its comma then separates the elements. In
  // the doubles cell the bar does that job, and "x" turns into 0.
  EXPECT_EQ(r.Floats, (std::vector<float>{0.5f, -1.0f}));
  EXPECT_EQ(r.Doubles, (std::vector<double>{2.25, 0}));
  EXPECT_EQ(r.Texts, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Row("id,texts", "k,").Texts, (std::vector<std::string>{""}));
}

TEST_F(CsvParserTest, ScalarNumbersWarnAndKeepTheirDefaultWhenTheyDoNotParse) {
  auto r = Row("id,int,float,double", "k, 7 ,1.5,2e3");
  EXPECT_EQ(r.Int, 7);
  EXPECT_EQ(r.Float, 1.5f);
  EXPECT_EQ(r.Double, 2000);
  EXPECT_EQ(Warnings(), 0);

  // A scalar integer refuses "1.0" although an integer array accepts it. Both fields read 0
  // because this is a new record, not because the 7 and 2000 from the first row were reset. The
  // two warnings are one for each bad cell.
  r = Row("id,int,double", "k,1.0,abc");
  EXPECT_EQ(r.Int, 0);
  EXPECT_EQ(r.Double, 0);
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디:k 에서 Int를 int타입으로 파싱할 수 없음")) << CapturedText();
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디:k 에서 Double를 double타입으로 파싱할 수 없음")) << CapturedText();
}

TEST_F(CsvParserTest, BooleansAreTrueOnlyForTheWordTrue) {
  // Case does not matter but blanks do: " true" is false, whereas the integer cell " 7 " is
  // accepted. Other words mean false and do not warn.
  const std::pair<const char*, bool> cases[] = {{"TRUE", true}, {"true", true}, {"True", true},
                                                {"1", false},   {"yes", false}, {" true", false}};
  for (const auto& [cell, value] : cases) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(Row("id,bool", std::string("k,") + cell).Bool, value);
  }
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(CsvParserTest, EnumCellsParseFromSnakeCase) {
  struct Case {
    const char* cell;
    MoveType move;
  };
  // An empty cell means None, a number is taken as the member's value, and a name already in
  // PascalCase passes through unchanged.
  const Case cases[] = {{"homing_beam", MoveType::HomingBeam},
                        {"none", MoveType::None},
                        {"", MoveType::None},
                        {"3", MoveType::Beam},
                        {"Curve", MoveType::Curve}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(Row("id,move", std::string("k,") + c.cell).Move, c.move);
  }
  EXPECT_EQ(Warnings(), 0) << CapturedText();
}

TEST_F(CsvParserTest, EnumMembersCombineWithBarOnlyWhenTheLaterOnesArePascalCase) {
  // The case conversion treats the whole cell as one word, so only its first letter is raised:
  // "red|Blue" becomes "Red|Blue" and both names match, while "red|blue" becomes "Red|blue" and
  // the second one does not.
  EXPECT_EQ(Row("id,color", "k,red|Blue").Color, static_cast<Attr>(1 | 3));
  EXPECT_EQ(Warnings(), 0);
  EXPECT_EQ(Row("id,color", "k,red|blue").Color, Attr::Green);  // constructor default kept
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디:k 에서 red|blue를 Attr타입으로 파싱할 수 없음")) << CapturedText();
  // An empty cell is a real value here and overwrites the Green default with None; only a failed
  // parse leaves the default in place.
  EXPECT_EQ(Row("id,color", "k,").Color, Attr::None);
}

TEST_F(CsvParserTest, EnumArrayElements) {
  // Array elements are split before they are converted, so a lower-case "blue" works after a bar.
  // The trailing bar adds a third, empty element, which reads as None.
  auto r = Row("id,colors", "k,red|#blue|");
  EXPECT_EQ(r.Colors, (std::vector<Attr>{Attr::Red, Attr::Blue, Attr::None}));
  EXPECT_EQ(Warnings(), 0);

  // An unknown name still takes up its place in the list, as None, so the elements after it would
  // not shift.
  r = Row("id,colors,upgrades", "k,red|purple,");
  EXPECT_EQ(r.Colors, (std::vector<Attr>{Attr::Red, Attr::None}));
  EXPECT_TRUE(Logged("에서 purple를 Attr타입으로")) << CapturedText();
  // An enum without a None member: the empty cell is one element that warns and stays at 0.
  EXPECT_EQ(r.Upgrades, (std::vector<AtkUpgradeType>{AtkUpgradeType::Front}));
  EXPECT_TRUE(Logged("에서 를 AtkUpgradeType타입으로")) << CapturedText();
}

TEST_F(CsvParserTest, DuplicateKeyInASingleRowTableIsReportedAndTheLaterRowWinsInPlace) {
  const auto dict = Single("id,int\na,1\nb,2\na,3\n");
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.begin()->first, "a");
  EXPECT_EQ(dict.Get("a").Int, 3);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Logged("SampleRow 테이블 4행의 키가 중복되었음. 의도라면 Dict의 Value를 배열로 바꾸시오."))
      << CapturedText();
}

TEST_F(CsvParserTest, LineNumbersInWarningsCountBlankAndSkippedLines) {
  const auto dict = Single("id,int\n\na,1\n,9\n\"\"\na,2\n");
  EXPECT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.Get("a").Int, 2);
  EXPECT_TRUE(Logged("SampleRow 테이블 6행의 키가")) << CapturedText();
}

TEST_F(CsvParserTest, MultiRowTableKeepsEveryRowOfAKeyInFileOrder) {
  assets_.WriteTable("Sample", "id,int\na,1\nb,2\na,3\n");
  // A repeated key is normal for this reader, so the rows gather in one list and nothing is
  // logged.
  const auto dict = CsvParser::Ins()->ParseDupeKeyToDict<std::string, SampleRow>("DataTables/Sample");
  ASSERT_EQ(dict.size(), 2u);
  const auto& rows = dict.Get("a");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Int, 1);
  EXPECT_EQ(rows[1].Int, 3);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(CsvParserTest, IntegerKeysAllowBlanksAndSignAndSkipOtherRowsWithAWarning) {
  // The first column is the key. " 5" and "+5" both read as 5 and share one list, while "x" is no
  // integer, so its whole row is dropped with one warning.
  assets_.WriteTable("Sample", "int,text\n 5,a\n+5,b\n12,c\nx,d\n");
  const auto dict = CsvParser::Ins()->ParseDupeKeyToDict<int32_t, SampleRow>("DataTables/Sample");
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.Get(5).size(), 2u);
  EXPECT_EQ(dict.Get(5)[1].Text, "b");
  EXPECT_EQ(dict.Get(12)[0].Int, 12);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디:x 에서 Int를 int타입으로")) << CapturedText();
}

TEST_F(CsvParserTest, ExtraCellsAreIgnoredAndMissingTrailingCellsKeepDefaults) {
  auto r = Row("id,int", "k,4,5,6");
  EXPECT_EQ(r.Int, 4);
  // A cell that is missing differs from one that is empty: here Color stays Green, while an empty
  // color cell would set it to None.
  r = Row("id,int,color", "k");
  EXPECT_EQ(r.Id, "k");
  EXPECT_EQ(r.Int, 0);
  EXPECT_EQ(r.Color, Attr::Green);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(CsvParserTest, EmptyHeaderNameSkipsItsColumnSilently) {
  const auto r = Row("id,,int", "k,junk,3");
  EXPECT_EQ(r.Int, 3);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(CsvParserTest, UnknownColumnWarnsOncePerDataRow) {
  // The unknown name is reported in its converted form, NoSuch, and the columns after it are still
  // read.
  const auto dict = Single("id,no_such,int\na,1,2\nb,1,3\n");
  EXPECT_EQ(dict.Get("b").Int, 3);
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디:a 에서 NoSuch를 SampleRow타입으로 파싱할 수 없음")) << CapturedText();
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디:b 에서 NoSuch를 SampleRow타입으로 파싱할 수 없음")) << CapturedText();
}

// "int" and "Int" both convert to the property Int. Cells are applied from left to right, so 2
// overwrites 1.
TEST_F(CsvParserTest, LaterColumnOfTheSamePropertyDecides) { EXPECT_EQ(Row("id,int,Int", "k,1,2").Int, 2); }

TEST_F(CsvParserTest, CrLfTextAndATrailingLineBreakGiveNoExtraRecord) {
  const auto dict = Single("id,int\r\na,1\r\nb,2\r\n");
  EXPECT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict.Get("b").Int, 2);
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(CsvParserTest, EmptyHeaderRowIsReportedAndRowsKeepOnlyDefaults) {
  // The first line is always taken as the header, even when blank. The row is still stored under
  // its first cell, but no column name maps that cell to Id, so Id stays empty.
  const auto dict = Single("\na,1\n");
  ASSERT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.Get("a").Id, "");
  EXPECT_TRUE(Logged("CSV 파싱 에러: SampleRow의 이름 행이 비어있음")) << CapturedText();
}

TEST_F(CsvParserTest, MissingOrEmptyResourceIsReportedAndLeavesTheDictionaryAlone) {
  TableMap<std::string, SampleRow> dict;
  // This entry shows that a failed read neither clears nor replaces what the caller's dictionary
  // already holds.
  dict.Set("kept", SampleRow{});
  CsvParser::Ins()->ParseToDict(dict, "DataTables/Nowhere");
  EXPECT_EQ(dict.size(), 1u);
  EXPECT_TRUE(Logged("CSV 파싱 에러: SampleRow 테이블의 데이터가 존재하지 않음")) << CapturedText();

  // The next read must log the same message, so the first one is cleared away to keep it from
  // satisfying the check.
  engine::Debug::ClearCapture();
  EXPECT_TRUE(Single("").empty());
  EXPECT_TRUE(Logged("CSV 파싱 에러: SampleRow 테이블의 데이터가 존재하지 않음")) << CapturedText();
}

TEST_F(CsvParserTest, ListReaderKeepsFileOrderWithoutKeysOrQuoteHandling) {
  // Without keys, the row that starts with an empty cell is kept. Only the blank line is skipped,
  // which leaves three records.
  assets_.WriteTable("Sample", "id,int,no_such\n,1\nb,\"2\"\n\nc,3,x\n");
  const auto list = CsvParser::Ins()->ParseToList<SampleRow>("DataTables/Sample");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Int, 1);
  EXPECT_EQ(list[1].Int, 0);  // the quote stays part of the cell, which is no integer
  EXPECT_EQ(list[2].Id, "c");
  // The id part of the message is empty because this reader has no keys. The unknown-column
  // message below names the resource path where this one names the record type.
  EXPECT_TRUE(Logged("SampleRow테이블의 아이디: 에서 Int를 int타입으로")) << CapturedText();
  EXPECT_TRUE(Logged("DataTables/Sample테이블의 아이디: 에서 NoSuch를 SampleRow타입으로")) << CapturedText();
}
}  // namespace
