#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "foundation/text/EnumNames.h"

// The text form of values as the kit prints them (lists, pairs, named formatting) and the
// numeric format specifiers it understands ("D3", "F2", "N0", "X8", "E3", "G", "P1", "0.##").
// Numbers are invariant-culture; floating-point text is the shortest that reads back exactly,
// and fixed/scientific formats round halves away from zero on the exact binary value.
struct NumberText {
  static std::string Integer(int64_t v);
  static std::string Unsigned(uint64_t v);
  static std::string Float(float v);
  static std::string Double(double v);
  // Formats a number with a standard ("F2") or custom ("0.00", "#,##0") format. Integers keep
  // their width for "X". Throws FormatException for a format it cannot read.
  static std::string FormatSigned(int64_t v, int bits, std::string_view format);
  static std::string FormatUnsigned(uint64_t v, int bits, std::string_view format);
  static std::string FormatFloating(double v, bool isFloat, std::string_view format);
};

namespace kit_detail {
template <typename T>
struct IsSmartPtr : std::false_type {};
template <typename T>
struct IsSmartPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsSmartPtr<std::unique_ptr<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace kit_detail

// True for the values that stand for "absent": null pointers, handles and empty optionals.
template <typename T>
bool IsAbsent(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_pointer_v<U> || kit_detail::IsSmartPtr<U>::value) {
    return v == nullptr;
  } else if constexpr (kit_detail::IsOptional<U>::value) {
    return !v.has_value();
  } else if constexpr (requires { v.Get(); v.RawUnchecked(); }) {
    return v.Get() == nullptr;
  } else {
    return false;
  }
}

// The value's plain text: itself for text, decimal for numbers, "True"/"False", the member name
// of a named enumeration, ToString() where the type has one; absent values give empty text.
template <typename T>
std::string ToText(const T& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<U, std::string_view>) {
    return std::string(v);
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    return v ? std::string(v) : std::string();
  } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_extent_t<U>, char>) {
    return std::string(v);
  } else if constexpr (std::is_same_v<U, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_same_v<U, char>) {
    return std::string(1, v);
  } else if constexpr (std::is_enum_v<U>) {
    return EnumText(v);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    return NumberText::Integer(v);
  } else if constexpr (std::is_integral_v<U>) {
    return NumberText::Unsigned(v);
  } else if constexpr (std::is_same_v<U, float>) {
    return NumberText::Float(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    return NumberText::Double(static_cast<double>(v));
  } else if constexpr (requires { { v.ToString() } -> std::convertible_to<std::string>; }) {
    return v.ToString();
  } else if constexpr (std::is_pointer_v<U> || kit_detail::IsSmartPtr<U>::value ||
                       kit_detail::IsOptional<U>::value) {
    return IsAbsent(v) ? std::string() : ToText(*v);
  } else if constexpr (requires { v.Get(); v.RawUnchecked(); }) {
    return v.Get() ? ToText(*v.Get()) : std::string();
  } else if constexpr (std::is_base_of_v<engine::Object, U>) {
    return v.name();
  } else if constexpr (requires(std::ostream& os) { os << v; }) {
    std::ostringstream os;
    os << v;
    return os.str();
  } else {
    return typeid(U).name();
  }
}

// The value's text for a format specifier; an empty format gives ToText. Non-numeric values use
// their own ToString(format) when they have one, else ignore the format.
template <typename T>
std::string FormatText(const T& v, std::string_view format) {
  using U = std::remove_cvref_t<T>;
  if (format.empty()) return ToText(v);
  if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, char>) {
    return ToText(v);
  } else if constexpr (std::is_enum_v<U>) {
    return FormatText(static_cast<std::underlying_type_t<U>>(v), format);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    return NumberText::FormatSigned(v, static_cast<int>(sizeof(U) * 8), format);
  } else if constexpr (std::is_integral_v<U>) {
    return NumberText::FormatUnsigned(v, static_cast<int>(sizeof(U) * 8), format);
  } else if constexpr (std::is_floating_point_v<U>) {
    return NumberText::FormatFloating(static_cast<double>(v), std::is_same_v<U, float>, format);
  } else if constexpr (requires { { v.ToString(std::string(format)) } -> std::convertible_to<std::string>; }) {
    return v.ToString(std::string(format));
  } else if constexpr (std::is_pointer_v<U> || kit_detail::IsSmartPtr<U>::value ||
                       kit_detail::IsOptional<U>::value) {
    return IsAbsent(v) ? std::string() : FormatText(*v, format);
  } else {
    return ToText(v);
  }
}

// One argument of a composite format ("{0} {1:F2}"): remembers whether it is text and how to
// format itself.
class FormatArg {
 public:
  template <typename T>
  FormatArg(const T& v)  // NOLINT: arguments convert implicitly, like a params array
      : isText_(IsTextType<T>()), format_([v](std::string_view f) { return FormatText(v, f); }) {}
  FormatArg(const char* s) : FormatArg(std::string(s ? s : "")) {}  // NOLINT

  bool IsText() const { return isText_; }
  std::string Format(std::string_view format) const { return format_(format); }
  std::string Text() const { return format_({}); }

 private:
  template <typename T>
  static constexpr bool IsTextType() {
    using U = std::remove_cvref_t<T>;
    return std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>;
  }
  bool isText_;
  std::function<std::string(std::string_view)> format_;
};

// Fills "{index[,alignment][:format]}" placeholders with the arguments; "{{" and "}}" stand for
// braces. A malformed placeholder or an index beyond the arguments throws FormatException.
std::string CompositeFormat(std::string_view format, std::span<const FormatArg> args);
inline std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArg> args) {
  return CompositeFormat(format, std::span<const FormatArg>(args.begin(), args.size()));
}
