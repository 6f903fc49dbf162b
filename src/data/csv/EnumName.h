#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Name tables of the table enums. Each enum specialises EnumInfo with its type name and its
// members' PascalCase names; cells name members in snake_case and are converted before lookup,
// and sprite names and pool tags are built from the same PascalCase names.
template <typename E>
struct EnumEntry {
  std::string_view name;
  E value;
};

template <typename E>
struct EnumInfo;

template <typename E>
concept TableEnum = std::is_enum_v<E> && requires {
  { EnumInfo<E>::Name } -> std::convertible_to<std::string_view>;
  EnumInfo<E>::Entries;
};

// The member's name ("Red"), or empty for a value that no member has (a combination, a number).
template <TableEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& e : EnumInfo<E>::Entries)
    if (e.value == value) return e.name;
  return {};
}

// The member's name, or the decimal value for a value that no member has.
template <TableEnum E>
std::string EnumToString(E value) {
  const auto name = EnumName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact, case-sensitive lookup of one PascalCase member name.
template <TableEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : EnumInfo<E>::Entries)
    if (e.name == name) return e.value;
  return std::nullopt;
}

namespace enum_parse {
// Parses "Red", "Red, Blue" (members OR'ed) or a decimal number into its integer value.
// Lookup is case-sensitive; blanks around each member are allowed.
bool ParseMembers(std::string_view text, bool (*lookup)(std::string_view, int64_t&), int64_t& out);
}  // namespace enum_parse

// Parses an enum text that is already in PascalCase with ", " between combined members.
template <TableEnum E>
bool TryParseEnumText(std::string_view text, E& out) {
  auto lookup = [](std::string_view name, int64_t& v) {
    const auto e = EnumFromName<E>(name);
    if (!e) return false;
    v = static_cast<int64_t>(*e);
    return true;
  };
  int64_t value = 0;
  if (!enum_parse::ParseMembers(text, lookup, value)) return false;
  using U = std::underlying_type_t<E>;
  out = static_cast<E>(static_cast<U>(value));
  return true;
}
