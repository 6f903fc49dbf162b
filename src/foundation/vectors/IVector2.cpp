/*
 * Implements integer 2-vector arithmetic, indexing, hashing and JSON conversion. Component
 * arithmetic goes through WrapInt, so overflow wraps instead of being undefined. The dividing
 * functions first pass their divisor to one shared check, which logs a zero and lets them return
 * the zero vector.
 */
#include "foundation/vectors/IVector2.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "foundation/vectors/IVector3.h"
#include "foundation/vectors/WrapInt.h"

namespace {
void LogBadIndex(int32_t key) { engine::Debug::LogError("Invalid Vector2i index value of: " + std::to_string(key)); }
// WrapInt would quietly turn a zero divisor into 0, so the error has to be logged here, before
// dividing.
bool CheckDivisor(int32_t d) {
  if (d != 0) return true;
  engine::Debug::LogError("IVector2: division by zero gives a zero vector");
  return false;
}
}  // namespace

// Constant arguments to a constexpr constructor make these constants ready before any dynamic
// initializer runs.
const IVector2 IVector2::zero{0, 0};
const IVector2 IVector2::up{0, 1};
const IVector2 IVector2::down{0, -1};
const IVector2 IVector2::left{-1, 0};
const IVector2 IVector2::right{1, 0};
const IVector2 IVector2::topLeft{-1, 1};
const IVector2 IVector2::topRight{1, 1};
const IVector2 IVector2::bottomLeft{-1, -1};
const IVector2 IVector2::bottomRight{1, -1};

IVector2::IVector2(const IVector3& v) : x(v.x), y(v.y) {}
// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
IVector2::IVector2(engine::Vector2 a) : x(WrapInt::RoundHalfEven(a.x)), y(WrapInt::RoundHalfEven(a.y)) {}
IVector2::IVector2(engine::Vector3 a) : x(WrapInt::RoundHalfEven(a.x)), y(WrapInt::RoundHalfEven(a.y)) {}

int32_t IVector2::operator[](int32_t key) const {
  if (key == 0) return x;
  if (key == 1) return y;
  LogBadIndex(key);
  return 0;
}

IVector2::Component& IVector2::Component::operator=(int32_t value) {
  if (key_ == 0)
    v_.x = value;
  else if (key_ == 1)
    v_.y = value;
  else
    LogBadIndex(key_);
  return *this;
}

// The cast selects the const operator[], which returns a number. Without it the call would build
// another Component and convert that, recursing without end.
IVector2::Component::operator int32_t() const { return static_cast<const IVector2&>(v_)[key_]; }

IVector2 IVector2::Scale(IVector2 a, IVector2 b) { return {WrapInt::Mul(a.x, b.x), WrapInt::Mul(a.y, b.y)}; }

// Exact while both differences stay within 32767 in size; a difference of 50000 squares to
// 2500000000, which wraps to -1794967296.
int32_t IVector2::DistanceSquared(IVector2 a, IVector2 b) {
  const int32_t dx = WrapInt::Sub(b.x, a.x);
  const int32_t dy = WrapInt::Sub(b.y, a.y);
  return WrapInt::Add(WrapInt::Mul(dx, dx), WrapInt::Mul(dy, dy));
}

IVector2 IVector2::DivideRoundDown(int32_t d) const {
  if (!CheckDivisor(d)) return zero;
  auto one = [d](int32_t c) {
    const int32_t q = WrapInt::Div(c, d);
    // A negative remainder means truncation rounded up, so step down one: -7 by 4 gives q = -1,
    // remainder -3, result -2.
    return WrapInt::Sub(c, WrapInt::Mul(d, q)) < 0 ? WrapInt::Sub(q, 1) : q;
  };
  return {one(x), one(y)};
}

IVector2 IVector2::Mod(int32_t m) const {
  if (!CheckDivisor(m)) return zero;
  // Adding m lifts a negative remainder and the outer Rem reduces it again: -7 by 4 goes -3, then
  // 1, then 1.
  auto one = [m](int32_t c) { return WrapInt::Rem(WrapInt::Add(WrapInt::Rem(c, m), m), m); };
  return {one(x), one(y)};
}

// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
IVector2 IVector2::Min(IVector2 l, IVector2 r) { return {std::min(l.x, r.x), std::min(l.y, r.y)}; }
IVector2 IVector2::Max(IVector2 l, IVector2 r) { return {std::max(l.x, r.x), std::max(l.y, r.y)}; }

IVector2 IVector2::Clamp(IVector2 v, IVector2 min, IVector2 max) {
  // Crossed bounds are tolerated, unlike in std::clamp: with lo 5 and hi 3, 4 gives 5 and 6 gives
  // 3.
  auto one = [](int32_t c, int32_t lo, int32_t hi) { return c < lo ? lo : (c > hi ? hi : c); };
  return {one(v.x, min.x, max.x), one(v.y, min.y, max.y)};
}

// Different vectors can collide, as (5, 1) and (1, 0) both give 1, so lookups still need equality.
int32_t IVector2::GetHashCode() const { return x ^ static_cast<int32_t>(static_cast<uint32_t>(y) << 2); }

// The text form has no closing parenthesis; logs and stored texts already carry it this way.
std::string IVector2::ToString() const { return "Vector2i(" + std::to_string(x) + " " + std::to_string(y); }

IVector2 operator+(IVector2 a, IVector2 b) { return {WrapInt::Add(a.x, b.x), WrapInt::Add(a.y, b.y)}; }
IVector2 operator-(IVector2 a, IVector2 b) { return {WrapInt::Sub(a.x, b.x), WrapInt::Sub(a.y, b.y)}; }
IVector2 operator+(IVector2 a, int32_t b) { return {WrapInt::Add(a.x, b), WrapInt::Add(a.y, b)}; }
IVector2 operator*(IVector2 a, int32_t d) { return {WrapInt::Mul(a.x, d), WrapInt::Mul(a.y, d)}; }
IVector2 operator*(int32_t d, IVector2 a) { return a * d; }

// Rounds toward zero: -7 / 4 is -1 here, where DivideRoundDown gives -2.
IVector2 operator/(IVector2 a, int32_t d) {
  if (!CheckDivisor(d)) return IVector2::zero;
  return {WrapInt::Div(a.x, d), WrapInt::Div(a.y, d)};
}

IVector2 operator%(IVector2 a, int32_t d) {
  if (!CheckDivisor(d)) return IVector2::zero;
  return {WrapInt::Rem(a.x, d), WrapInt::Rem(a.y, d)};
}

void to_json(nlohmann::json& j, const IVector2& v) { j = nlohmann::json{{"x", v.x}, {"y", v.y}}; }

// A missing key reads as 0, but a value of the wrong type throws, possibly after x has already
// been replaced.
void from_json(const nlohmann::json& j, IVector2& v) {
  v.x = j.value("x", 0);
  v.y = j.value("y", 0);
}
