/*
 * Implements the integer 3-vector's arithmetic, indexing, text form and JSON conversion, component
 * by component. Sums and products pass through WrapInt so overflow wraps. Reads and writes by
 * index share one logger for keys outside 0..2, and neither throws on such a key.
 */
#include "foundation/vectors/IVector3.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "foundation/vectors/WrapInt.h"

namespace {
void LogBadIndex(int32_t key) { engine::Debug::LogError("Invalid Vector3i index value of: " + std::to_string(key)); }
int32_t ClampOne(int32_t c, int32_t lo, int32_t hi) { return c < lo ? lo : (c > hi ? hi : c); }
}  // namespace

// Constant-initialized through the constexpr constructor, so static initializers elsewhere may
// read these in any order.
const IVector3 IVector3::zero{0, 0, 0};
const IVector3 IVector3::one{1, 1, 1};
const IVector3 IVector3::forward{0, 0, 1};
const IVector3 IVector3::back{0, 0, -1};
const IVector3 IVector3::up{0, 1, 0};
const IVector3 IVector3::down{0, -1, 0};
const IVector3 IVector3::left{-1, 0, 0};
const IVector3 IVector3::right{1, 0, 0};

// Drops the fraction, so 1.7 becomes 1 and -1.7 becomes -1; values beyond the int32 range are
// clamped to its ends.
IVector3::IVector3(engine::Vector3 a)
    : x(WrapInt::Truncate(a.x)), y(WrapInt::Truncate(a.y)), z(WrapInt::Truncate(a.z)) {}

int32_t IVector3::operator[](int32_t key) const {
  switch (key) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: LogBadIndex(key); return 0;
  }
}

IVector3::Component& IVector3::Component::operator=(int32_t value) {
  switch (key_) {
    case 0: v_.x = value; break;
    case 1: v_.y = value; break;
    case 2: v_.z = value; break;
    default: LogBadIndex(key_); break;
  }
  return *this;
}

// Going through a const reference reaches the operator[] that returns a number; the non-const one
// would return a Component and call this conversion again forever.
IVector3::Component::operator int32_t() const { return static_cast<const IVector3&>(v_)[key_]; }

IVector3 IVector3::Scale(IVector3 a, IVector3 b) {
  return {WrapInt::Mul(a.x, b.x), WrapInt::Mul(a.y, b.y), WrapInt::Mul(a.z, b.z)};
}

// Three squares can overflow sooner than two: the sum is certain to be exact only while each
// difference is at most 26754 in size. Beyond that it may wrap, even to a negative number, which
// would upset comparisons of distances.
int32_t IVector3::DistanceSquared(IVector3 a, IVector3 b) {
  const int32_t dx = WrapInt::Sub(b.x, a.x);
  const int32_t dy = WrapInt::Sub(b.y, a.y);
  const int32_t dz = WrapInt::Sub(b.z, a.z);
  return WrapInt::Add(WrapInt::Add(WrapInt::Mul(dx, dx), WrapInt::Mul(dy, dy)), WrapInt::Mul(dz, dz));
}

// Picks each component separately, giving the lower corner of the box that spans both points; Max
// gives the upper one.
IVector3 IVector3::Min(IVector3 l, IVector3 r) { return {std::min(l.x, r.x), std::min(l.y, r.y), std::min(l.z, r.z)}; }
IVector3 IVector3::Max(IVector3 l, IVector3 r) { return {std::max(l.x, r.x), std::max(l.y, r.y), std::max(l.z, r.z)}; }

// Each axis tests its lower bound first, so that bound wins for a value below both when the bounds
// are crossed.
IVector3 IVector3::Clamp(IVector3 v, IVector3 min, IVector3 max) {
  return {ClampOne(v.x, min.x, max.x), ClampOne(v.y, min.y, max.y), ClampOne(v.z, min.z, max.z)};
}

std::string IVector3::ToString() const {
  return "Vector3i(" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + ")";
}

IVector3 operator+(IVector3 a, IVector3 b) {
  return {WrapInt::Add(a.x, b.x), WrapInt::Add(a.y, b.y), WrapInt::Add(a.z, b.z)};
}
IVector3 operator-(IVector3 a, IVector3 b) {
  return {WrapInt::Sub(a.x, b.x), WrapInt::Sub(a.y, b.y), WrapInt::Sub(a.z, b.z)};
}
IVector3 operator*(IVector3 a, int32_t d) { return {WrapInt::Mul(a.x, d), WrapInt::Mul(a.y, d), WrapInt::Mul(a.z, d)}; }
IVector3 operator*(int32_t d, IVector3 a) { return a * d; }

void to_json(nlohmann::json& j, const IVector3& v) { j = nlohmann::json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// Absent keys become 0 rather than keeping the old component. Input that is not an object throws,
// as does a value that is not convertible to a number.
void from_json(const nlohmann::json& j, IVector3& v) {
  v.x = j.value("x", 0);
  v.y = j.value("y", 0);
  v.z = j.value("z", 0);
}
