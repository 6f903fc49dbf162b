#pragma once
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/log/Debug.h"
#include "foundation/text/EnumParse.h"
#include "foundation/text/Reflection.h"
#include "foundation/text/TextForm.h"

// Which parts a number text may have (blanks, sign, decimal point, exponent, thousands
// separators). Numbers are read in the invariant culture: "." decimal point, "," separator.
enum class NumberStyles : int {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
  Float = Integer | AllowDecimalPoint | AllowExponent,
  Number = Integer | AllowDecimalPoint | AllowThousands,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(NumberStyles s, NumberStyles flag) { return (static_cast<int>(s) & static_cast<int>(flag)) != 0; }

// Extension operations on text.
struct StringExtensionMethods {
  static std::string ToRich(std::string_view value, engine::Color col);
  static std::string ToRich(std::string_view value, engine::Color col, float sizePct);
  static std::string ToRich(std::string_view value, std::string_view htmlColor);

  // The first maxLength characters (UTF-8 code points), or the text itself when not longer.
  static std::string Truncate(const std::string& value, int maxLength);

  // Named formatting: "{Member}" and "{Member:format}" are replaced by the public property (or
  // else public field) of that name; unknown names stay as written, braces included.
  template <typename T>
  static std::string ToString(const T& anObject, std::string_view aFormat) {
    static const std::regex placeholder("(\\{)([^}]+)(\\})");
    std::string out;
    const std::string fmt(aFormat);
    auto it = std::sregex_iterator(fmt.begin(), fmt.end(), placeholder);
    size_t copied = 0;
    for (; it != std::sregex_iterator(); ++it) {
      const auto& m = *it;
      out.append(fmt, copied, static_cast<size_t>(m.position(0)) - copied);
      copied = static_cast<size_t>(m.position(0) + m.length(0));
      const std::string inner = m.str(2);
      const size_t colon = inner.find(':');
      const std::string name = inner.substr(0, colon);
      const std::string format = colon == std::string::npos ? std::string() : inner.substr(colon + 1);
      if (auto text = MemberText(anObject, name, format, colon != std::string::npos))
        out += *text;
      else
        out += m.str(0);
    }
    out.append(fmt, copied, std::string::npos);
    return out;
  }

  static bool ContainsIgnoreCase(std::string_view source, std::string_view toCheck);

  // 0 when the text does not parse.
  static float ToFloat(std::string_view source, NumberStyles style = NumberStyles::Float | NumberStyles::AllowThousands);
  static int ToInt(std::string_view source, NumberStyles style = NumberStyles::Integer);

  template <typename T>
  static T ToEnum(std::string_view source, T value = T{}) {
    T result{};
    return TryEnum<T>(source, result, true) ? result : value;
  }
  // A member name ignoring case, a comma list of names, or a number; a failure is logged as a
  // warning when showError.
  template <typename T>
  static bool TryEnum(std::string_view source, T& value, bool showError = true) {
    if (auto parsed = EnumParse::IgnoreCase<T>(source)) {
      value = *parsed;
      return true;
    }
    value = T{};
    if (showError) engine::Debug::LogWarning("Requested value '" + std::string(source) + "' was not found.");
    return false;
  }

  // Split on sep, empty pieces dropped, then each piece trimmed (a blank piece stays, empty).
  static std::vector<std::string> SplitAndTrim(std::string_view text, char sep);
  static std::string RemoveFromEnd(const std::string& s, std::string_view suffix);
  static std::string RemoveFromBegin(const std::string& s, std::string_view prefix);
  static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
  static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
  static std::string& Clear(std::string& sb) {
    sb.clear();
    return sb;
  }

 private:
  template <typename T>
  static std::optional<std::string> MemberText(const T& obj, const std::string& name, const std::string& format,
                                               bool hasFormat) {
    if constexpr (Reflected<T>) {
      std::optional<std::string> text;
      ForEachMember<T>([&](const auto& m) {
        using M = std::remove_cvref_t<decltype(m)>;
        if (!text && kit_detail::IsPropertyInfo<M>::value && m.name == name) text = ValueText(m.Get(obj), format, hasFormat);
      });
      ForEachField<T>([&](const auto& f) {
        if (!text && f.access == MemberAccess::Public && f.name == name) text = ValueText(f.Get(obj), format, hasFormat);
      });
      return text;
    } else if constexpr (std::is_pointer_v<T> || kit_detail::IsSmartPtr<T>::value) {
      if (!obj) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
      return MemberText(*obj, name, format, hasFormat);
    } else {
      (void)obj, (void)name, (void)format, (void)hasFormat;
      return std::nullopt;
    }
  }

  template <typename V>
  static std::string ValueText(const V& v, const std::string& format, bool hasFormat) {
    if (IsAbsent(v)) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
    return hasFormat ? FormatText(v, format) : ToText(v);
  }
};
