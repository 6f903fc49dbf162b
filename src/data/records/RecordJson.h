#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

// Reading a stored record member by member: a member that is missing keeps the field's value,
// an unknown member is never looked at, and a member of the wrong type makes the whole stored
// value unreadable (RecordReadError), so that it can be kept aside instead of half-loaded.
class RecordReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace record_json {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <typename T>
concept ReadableRecord = requires(T& t, const nlohmann::json& j) { t.ReadJson(j); };
template <typename T>
concept WritableRecord = requires(const T& t) {
  { t.ToJson() } -> std::convertible_to<nlohmann::json>;
};

[[noreturn]] inline void Fail(const std::string& name, const std::string& expected) {
  throw RecordReadError("member '" + name + "' is not " + expected);
}

// An integer member within the range of T (unsigned JSON numbers above INT64_MAX included).
template <typename T>
T ReadInteger(const nlohmann::json& v, const std::string& name) {
  if (v.is_number_unsigned()) {
    if (const uint64_t x = v.get<uint64_t>(); std::in_range<T>(x)) return static_cast<T>(x);
  } else if (const int64_t x = v.get<int64_t>(); std::in_range<T>(x)) {
    return static_cast<T>(x);
  }
  Fail(name, "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                 std::to_string(std::numeric_limits<T>::max()));
}

template <typename T>
void ReadValue(const nlohmann::json& v, const std::string& name, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) Fail(name, "a bool");
    out = v.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!v.is_number_integer()) Fail(name, "an enumeration value");
    out = static_cast<T>(ReadInteger<int32_t>(v, name));
  } else if constexpr (std::is_integral_v<T>) {
    if (!v.is_number_integer()) Fail(name, "an integer");
    out = ReadInteger<T>(v, name);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!v.is_number()) Fail(name, "a number");
    // A number beyond the field's range would become infinity (or overflow when converted) and
    // then refuse every later save of the record.
    const double x = v.get<double>();
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(std::numeric_limits<T>::max()))
      Fail(name, std::is_same_v<T, float> ? "a number within the range of a float" : "a finite number");
    out = static_cast<T>(x);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) Fail(name, "a string");
    out = v.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    std::string error;
    auto d = engine::DateTime::FromJson(v, &error);
    if (!d) throw RecordReadError("member '" + name + "' is not a date: " + error);
    out = *d;
  } else if constexpr (IsVector<T>::value) {
    if (!v.is_array()) Fail(name, "a list");
    T list;
    list.reserve(v.size());
    for (const auto& e : v) {
      typename T::value_type item{};
      ReadValue(e, name, item);
      list.push_back(std::move(item));
    }
    out = std::move(list);
  } else if constexpr (IsUniquePtr<T>::value) {
    auto p = std::make_unique<typename T::element_type>();
    ReadValue(v, name, *p);
    out = std::move(p);
  } else if constexpr (ReadableRecord<T>) {
    if (!v.is_object()) Fail(name, "an object");
    T fresh;
    fresh.ReadJson(v);
    out = std::move(fresh);
  } else {
    static_assert(sizeof(T) == 0, "no reader for this member type");
  }
}

// Assigns the stored member to the field when the object has it.
template <typename T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  const auto it = j.find(name);
  if (it == j.end()) return;
  ReadValue(*it, name, field);
}

template <typename T>
nlohmann::json WriteValue(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(v);
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return v.ToJson();
  } else if constexpr (IsVector<T>::value) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(WriteValue(e));
    return a;
  } else if constexpr (IsUniquePtr<T>::value) {
    return v ? WriteValue(*v) : nlohmann::json();
  } else if constexpr (WritableRecord<T>) {
    return v.ToJson();
  } else {
    return nlohmann::json(v);
  }
}

template <typename T>
void Write(nlohmann::json& j, const char* name, const T& field) {
  j[name] = WriteValue(field);
}

}  // namespace record_json
