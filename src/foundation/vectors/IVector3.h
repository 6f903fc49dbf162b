/*
 * Declares an integer 3-vector with value semantics, plus copying helpers and a std::hash so it
 * can key unordered containers. Indexing a const vector yields a number, while indexing a mutable
 * one yields a small proxy that reads or writes the chosen component. Conversions to and from
 * float vectors are explicit because both can lose information.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

// An integer 3-vector. Arithmetic is 32-bit and wraps on overflow. From a float vector it
// truncates toward zero (IVector2 rounds instead).
struct IVector3 {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr IVector3() = default;
  constexpr IVector3(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
  // Lifts a 2D position into the plane z = 0.
  constexpr IVector3(int32_t x_, int32_t y_) : x(x_), y(y_), z(0) {}
  explicit IVector3(engine::Vector3 a);

  static const IVector3 zero, one, forward, back, up, down, left, right;

  // Keys 0..2 are x, y, z; any other key is logged and reads 0 / writes nothing.
  int32_t operator[](int32_t key) const;
  // Stands in for a reference so that a bad key can be logged on use instead of needing a real
  // component to refer to.
  class Component {
   public:
    Component& operator=(int32_t value);
    operator int32_t() const;  // NOLINT: reads like the component itself

   private:
    friend struct IVector3;
    Component(IVector3& v, int32_t key) : v_(v), key_(key) {}
    // Refers to the indexed vector without owning it, so a proxy kept in an auto variable must not
    // outlive that vector.
    IVector3& v_;
    // Stored unchecked; the test happens on each read or write.
    int32_t key_;
  };
  Component operator[](int32_t key) { return Component(*this, key); }

  static IVector3 Scale(IVector3 a, IVector3 b);
  static int32_t DistanceSquared(IVector3 a, IVector3 b);
  int32_t DistanceSquared(IVector3 v) const { return DistanceSquared(*this, v); }

  static IVector3 Min(IVector3 lhs, IVector3 rhs);
  static IVector3 Max(IVector3 lhs, IVector3 rhs);
  static IVector3 Clamp(IVector3 value, IVector3 min, IVector3 max);

  // Floats hold integers exactly only up to 16777216 in size, so 16777217 comes back as 16777216.
  explicit operator engine::Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  // Must stay consistent with operator==. For (1, 2, 8) it computes 1 ^ 8 ^ 2 = 11; the low two
  // bits of z are dropped, so z from 0 to 3 hashes alike.
  int32_t GetHashCode() const { return x ^ static_cast<int32_t>(static_cast<uint32_t>(y) << 2) ^ (z >> 2); }
  bool Equals(const IVector3& other) const { return *this == other; }
  // Catches arguments of other types, which never compare equal; for an IVector3 the non-template
  // overload is preferred.
  template <typename U>
  bool Equals(const U&) const {
    return false;
  }
  std::string ToString() const;

  bool operator==(const IVector3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const IVector3& o) const { return !(*this == o); }
};

IVector3 operator+(IVector3 a, IVector3 b);
IVector3 operator-(IVector3 a, IVector3 b);
IVector3 operator*(IVector3 a, int32_t d);
IVector3 operator*(int32_t d, IVector3 a);

struct IVector3Extension {
  static IVector3 Clamp(IVector3 value, IVector3 min, IVector3 max) { return IVector3::Clamp(value, min, max); }
  // Takes the vector by value and returns a new one, leaving the caller's unchanged.
  static IVector3 WithX(IVector3 v, int32_t n) { return {n, v.y, v.z}; }
  static IVector3 WithY(IVector3 v, int32_t n) { return {v.x, n, v.z}; }
  static IVector3 WithZ(IVector3 v, int32_t n) { return {v.x, v.y, n}; }
};

void to_json(nlohmann::json& j, const IVector3& v);
void from_json(const nlohmann::json& j, IVector3& v);

template <>
struct std::hash<IVector3> {
  size_t operator()(const IVector3& v) const { return static_cast<uint32_t>(v.GetHashCode()); }
};
