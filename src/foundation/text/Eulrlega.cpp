/*
 * Chooses Korean particles by the last syllable of the argument they follow, then fills in the
 * placeholders. FormatK takes the pairs in order and calls ProcessFormat for both forms until
 * their markers are gone. A resolved marker gets "*" in place of its full stop so that it is not
 * matched again, and the star is dropped when the pair is done. Cutting works on UTF-8 byte
 * positions, counting on code points.
 */
#include "foundation/text/Eulrlega.h"

#include <vector>

#include "foundation/text/CaseFold.h"
#include "foundation/text/StringExtensionMethods.h"

namespace {

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; any byte that is no valid lead counts as one
    // character.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text is read as a single byte, which keeps the loop
    // below in bounds.
    if (i + static_cast<size_t>(len) > s.size()) len = 1;
    char32_t cp = len == 1 ? c : (c & (0x7F >> len));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

size_t CharCount(std::string_view s) { return CodePoints(s).size(); }

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  // Continues after the inserted text, so a replacement that contains the searched text is not
  // replaced again.
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
}

bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

std::string Marker(std::string_view form) { return "." + std::string(form); }

}  // namespace

bool Eulrlega::HasProp(std::string_view word) {
  const auto cps = CodePoints(word);
  // Hangul syllables are laid out in blocks of 28, the first of each having no final consonant. 책
  // (U+CC45) leaves 8261 % 28 = 1, so true; 과 (U+ACFC) leaves 252 % 28 = 0, so false.
  for (auto it = cps.rbegin(); it != cps.rend(); ++it)
    if (*it >= 0xAC00) return (*it - 0xAC00) % 28 != 0;
  return false;
}

std::string Eulrlega::ProcessFormat(const std::string& str, std::string_view target,
                                    const std::pair<std::string_view, std::string_view>& eulrl,
                                    std::span<const FormatArg> values) {
  const std::string marker = Marker(target);
  if (!Contains(str, marker)) return str;
  const size_t p = CaseFold::Find(str, marker);
  if (p == std::string::npos || CharCount(std::string_view(str).substr(0, p)) <= 1) return str;
  size_t open = std::string::npos, close = std::string::npos;
  // Walks back from the marker to the nearest "{", with close ending on the first "}" after it. In
  // "{0} {1}.을" the marker is at 7, close at 6 and open at 4, which gives index 1.
  for (size_t i = p; i-- > 0;) {
    if (str[i] == '}') close = i;
    if (str[i] == '{') {
      open = i;
      break;
    }
  }
  // No opening brace, or a marker inside an unclosed placeholder: nothing to resolve.
  if (open == std::string::npos || close == std::string::npos) return str;
  const int n = StringExtensionMethods::ToInt(std::string_view(str).substr(open + 1, close - open - 1));
  if (n < 0 || static_cast<size_t>(n) >= values.size() || !values[static_cast<size_t>(n)].IsText()) return str;
  const std::string_view form = HasProp(values[static_cast<size_t>(n)].Text()) ? eulrl.first : eulrl.second;
  std::string out = str.substr(0, p) + "*" + std::string(form) + str.substr(p + marker.size());
  // When the chosen form is shorter than the written one, every U+270F in the whole string is
  // removed.
  if (CharCount(form) < CharCount(target)) ReplaceAll(out, "\u270F", "");
  return out;
}

std::string Eulrlega::FormatK(std::string str, std::span<const FormatArg> values) {
  for (const auto& pair : Formats) {
    const std::string a = Marker(pair.first), b = Marker(pair.second);
    if (!Contains(str, a) && !Contains(str, b)) continue;
    // Each call resolves at most one marker, so repeated ones need several rounds. A marker that
    // cannot be resolved comes back unchanged, and the limit is what ends the loop then.
    for (int round = 0; round < 10000 && (Contains(str, a) || Contains(str, b)); ++round) {
      str = ProcessFormat(str, pair.first, pair, values);
      str = ProcessFormat(str, pair.second, pair, values);
    }
    ReplaceAll(str, "*" + std::string(pair.first), pair.first);
    ReplaceAll(str, "*" + std::string(pair.second), pair.second);
  }
  return CompositeFormat(str, values);
}
