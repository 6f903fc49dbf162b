/*
 * Implements the component-wise rounding and clamping, the projections and the random draws on
 * engine vectors. Inputs are taken by value and results returned, except in the Random overload
 * that fills its reference argument. The other Random goes through that one, so both consume the
 * random source alike.
 */
#include "foundation/math/VectorExtension.h"

#include <cmath>

#include "engine/random/Random.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

Vector3 VectorExtension::Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Vector2 VectorExtension::Round(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }

Vector3 VectorExtension::Round(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }

Vector3 VectorExtension::Round(Vector3 vector3, int32_t decimalPlaces) {
  float m = 1.0f;
  for (int32_t i = 0; i < decimalPlaces; ++i) m *= 10.0f;
  // Scales up, rounds, scales back: 1.26 at one place becomes 12.6, then 13, then 1.3.
  auto one = [m](float c) { return Mathf::Round(c * m) / m; };
  return {one(vector3.x), one(vector3.y), one(vector3.z)};
}

Vector3 VectorExtension::Clamp(Vector3 v, Vector3 min, Vector3 max) {
  return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y), Mathf::Clamp(v.z, min.z, max.z)};
}

Vector2 VectorExtension::Clamp(Vector2 v, Vector2 min, Vector2 max) {
  return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
}

Vector3 VectorExtension::NearestCornerPointOnAxis(Vector3 axisDirection, Vector3 ConerPoint, bool isNormalized) {
  const Vector3 d = isNormalized ? axisDirection : axisDirection.normalized();
  // For axis (2,0,0) and point (3,4,0), d is (1,0,0) and the result (3,0,0). Passing isNormalized
  // for that axis would give (12,0,0), too large by the squared length.
  return d * Vector3::Dot(d, ConerPoint);
}

Vector3 VectorExtension::NearestCornerPointOnLine(Vector3 lineDirection, Vector3 ConerPoint, Vector3 ConerPointOnLine,
                                                  bool isNormalized) {
  const Vector3 d = isNormalized ? lineDirection : lineDirection.normalized();
  // Measures from the point on the line, then adds it back, since the line need not pass through
  // the origin.
  return ConerPointOnLine + d * Vector3::Dot(d, ConerPoint - ConerPointOnLine);
}

void VectorExtension::Random(Vector3& myVector, Vector3 min, Vector3 max) {
  const float x = engine::Random::Range(min.x, max.x);
  const float y = engine::Random::Range(min.y, max.y);
  const float z = engine::Random::Range(min.z, max.z);
  myVector = {x, y, z};
}

Vector3 VectorExtension::Random(Vector3 min, Vector3 max) {
  Vector3 v;
  Random(v, min, max);
  return v;
}
