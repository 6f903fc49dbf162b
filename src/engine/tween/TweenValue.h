/*
 * Gives the value types one set of overloaded names, so that Tweener can be written once as a
 * template. Its Render uses Sub, Mul and Add to shift both ends by whole loops and then Lerp to
 * blend them; its Startup uses Add for relative ends and Distance for speed-based durations. A
 * further value type needs an overload of each.
 */
#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// The arithmetic a value tween needs on its value types (float, Vector2, Vector3, Color).
// Lerp is written a(1-t) + bt so that t = 0 and t = 1 give a and b exactly.
namespace tweenvalue {

// t is not clamped, so overshooting eases work: from 2 to 4 at t = 1.5 gives -1 + 6 = 5.
inline float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
// Channels may leave the range 0 to 1, as 0.8 + 0.4 = 1.2 does; clamping here would distort loop
// shifts.
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// From 1 to 3 in incremental loop 2, the step is 2 * 2 = 4 and the loop runs from 5 to 7.
inline float Mul(float a, float s) { return a * s; }
inline Vector2 Mul(Vector2 a, float s) { return a * s; }
inline Vector3 Mul(Vector3 a, float s) { return a * s; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Alpha counts like the other channels: opaque black to opaque white is the square root of 3,
// about 1.73 seconds at speed 1.
inline float Distance(Color a, Color b) {
  const Color d = Sub(b, a);
  return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

}  // namespace tweenvalue
}  // namespace engine
