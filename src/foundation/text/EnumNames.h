#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The member names of an enumeration, for parsing and text forms. An enumeration opts in by
// specialising EnumNames with a constexpr array of its members in declaration order:
//   template <> struct EnumNames<Attr> {
//     static constexpr EnumMember<Attr> members[] = {{Attr::None, "None"}, {Attr::Red, "Red"}};
//   };
template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::members; };

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumMemberName(E value) {
  for (const auto& m : EnumNames<E>::members)
    if (m.value == value) return m.name;
  return std::nullopt;
}

// The member's name, or the number when no member has that value.
template <typename E>
std::string EnumText(E value) {
  if constexpr (NamedEnum<E>) {
    if (auto n = EnumMemberName(value)) return std::string(*n);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}
