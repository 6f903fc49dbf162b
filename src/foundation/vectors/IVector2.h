#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

struct IVector3;

// An integer 2-vector: grid positions and sizes. Arithmetic is 32-bit and wraps on overflow.
// From a float vector it rounds half to even (IVector3 truncates instead).
struct IVector2 {
  int32_t x = 0;
  int32_t y = 0;

  constexpr IVector2() = default;
  constexpr IVector2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  explicit IVector2(const IVector3& v);
  explicit IVector2(engine::Vector2 a);
  explicit IVector2(engine::Vector3 a);

  static const IVector2 zero, up, down, left, right, topLeft, topRight, bottomLeft, bottomRight;

  // Key 0 is x, 1 is y; any other key is logged and reads 0 / writes nothing.
  int32_t operator[](int32_t key) const;
  class Component {
   public:
    Component& operator=(int32_t value);
    operator int32_t() const;  // NOLINT: reads like the component itself

   private:
    friend struct IVector2;
    Component(IVector2& v, int32_t key) : v_(v), key_(key) {}
    IVector2& v_;
    int32_t key_;
  };
  Component operator[](int32_t key) { return Component(*this, key); }

  static IVector2 Scale(IVector2 a, IVector2 b);
  static int32_t DistanceSquared(IVector2 a, IVector2 b);
  int32_t DistanceSquared(IVector2 v) const { return DistanceSquared(*this, v); }
  // Division rounded toward minus infinity (for d > 0).
  IVector2 DivideRoundDown(int32_t d) const;
  // Remainder in 0..m-1 for m > 0.
  IVector2 Mod(int32_t m) const;

  static IVector2 Min(IVector2 lhs, IVector2 rhs);
  static IVector2 Max(IVector2 lhs, IVector2 rhs);
  // Per component; the lower bound is tested first.
  static IVector2 Clamp(IVector2 value, IVector2 min, IVector2 max);

  explicit operator engine::Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  explicit operator engine::Vector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

  int32_t GetHashCode() const;
  bool Equals(const IVector2& other) const { return *this == other; }
  template <typename U>
  bool Equals(const U&) const {
    return false;
  }
  std::string ToString() const;

  bool operator==(const IVector2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const IVector2& o) const { return !(*this == o); }
};

IVector2 operator+(IVector2 a, IVector2 b);
IVector2 operator-(IVector2 a, IVector2 b);
IVector2 operator+(IVector2 a, int32_t b);
IVector2 operator*(IVector2 a, int32_t d);
IVector2 operator*(int32_t d, IVector2 a);
// Truncating division and its remainder; a zero divisor is logged and gives zero components.
IVector2 operator/(IVector2 a, int32_t d);
IVector2 operator%(IVector2 a, int32_t d);

// The equality of IVector2 as a comparer object, for containers that take one.
class IVector2Comparer {
 public:
  IVector2Comparer() = default;
  bool Equals(IVector2 a, IVector2 b) const { return a == b; }
  int32_t GetHashCode(IVector2 v) const { return v.GetHashCode(); }
  size_t operator()(IVector2 v) const { return static_cast<uint32_t>(v.GetHashCode()); }
  bool operator()(IVector2 a, IVector2 b) const { return a == b; }
};

struct IVector2Extension {
  static IVector2 Clamp(IVector2 value, IVector2 min, IVector2 max) { return IVector2::Clamp(value, min, max); }
  static IVector2 WithX(IVector2 v, int32_t x) { return {x, v.y}; }
  static IVector2 WithY(IVector2 v, int32_t y) { return {v.x, y}; }
};

void to_json(nlohmann::json& j, const IVector2& v);
void from_json(const nlohmann::json& j, IVector2& v);

template <>
struct std::hash<IVector2> {
  size_t operator()(const IVector2& v) const { return static_cast<uint32_t>(v.GetHashCode()); }
};
