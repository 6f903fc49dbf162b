#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"

class HeroBase;
class SEChart;

// The small language of the status-effect table's condition and target cells. Every keyword is
// an exact, case-sensitive text; a missing text matches nothing.
namespace se_words {

// A base-10 whole number, or nothing when the text is not one.
std::optional<int> ReadWhole(std::string_view text);
// "Red", "Green" or "Blue"; anything else names no colour.
std::optional<Attr> ReadColour(std::string_view text);
// "High": value >= limit, "Low": value <= limit, any other word or none: value == limit.
bool Compare(int value, std::string_view word, int limit);
// The same against a limit written as a whole number; an unreadable limit never holds.
bool Compare(int value, std::string_view word, std::string_view limit);
// The deployed heroes an effect targets, in selection order (a slot listed twice selects its
// hero twice).
std::vector<HeroBase*> SelectHeroes(const SEChart& chart, const std::vector<HeroBase*>& deployed);

}  // namespace se_words
