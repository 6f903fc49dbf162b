/*
 * Turns the text cells of a status-effect row into numbers, colours, comparisons and a list of
 * heroes. SelectHeroes reads the row itself: TParam1 picks the mode, and what TParam2 and TParam3
 * mean depends on that mode. Nothing here keeps state, and a number that cannot be read leads to
 * no match rather than an error.
 */
#include "combat/status/SEWords.h"

#include <charconv>

#include "battle/HeroBase.h"
#include "data/csv/EnumName.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/SEChart.h"

namespace se_words {

std::optional<int> ReadWhole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with end short of
  // the text; comparing end with the text's end rejects it.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Attr> ReadColour(std::string_view text) {
  if (text == "Red") return Attr::Red;
  if (text == "Green") return Attr::Green;
  if (text == "Blue") return Attr::Blue;
  return std::nullopt;
}

bool Compare(int value, std::string_view word, int limit) {
  if (word == "High") return value >= limit;
  if (word == "Low") return value <= limit;
  return value == limit;
}

bool Compare(int value, std::string_view word, std::string_view limit) {
  const auto n = ReadWhole(limit);
  return n && Compare(value, word, *n);
}

std::vector<HeroBase*> SelectHeroes(const SEChart& chart, const std::vector<HeroBase*>& deployed) {
  std::vector<HeroBase*> selected;
  const std::string_view first = chart.TParam2.empty() ? std::string_view{} : std::string_view{chart.TParam2.front()};
  if (chart.TParam1 == "All") return deployed;
  if (chart.TParam1 == "Attr") {
    for (HeroBase* hero : deployed)
      if (EnumName(hero->Stat.Attr) == first) selected.push_back(hero);
  } else if (chart.TParam1 == "Slot") {
    for (const std::string& entry : chart.TParam2) {
      const auto slotNo = ReadWhole(entry);
      if (!slotNo) continue;
      for (HeroBase* hero : deployed)
        if (hero->Data->SlotNo == *slotNo) selected.push_back(hero);
    }
  } else if (chart.TParam1 == "Grade") {
    // TParam2 "High" with TParam3 "3" selects grades 3 and up; with TParam2 empty the word is
    // empty too, and just grade 3 matches.
    const auto grade = ReadWhole(chart.TParam3);
    if (!grade) return selected;
    for (HeroBase* hero : deployed)
      if (Compare(hero->Data->Grade, first, *grade)) selected.push_back(hero);
  }
  return selected;
}

}  // namespace se_words
