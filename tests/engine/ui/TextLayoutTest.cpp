/*
 * Checks how text is parsed into styled runs, broken into lines and shrunk to fit a label. The
 * fixture swaps the engine's text measuring for simple arithmetic, so widths and heights can be
 * computed by hand and do not depend on an installed font. Some tests feed Parse and Layout
 * directly, while the best-fit tests go through a Text component and LayoutLabel, which take the
 * box from the label's rectangle. The measuring function is shared state, so it is put back after
 * each test.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// A fixed-advance font: every code point 10 units at size 10; lines 12 high.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest() {
    TextLayout::SetMeasure(
        [](std::string_view s, float size, bool) {
          float n = 0;
          // Counts code points, not bytes: UTF-8 continuation bytes have the top bits 10 and add
          // nothing, so a three-byte kana is one character wide.
          for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
          return n * size;
        },
        1.2f);
  }
  // Without this, tests that run later in the same process would go on measuring with the
  // stand-alone arithmetic above.
  ~TextLayoutTest() override { TextLayout::ResetMeasure(); }

  // Joins the runs of a line into plain text, so expectations can be compared without regard to
  // styling.
  static std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines) {
      std::string s;
      for (const auto& run : l.runs) s += run.text;
      out.push_back(s);
    }
    return out;
  }
  // Parses at size 10 with rich text on, which makes the width in the tables simply ten times the
  // number of characters that fit.
  static TextLayoutResult Lay(const std::string& s, float width) {
    return TextLayout::Layout(TextLayout::Parse(s, Color::white(), false, 10, true), width, 1.0f);
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenAnyCjkCharactersAndAtLineBreaks) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // Width 40 holds four characters. "獲得した。" has five, and breaking after the fourth would leave
  // the full stop to start a line, so "た" moves down with it. At width 50 "레벨업 보" would fit, but
  // the second word is not cut.
  const Case cases[] = {
      {"fits", "Gold 100", 100, {"Gold 100"}},
      {"wraps at the space", "Gold 100", 60, {"Gold", "100"}},
      {"line breaks", "a\nb\n\nc", 100, {"a", "b", "", "c"}},
      {"no wrapping when width < 0", "one two three", -1, {"one two three"}},
      {"Japanese breaks anywhere", "ゴールドを獲得", 40, {"ゴールド", "を獲得"}},
      {"Korean wraps at spaces", "골드 획득", 30, {"골드", "획득"}},
      {"a Korean word stays whole", "레벨업 보상", 50, {"레벨업", "보상"}},
      {"a katakana word stays whole", "英雄のスキル", 40, {"英雄の", "スキル"}},
      {"closing marks never start a line", "獲得した。", 40, {"獲得し", "た。"}},
      {"nor do small kana", "あいきゃ", 30, {"あい", "きゃ"}},
      {"nor does the long-vowel mark", "あいかー", 30, {"あい", "かー"}},
      {"a word longer than the line is split", "abcdefgh", 30, {"abc", "def", "gh"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(Lay(c.text, c.width)), c.lines);
  }
  // Two lines of 10 x 1.2 = 12.
  EXPECT_FLOAT_EQ(Lay("a\nb", 100).height, 24);
  // Empty text has no lines at all, whereas the blank line between two breaks above counts as one.
  EXPECT_TRUE(Lay("", 100).lines.empty());
}

TEST_F(TextLayoutTest, RichTextTagsStyleRunsAndUnknownTagsStayText) {
  const auto runs = TextLayout::Parse("Hit <color=#FF0000>12<size=50%>k</size></color> <b>!</b> <x>", Color::white(),
                                      false, 20, true);
  // The runs are "Hit ", "12", "k", " ", "!" and " <x>". The count is fatal because the checks
  // below index into the list.
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[1].text, "12");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[2].text, "k");
  // The percentage applies to the base size: 50% of 20.
  EXPECT_FLOAT_EQ(runs[2].size, 10);
  EXPECT_TRUE(runs[4].bold);
  // An unknown tag does not start a run of its own; it joins the space before it, which has the
  // same style.
  EXPECT_EQ(runs[5].text, " <x>");
  // With rich text off, even known tags remain literal text in a single run.
  const auto plain = TextLayout::Parse("<b>x</b>", Color::white(), false, 20, false);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].text, "<b>x</b>");
}

TEST_F(TextLayoutTest, LabelPreferredSizeAndBestFit) {
  Engine eng;
  auto* go = GameObject::CreateUI("Label");
  go->rectTransform()->set_sizeDelta({100, 30});
  auto* t = go->AddComponent<Text>();
  t->fontSize = 10;
  t->text = "one two three";
  // Thirteen characters at 10 each; the preferred width ignores the 100-wide box, while the
  // preferred height wraps to it.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 130);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 24);  // "one two" / "three"
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 4;
  t->resizeTextMaxSize = 30;
  const auto fit = TextLayout::LayoutLabel(*t, Color::white());
  EXPECT_LE(fit.height, 30);
  EXPECT_GE(fit.fontSize, 4);
  EXPECT_LT(fit.fontSize, 30);
}

// In a 100 x 30 box with the fixed-advance font: the largest size that fits, preferring a wrap
// at a space or between CJK characters to cutting a word; at the smallest size it fits as it can.
TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithoutCuttingAWord) {
  // Two limits compete: at size 12 two lines take 28.8 of the 30 in height, and at 13 they take
  // 31.2. "Hero Relic" therefore stops at 12 on two lines, while the nine letters of "Equipment"
  // stop at 11, since 9 x 11 = 99 and 9 x 12 = 108.
  struct Case {
    const char* name;
    const char* text;
    bool wrap;
    int minSize;
    int size;
    std::vector<std::string> lines;
    // True just for the last row: at the minimum size 6 a line holds 16 characters, and the word
    // has 20.
    bool brokeWord;
  } cases[] = {
      // At 12 the word would fit in two lines only by cutting it ("Equipmen" / "t").
      {"one long word shrinks onto one line", "Equipment", true, 4, 11, {"Equipment"}, false},
      {"two words wrap at the space", "Hero Relic", true, 4, 12, {"Hero", "Relic"}, false},
      {"kanji and kana wrap between any two", "英雄と遺物を強化する", true, 4, 12, {"英雄と遺物を強化", "する"}, false},
      {"a katakana word shrinks rather than break", "クエストダンジョン", true, 4, 11, {"クエストダンジョン"}, false},
      {"without wrapping only the width counts", "Hero Relic", false, 4, 10, {"Hero Relic"}, false},
      {"too long at the smallest size", "Supercalifragilistic", true, 6, 6, {"Supercalifragili", "stic"}, true},
  };
  Engine eng;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::CreateUI("Label");
    go->rectTransform()->set_sizeDelta({100, 30});
    auto* t = go->AddComponent<Text>();
    t->text = c.text;
    t->horizontalOverflow = c.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = c.minSize;
    t->resizeTextMaxSize = 30;
    const auto fit = TextLayout::LayoutLabel(*t, Color::white());
    EXPECT_EQ(fit.fontSize, c.size);
    EXPECT_EQ(Lines(fit), c.lines);
    EXPECT_EQ(fit.brokeWord, c.brokeWord);
  }
}

// The size best fit found is kept per text and box, and found again when the font changes.
TEST_F(TextLayoutTest, BestFitFollowsTheTextTheBoxAndTheFont) {
  Engine eng;
  auto* go = GameObject::CreateUI("Label");
  go->rectTransform()->set_sizeDelta({100, 30});
  auto* t = go->AddComponent<Text>();
  t->text = "Equipment";
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 4;
  t->resizeTextMaxSize = 30;
  EXPECT_EQ(TextLayout::LayoutLabel(*t, Color::white()).fontSize, 11);
  // Asking again with nothing changed has to give the same answer as the first search.
  EXPECT_EQ(TextLayout::LayoutLabel(*t, Color::white()).fontSize, 11);
  t->text = "Hero";
  EXPECT_EQ(TextLayout::LayoutLabel(*t, Color::white()).fontSize, 25);  // 4 x 25 = 100, one line 30 high
  go->rectTransform()->set_sizeDelta({50, 30});
  // The text is the same, but the narrower box calls for a new search: 4 x 12 = 48 fits in 50 and
  // 4 x 13 = 52 does not.
  EXPECT_EQ(TextLayout::LayoutLabel(*t, Color::white()).fontSize, 12);
  // A font twice as wide: half the size.
  TextLayout::SetMeasure(
      [](std::string_view s, float size, bool) {
        float n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 2.0f : 0.0f;
        return n * size;
      },
      1.2f);
  // Neither text nor box changed here, so a size kept from the old font would show up as 12. Now 4
  // x 2 x 6 = 48 fits and size 7 needs 56.
  EXPECT_EQ(TextLayout::LayoutLabel(*t, Color::white()).fontSize, 6);
}

}  // namespace
