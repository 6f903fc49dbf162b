#pragma once

// The widest values a table may give to what reaches the physics engine, the renderer or a
// timer. The battlefield is about 10 units across and the shipped tables stay far inside these;
// beyond them a value is a typing mistake that would stop the game, not a design.
namespace table_limits {
inline constexpr long long kLength = 50;  // sizes, offsets and ranges, in world units
inline constexpr long long kSpeed = 1000;  // world units, or attacks, per second
inline constexpr long long kMass = 1'000'000;
inline constexpr long long kAngle = 360;  // degrees either way
inline constexpr long long kSeconds = 86'400;  // durations, cool times, life times
inline constexpr long long kFrames = 100'000;  // animation frame counts
}  // namespace table_limits
