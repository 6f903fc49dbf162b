/*
 * Turns text into enumeration values, either tolerantly or as one exact member name. Failure comes
 * back as an empty optional. An enumeration without a name table can still be read from a number.
 */
#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/text/CaseFold.h"
#include "foundation/text/EnumNames.h"

// Parsing of enumeration texts: a member name, a comma-separated list of names combined with
// OR, or a number (which gives that value even when no member has it).
struct EnumParse {
  template <typename E>
  static std::optional<E> IgnoreCase(std::string_view text) {
    using U = std::underlying_type_t<E>;
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // Only the whole text may be a number; the parts of a list are looked up as names, so "1,2"
    // gives nothing.
    if (auto n = Number<U>(text)) return static_cast<E>(*n);
    U combined = 0;
    size_t start = 0;
    for (;;) {
      const size_t comma = text.find(',', start);
      const auto part = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      auto member = NameIgnoreCase<E>(part);
      if (!member) return std::nullopt;
      // Names with the values 1 and 4 combine to 5. A single name passes through here once, and an
      // unknown or empty part has already failed the whole text.
      combined = static_cast<U>(combined | static_cast<U>(*member));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return static_cast<E>(combined);
  }

  // Exactly a member's name: case-sensitive, no lists, no numbers.
  template <typename E>
  static std::optional<E> Exact(std::string_view text) {
    if constexpr (NamedEnum<E>) {
      for (const auto& m : EnumNames<E>::members)
        if (m.name == text) return m.value;
    }
    return std::nullopt;
  }

 private:
  static std::string_view Trim(std::string_view s) {
    const auto ws = " \t\n\r\f\v";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
  }

  template <typename U>
  static std::optional<U> Number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const char c = s[0];
    if (!(c == '-' || c == '+' || (c >= '0' && c <= '9'))) return std::nullopt;
    // from_chars accepts a leading minus but no plus.
    if (c == '+') s.remove_prefix(1);
    U v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Refuses trailing characters and values that do not fit U, such as 300 for an unsigned 8-bit
    // base.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
  }

  template <typename E>
  static std::optional<E> NameIgnoreCase(std::string_view name) {
    if constexpr (NamedEnum<E>) {
      // An exact match is tried over all members first, so names that differ only in case stay
      // distinct.
      for (const auto& m : EnumNames<E>::members)
        if (m.name == name) return m.value;
      for (const auto& m : EnumNames<E>::members)
        if (CaseFold::Equals(m.name, name)) return m.value;
    }
    return std::nullopt;
  }
};
