#pragma once
#include <string>
#include <string_view>

// Ordinal comparisons ignoring case. Letters are folded in the ASCII range only: the game's
// other scripts (Hangul, kana) have no case, and multi-byte UTF-8 sequences compare as bytes.
struct CaseFold {
  static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
  static std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = Upper(c);
    return out;
  }
  static bool Equals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
  }
  // The first position of needle in haystack at or after `from`, or npos.
  static size_t Find(std::string_view haystack, std::string_view needle, size_t from = 0) {
    if (needle.size() > haystack.size()) return std::string_view::npos;
    for (size_t i = from; i + needle.size() <= haystack.size(); ++i)
      if (Equals(haystack.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
  }
};
