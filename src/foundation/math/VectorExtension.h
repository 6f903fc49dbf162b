#pragma once
#include <cstdint>

#include "engine/core/Math.h"

// Copies of the engine's float vectors with one part changed, rounding, clamping, projections
// and random draws.
struct VectorExtension {
  static engine::Vector2 xy(engine::Vector3 v) { return {v.x, v.y}; }
  static engine::Vector3 WithX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vector3 WithY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vector3 WithZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
  static engine::Vector2 WithX(engine::Vector2 v, float x) { return {x, v.y}; }
  static engine::Vector2 WithMultiplyX(engine::Vector2 v, float mul) { return {v.x * mul, v.y}; }
  static engine::Vector2 WithY(engine::Vector2 v, float y) { return {v.x, y}; }
  static engine::Vector3 WithZ(engine::Vector2 v, float z) { return {v.x, v.y, z}; }

  static engine::Vector3 Abs(engine::Vector3 v);
  // Each component to the nearest whole number, halves to the even neighbour.
  static engine::Vector2 Round(engine::Vector2 v);
  static engine::Vector3 Round(engine::Vector3 v);
  // The same at a number of decimal places (0 or fewer: whole numbers).
  static engine::Vector3 Round(engine::Vector3 vector3, int32_t decimalPlaces);
  // The engine's clamp per component (the lower bound tested first).
  static engine::Vector3 Clamp(engine::Vector3 v, engine::Vector3 min, engine::Vector3 max);
  static engine::Vector2 Clamp(engine::Vector2 v, engine::Vector2 min, engine::Vector2 max);

  // Projection of ConerPoint onto the line through the origin along axisDirection.
  static engine::Vector3 NearestCornerPointOnAxis(engine::Vector3 axisDirection, engine::Vector3 ConerPoint,
                                                  bool isNormalized = false);
  // Projection onto the line through ConerPointOnLine along lineDirection.
  static engine::Vector3 NearestCornerPointOnLine(engine::Vector3 lineDirection, engine::Vector3 ConerPoint,
                                                  engine::Vector3 ConerPointOnLine, bool isNormalized = false);

  // Components drawn from the engine's random source between those of min and max (both
  // included), x first, then y, then z.
  static void Random(engine::Vector3& myVector, engine::Vector3 min, engine::Vector3 max);
  static engine::Vector3 Random(engine::Vector3 min, engine::Vector3 max);
};

// Axis vectors of one length.
struct VectorN {
  static engine::Vector3 X(float v) { return {v, 0, 0}; }
  static engine::Vector3 Y(float v) { return {0, v, 0}; }
  static engine::Vector3 Z(float v) { return {0, 0, v}; }
};
