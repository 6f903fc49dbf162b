#pragma once
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// Hash codes and default equality/ordering of values, the way the kit's containers compare
// elements: integers hash to their own value, strings to a stable text hash, references
// (pointers) by identity, and types with their own GetHashCode/Equals use those.
namespace kit_detail {
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

inline int32_t Fold64(uint64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(v >> 32)); }

// FNV-1a over the bytes: stable between runs, unlike std::hash.
inline int32_t TextHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return static_cast<int32_t>(h);
}
}  // namespace kit_detail

struct HashCode {
  template <typename T>
  static int32_t Of(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (requires { { v.GetHashCode() } -> std::convertible_to<int32_t>; }) {
      return static_cast<int32_t>(v.GetHashCode());
    } else if constexpr (std::is_same_v<U, bool>) {
      return v ? 1 : 0;
    } else if constexpr (std::is_enum_v<U>) {
      return Of(static_cast<std::underlying_type_t<U>>(v));
    } else if constexpr (std::is_integral_v<U> && sizeof(U) <= 4) {
      return static_cast<int32_t>(v);
    } else if constexpr (std::is_integral_v<U>) {
      return kit_detail::Fold64(static_cast<uint64_t>(v));
    } else if constexpr (std::is_same_v<U, float>) {
      if (v == 0.0f) return 0;
      if (std::isnan(v)) return std::bit_cast<int32_t>(std::numeric_limits<float>::quiet_NaN());
      return std::bit_cast<int32_t>(v);
    } else if constexpr (std::is_floating_point_v<U>) {
      const double d = static_cast<double>(v);
      if (d == 0.0) return 0;
      if (std::isnan(d)) return kit_detail::Fold64(std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN()));
      return kit_detail::Fold64(std::bit_cast<uint64_t>(d));
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
      return kit_detail::TextHash(std::string_view(v));
    } else if constexpr (std::is_pointer_v<U>) {
      return kit_detail::Fold64(reinterpret_cast<uintptr_t>(v));
    } else if constexpr (kit_detail::IsSharedPtr<U>::value) {
      return kit_detail::Fold64(reinterpret_cast<uintptr_t>(v.get()));
    } else {
      return static_cast<int32_t>(static_cast<uint32_t>(std::hash<U>{}(v)));
    }
  }
};

// Equality as the element type defines it; floating NaN equals NaN (value equality, not ==).
template <typename T>
bool DefaultEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (requires { { a.Equals(b) } -> std::convertible_to<bool>; } && !requires { a == b; }) {
    return a.Equals(b);
  } else {
    return a == b;
  }
}

// Three-way comparison of the default ordering: negative, zero or positive; NaN sorts first.
template <typename T>
int DefaultCompare(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    if (std::isnan(b)) return 1;
  }
  if constexpr (requires { { a.CompareTo(b) } -> std::convertible_to<int>; }) {
    return a.CompareTo(b);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

// An equality comparer object: element equality and hash that agree with each other.
template <typename T>
class IEqualityComparer {
 public:
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const T& a, const T& b) const = 0;
  virtual int32_t GetHashCode(const T& v) const = 0;
};

template <typename T>
class DefaultEqualityComparer final : public IEqualityComparer<T> {
 public:
  bool Equals(const T& a, const T& b) const override { return DefaultEquals(a, b); }
  int32_t GetHashCode(const T& v) const override { return HashCode::Of(v); }
};

template <typename T>
struct EqualityComparer {
  static std::shared_ptr<const IEqualityComparer<T>> Default() {
    static const auto instance = std::make_shared<const DefaultEqualityComparer<T>>();
    return instance;
  }
};

// Adapts an equality comparer to the hasher/equality pair of the standard unordered containers.
template <typename T>
struct ComparerHash {
  std::shared_ptr<const IEqualityComparer<T>> comparer;
  size_t operator()(const T& v) const { return static_cast<uint32_t>(comparer->GetHashCode(v)); }
};
template <typename T>
struct ComparerEqual {
  std::shared_ptr<const IEqualityComparer<T>> comparer;
  bool operator()(const T& a, const T& b) const { return comparer->Equals(a, b); }
};
