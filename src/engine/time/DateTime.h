#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Whether a DateTime is a UTC instant, a local wall-clock time, or neither (the saved records'
// earliest date is Unspecified).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day: 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian)
// and a kind. The range is year 1 to 9999; arithmetic clamps to it instead of failing.
// Comparison and subtraction look at the ticks only, never at the kind (a local and a UTC stamp
// compare as wall-clock numbers).
//
// Saved shape: {"Ticks": <integer>, "Kind": "Unspecified" | "Utc" | "Local"}. Ticks are an exact
// 64-bit integer, so a value reads back with its full precision.
class DateTime {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
  // 1970-01-01 00:00:00
  static constexpr int64_t UnixEpochTicks = 719'162 * TicksPerDay;

  constexpr DateTime() = default;
  // Ticks outside 0..MaxTicks are clamped.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
  // A calendar date; nothing when a field is out of range (month 13, 30 February, hour 24, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  // 0001-01-01 00:00:00, Unspecified: the default value of a date member.
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  // The device's clocks.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime FromTimePoint(std::chrono::system_clock::time_point tp);  // a Utc value

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;

  // Spans are seconds (double); the result is rounded to the nearest tick and clamped to the
  // range. A NaN span is refused (logged) and leaves the value unchanged. The kind is kept.
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  DateTime AddTicks(int64_t ticks) const;
  // The span between two values in seconds; kinds are ignored.
  double operator-(const DateTime& other) const;

  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // Utc values stay as they are; Local and Unspecified values are read as local time. The local
  // zone's offset at that moment (daylight saving included) is applied.
  DateTime ToUniversalTime() const;
  // Local values stay; Utc and Unspecified values are read as UTC.
  DateTime ToLocalTime() const;
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // An HTTP "date" header: the IMF-fixdate form "Sun, 27 Dec 2026 14:38:34 GMT", and the two
  // obsolete forms a server may still send ("Sunday, 27-Dec-26 14:38:34 GMT", the C asctime
  // "Sun Dec 27 14:38:34 2026"). Gives a Utc value; nothing when the text is not such a date or
  // the weekday does not match the date.
  static std::optional<DateTime> ParseHttpDate(std::string_view text);

  // ISO 8601 with seven fraction digits, "Z" for Utc, no suffix otherwise: for logs and tests.
  std::string ToString() const;

  nlohmann::json ToJson() const;
  // Nothing (with the reason in error) when the value is not the saved shape.
  static std::optional<DateTime> FromJson(const nlohmann::json& j, std::string* error = nullptr);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

const char* ToString(DateTimeKind kind);

// nlohmann-json hooks, so a record's DateTime member converts with j.get<DateTime>() and
// j[name] = value. from_json throws nlohmann::json::type_error on a value of the wrong shape.
void to_json(nlohmann::json& j, const DateTime& d);
void from_json(const nlohmann::json& j, DateTime& d);

}  // namespace engine
