/*
 * Turns seconds into clock text by rounding once to whole ticks, then using integer division only,
 * so the three fields agree: 90184 s gives 25:03:04.
 */
#include "foundation/text/TimeExtension.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;

// Whole 100-ns ticks, clamped into range first (NaN gives 0).
int64_t ToTicks(double seconds) {
  const double t = seconds * static_cast<double>(kTicksPerSecond);
  if (std::isnan(t)) return 0;
  // The bound lies just below the int64 limit of about 9.22e18, so llround never gets a value it
  // cannot represent.
  if (t >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (t <= -9.2e18) return std::numeric_limits<int64_t>::min();
  // Rounding carries cleanly: 59.99999999 s becomes 600000000 ticks and reads 00:01:00.
  return static_cast<int64_t>(std::llround(t));
}

std::string TwoDigits(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return (v < 0 ? "-" : "") + digits;
}
}  // namespace

std::string TimeExtension::ToTimeString(double timeSeconds) {
  const int64_t ticks = ToTicks(timeSeconds);
  const int64_t hours = ticks / (kTicksPerSecond * 3600);
  const int64_t minutes = (ticks / (kTicksPerSecond * 60)) % 60;
  const int64_t seconds = (ticks / kTicksPerSecond) % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}
