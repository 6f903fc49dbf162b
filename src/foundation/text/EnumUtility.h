#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/collections/Error.h"
#include "foundation/text/CaseFold.h"
#include "foundation/text/EnumParse.h"

// Helpers over enumerations with a name table (EnumNames) and over layer masks.
struct EnumUtility {
  static bool IsInLayer(const engine::GameObject* obj, int32_t f_mask) {
    return (static_cast<uint32_t>(f_mask) & (1u << (static_cast<uint32_t>(obj->layer()) & 31u))) != 0;
  }

  template <NamedEnum T>
  static int32_t GetElementCount() {
    return static_cast<int32_t>(std::size(EnumNames<T>::members));
  }

  // Exactly a member's name (case-sensitive, no lists, no numbers).
  template <typename T>
  static bool TryParse(std::string_view value) {
    return EnumParse::Exact<T>(value).has_value();
  }

  // A member name ignoring case, a comma list of names, or a number; throws ArgumentException.
  template <typename T>
  static T Parse(std::string_view value) {
    if (auto v = EnumParse::IgnoreCase<T>(value)) return *v;
    throw ArgumentException("Requested value '" + std::string(value) + "' was not found.", "value");
  }

  template <typename T>
  static T ParseNoneable(std::string_view value, T defaultValue) {
    return value.empty() ? defaultValue : Parse<T>(value);
  }
  template <typename T>
  static T ParserNonableUpper(std::string_view value, T defaultValue) {
    return value.empty() ? defaultValue : Parse<T>(CaseFold::ToUpper(value));
  }
  template <typename T>
  static T ParseSafe(std::string_view value, T defaultValue) {
    if (value.empty() || !TryParse<T>(value)) return defaultValue;
    return Parse<T>(value);
  }

  // A member drawn uniformly, drawn again while it is ignored. When every member is ignored the
  // draw could never end: that is logged and the value 0 is given instead.
  template <NamedEnum T>
  static T GetRandom(const std::vector<T>& ignores = {}) {
    std::vector<T> values;
    for (const auto& m : EnumNames<T>::members) values.push_back(m.value);
    bool anyLeft = false;
    for (const auto& v : values) anyLeft = anyLeft || !ArrayExtension::Contains(ignores, v);
    if (!anyLeft) {
      engine::Debug::LogError("EnumUtility::GetRandom: every member is ignored; giving the value 0");
      return T{};
    }
    T pick;
    do {
      pick = values[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(values.size())))];
    } while (ArrayExtension::Contains(ignores, pick));
    return pick;
  }

  template <typename T>
  static bool IsFlag(T type, T value) {
    return Bits(type) == Bits(value);
  }
  template <typename T>
  static T AddFlag(T type, T value) {
    return static_cast<T>(Bits(type) | Bits(value));
  }
  template <typename T>
  static T RemoveFlag(T type, T value) {
    return static_cast<T>(Bits(type) & ~Bits(value));
  }

 private:
  template <typename T>
  static int32_t Bits(T v) {
    static_assert(std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int32_t>,
                  "flag helpers work on enumerations with a 32-bit integer base");
    return static_cast<int32_t>(v);
  }
};
