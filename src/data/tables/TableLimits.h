#pragma once

// The widest values a table may give to what reaches the physics engine, the renderer or a
// timer. The battlefield is about 10 units across and the shipped tables stay far inside these;
// beyond them a value is a typing mistake that would stop the game, not a design.
namespace table_limits {
inline constexpr double kLength = 50;           // sizes, offsets and ranges, in world units
inline constexpr double kSpeed = 1000;          // world units, or attacks, per second
inline constexpr double kMass = 1e6;
inline constexpr double kAngle = 360;           // degrees either way
inline constexpr double kSeconds = 86'400;      // durations, cool times, life times
inline constexpr double kFrames = 100'000;      // animation frame counts
}  // namespace table_limits
