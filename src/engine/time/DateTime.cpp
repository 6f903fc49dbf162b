/*
 * Converts between calendar fields, HTTP date headers, saved JSON, the system clock and the 100-ns
 * tick count that a DateTime holds. The calendar work goes through day numbers relative to 1970,
 * which kDaysTo1970 shifts to the year-1 origin of the ticks. Arithmetic goes through AddClamped,
 * so results stay within 0..MaxTicks, while parsed input is refused rather than clamped.
 * ParseHttpDate runs a DateScanner over the text, then lets FromParts check the ranges.
 * Conversions to and from local time depend on the process's time zone setting.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01. It has to agree with DateTime::UnixEpochTicks, which uses
// the same count.
constexpr int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (after H. Hinnant's civil algorithms).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from 1 March, so a leap day falls at the very end of a year and January and
  // February belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day within the March-based year: (153 * n + 2) / 5 gives the days before month n, with March
  // as 0. For 1 January n is 10, which gives 306.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 years, and 719468 the days from 0000-03-01 to 1970-01-01.
  // For 1970-01-01, era is 4 and doe 135080, so the sum is 719468 and the result 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, using the same March-based years. Day 0 gives era 4, yoe 369, doy
// 306 and mp 10, which is 1 January; the final (m <= 2) then moves the year from 1969 to 1970.
constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days passed so far, so that dividing by 365 cannot run into
  // the next year near a year's end.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be within 1..12, since it indexes the table directly.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t); }

int64_t AddClamped(int64_t a, int64_t b) {
  int64_t r = 0;
  // A sum can overflow only when both operands have the same sign, so the sign of b tells which
  // end of the range was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? DateTime::MaxTicks : 0;
  return ClampTicks(r);
}

// Seconds east of UTC of the local zone at a UTC instant given in ticks.
int64_t LocalOffsetSeconds(int64_t utcTicks) {
  tzset();  // picks up a changed TZ (tests); cheap when it did not change
  // Ticks become Unix seconds, negative for dates before 1970.
  const int64_t secs = utcTicks / DateTime::TicksPerSecond - kDaysTo1970 * 86'400;
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm local{};
  // A time the C library cannot convert is treated as having no offset from UTC.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

// Sunday comes first so that an index here equals the value DayOfWeek returns; ParseHttpDate
// compares the two.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Folds ASCII letters only, so the result does not depend on the C locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A cursor over the header text for the three HTTP date forms.
class DateScanner {
 public:
  explicit DateScanner(std::string_view s) : s_(s) {}
  bool AtEnd() {
    SkipSpaces();
    return pos_ == s_.size();
  }
  void SkipSpaces() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  // Skips no blanks and leaves the cursor alone on a mismatch, so callers can probe for an
  // optional comma or dash.
  bool Char(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::string_view Word() {
    const size_t start = pos_;
    while (pos_ < s_.size() && ((s_[pos_] >= 'a' && s_[pos_] <= 'z') || (s_[pos_] >= 'A' && s_[pos_] <= 'Z'))) ++pos_;
    return s_.substr(start, pos_ - start);
  }
  // minDigits..maxDigits decimal digits.
  bool Number(int minDigits, int maxDigits, int& out) {
    int n = 0;
    out = 0;
    // Stops after maxDigits even if more digits follow. Reading "1994" with a maximum of 2 leaves
    // "94" behind, and the caller's next step then fails on it.
    while (pos_ < s_.size() && n < maxDigits && s_[pos_] >= '0' && s_[pos_] <= '9') {
      out = out * 10 + (s_[pos_++] - '0');
      ++n;
    }
    return n >= minDigits;
  }
  bool Time(int& h, int& m, int& sec) {
    return Number(2, 2, h) && Char(':') && Number(2, 2, m) && Char(':') && Number(2, 2, sec);
  }
  bool Zone() {
    SkipSpaces();
    const auto z = Word();
    return EqualsIgnoreCase(z, "GMT") || EqualsIgnoreCase(z, "UTC");
  }

 private:
  // A view only: the text must outlive the scanner.
  std::string_view s_;
  size_t pos_ = 0;
};

int WeekdayIndex(std::string_view w) {
  for (int i = 0; i < 7; ++i)
    if (EqualsIgnoreCase(w, kWeekdays[i]) || EqualsIgnoreCase(w, kLongWeekdays[i])) return i;
  return -1;
}

// Returns 1..12 to match FromParts, which leaves 0 free to mean no match.
int MonthIndex(std::string_view w) {
  for (int i = 0; i < 12; ++i)
    if (EqualsIgnoreCase(w, kMonths[i])) return i + 1;
  return 0;
}

// Raw scanned numbers; a day such as 31 November gets this far and is refused later by FromParts.
struct HttpDateFields {
  int weekday = -1, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
};

// "Sun, 06 Nov 1994 08:49:37 GMT" or "Sunday, 06-Nov-94 08:49:37 GMT", after the weekday and comma.
bool ScanRfcForm(DateScanner& sc, HttpDateFields& f) {
  sc.SkipSpaces();
  if (!sc.Number(1, 2, f.day)) return false;
  // A dash after the day selects the older form, which also decides how the year is written.
  const bool dashed = sc.Char('-');
  if (!dashed) sc.SkipSpaces();
  f.month = MonthIndex(sc.Word());
  if (f.month == 0) return false;
  if (dashed) {
    if (!sc.Char('-') || !sc.Number(2, 2, f.year)) return false;
    // Two-digit years below 70 belong to the 2000s: 26 becomes 2026 and 94 becomes 1994.
    f.year += f.year < 70 ? 2000 : 1900;
  } else {
    sc.SkipSpaces();
    if (!sc.Number(4, 4, f.year)) return false;
  }
  sc.SkipSpaces();
  return sc.Time(f.hour, f.minute, f.second) && sc.Zone();
}

// "Sun Nov  6 08:49:37 1994", after the weekday.
bool ScanAsctimeForm(DateScanner& sc, HttpDateFields& f) {
  sc.SkipSpaces();
  f.month = MonthIndex(sc.Word());
  if (f.month == 0) return false;
  sc.SkipSpaces();
  if (!sc.Number(1, 2, f.day)) return false;
  sc.SkipSpaces();
  if (!sc.Time(f.hour, f.minute, f.second)) return false;
  sc.SkipSpaces();
  // The year comes last and no zone is read; ParseHttpDate takes the time as UTC.
  return sc.Number(4, 4, f.year);
}

}  // namespace

// These names are written to saved JSON and matched by FromJson, so changing one makes existing
// saves unreadable.
const char* ToString(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Utc: return "Utc";
    case DateTimeKind::Local: return "Local";
    case DateTimeKind::Unspecified: break;
  }
  return "Unspecified";
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
  // The month is checked before DaysInMonth uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
  const int64_t secs = days * 86'400 + hour * 3'600 + minute * 60 + second;
  return DateTime(secs * TicksPerSecond, kind);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point tp) {
  using Tick = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
  // The cast drops any part finer than a tick, rounding toward zero.
  const int64_t sinceEpoch = std::chrono::duration_cast<Tick>(tp.time_since_epoch()).count();
  return DateTime(AddClamped(UnixEpochTicks, sinceEpoch), DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromTimePoint(std::chrono::system_clock::now()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970).day; }
// The remainder is taken first, leaving the ticks since midnight. Minute and Second need no such
// step, because a day is a whole number of hours and minutes.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / (3'600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1'000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) {
    Debug::LogError("DateTime: refused to add a NaN number of seconds to " + ToString());
    return *this;
  }
  const double delta = seconds * static_cast<double>(TicksPerSecond);
  // Limits are tested as doubles before rounding, because llround has no defined result for values
  // beyond 64 bits. Infinities end here too.
  if (delta >= static_cast<double>(MaxTicks)) return DateTime(MaxTicks, kind_);
  if (delta <= -static_cast<double>(MaxTicks)) return DateTime(0, kind_);
  return DateTime(AddClamped(ticks_, std::llround(delta)), kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(AddClamped(ticks_, ticks), kind_); }

double DateTime::operator-(const DateTime& other) const {
  // Subtracting as integers first keeps the difference exact; tick counts of present-day dates are
  // too large for a double to hold exactly. Both values lie in 0..MaxTicks, so this cannot
  // overflow.
  return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset that applies at this wall-clock time: guess with the wall time read as UTC, then
  // take the offset at the guessed instant (right across daylight-saving changes but for the
  // skipped or repeated hour itself).
  const int64_t guess = AddClamped(ticks_, -LocalOffsetSeconds(ticks_) * TicksPerSecond);
  // Starts again from ticks_, using the guess only to look up the offset. If the zone goes from +1
  // to +2 hours at 01:00 UTC, wall time 01:30 first finds +2 and guesses 23:30 the day before; the
  // offset there is +1, giving the correct 00:30.
  return DateTime(AddClamped(ticks_, -LocalOffsetSeconds(guess) * TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // One lookup is enough here, since the ticks are already read as UTC.
  return DateTime(AddClamped(ticks_, LocalOffsetSeconds(ticks_) * TicksPerSecond), DateTimeKind::Local);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
  DateScanner sc(text);
  sc.SkipSpaces();
  HttpDateFields f;
  f.weekday = WeekdayIndex(sc.Word());
  if (f.weekday < 0) return std::nullopt;
  // A comma directly after the weekday tells the two RFC forms from the asctime form.
  const bool ok = sc.Char(',') ? ScanRfcForm(sc, f) : ScanAsctimeForm(sc, f);
  if (!ok || !sc.AtEnd()) return std::nullopt;
  auto d = FromParts(f.year, f.month, f.day, f.hour, f.minute, f.second, DateTimeKind::Utc);
  // This also catches a two-digit year placed in the wrong century, since 100 years is never a
  // whole number of weeks.
  if (!d || d->DayOfWeek() != f.weekday) return std::nullopt;
  return d;
}

std::string DateTime::ToString() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", Year(), Month(), Day(), Hour(), Minute(),
                Second(), static_cast<long long>(ticks_ % TicksPerSecond), kind_ == DateTimeKind::Utc ? "Z" : "");
  return buf;
}

// The engine:: qualifier is needed because the member ToString hides the function that names a
// kind.
nlohmann::json DateTime::ToJson() const { return {{"Ticks", ticks_}, {"Kind", engine::ToString(kind_)}}; }

std::optional<DateTime> DateTime::FromJson(const nlohmann::json& j, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<DateTime> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!j.is_object()) return fail("a date must be an object with Ticks and Kind, not " + json_bounds::Preview(j));
  const auto t = j.find("Ticks");
  if (t == j.end() || !(t->is_number_integer())) return fail("a date needs an integer Ticks member");
  // Unsigned values are compared as unsigned: one above the int64_t range could turn negative if
  // read as signed. Checking here also keeps the constructor from silently clamping a bad value.
  if (t->is_number_unsigned() ? t->get<uint64_t>() > static_cast<uint64_t>(MaxTicks)
                              : (t->get<int64_t>() < 0 || t->get<int64_t>() > MaxTicks))
    return fail("date Ticks out of range: " + json_bounds::Preview(*t));
  DateTimeKind kind = DateTimeKind::Unspecified;
  // A missing Kind is accepted as Unspecified, but one that is present must be a known name.
  if (const auto k = j.find("Kind"); k != j.end()) {
    const std::string name = k->is_string() ? k->get<std::string>() : "";
    if (name == "Utc")
      kind = DateTimeKind::Utc;
    else if (name == "Local")
      kind = DateTimeKind::Local;
    else if (name != "Unspecified")
      return fail("date Kind must be Unspecified, Utc or Local, not " + json_bounds::Preview(*k));
  }
  return DateTime(t->get<int64_t>(), kind);
}

void to_json(nlohmann::json& j, const DateTime& d) { j = d.ToJson(); }

void from_json(const nlohmann::json& j, DateTime& d) {
  std::string error;
  auto parsed = DateTime::FromJson(j, &error);
  if (!parsed) throw nlohmann::json::type_error::create(302, error, &j);
  // Assigned only after a successful parse, so d keeps its old value when this throws.
  d = *parsed;
}

}  // namespace engine
