/*
 * Pins down the date type's tick arithmetic, zone conversion, HTTP date parsing, JSON form and
 * text form. Expected dates come mostly from a helper that builds UTC values, and table rows run
 * under a trace so that a failure names its row. Equality between dates ignores the kind, so tests
 * that care about the kind check it separately. Tests that depend on the local zone set TZ through
 * a scoped guard, which changes the whole process until it is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Debug.h"
#include "engine/time/DateTime.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Dereferences the result unchecked, so the parts must form a real date; impossible ones are
// tested through FromParts directly.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The value is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library reread TZ; changing the variable alone need not affect later local time
    // calls.
    tzset();
  }
  ~ScopedTimeZone() {
    // An empty optional means TZ was not set at all, which differs from being set to an empty
    // string, so it is removed again.
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace

TEST(DateTimeTest, TicksMatchTheCalendarAtTheEdgesOfTheRange) {
  EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
  EXPECT_EQ(DateTime::MinValue().Year(), 1);
  EXPECT_EQ(DateTime::MinValue().Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1);  // a Monday
  EXPECT_EQ(Utc(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // A tick is 100 ns, so a day has 864,000,000,000 of them; the 719,162 days from 0001-01-01 to
  // 1970-01-01 give this number.
  EXPECT_EQ(Utc(1970, 1, 1).Ticks(), 621355968000000000LL);
  // The last tick of year 9999: 3,652,059 days of 864,000,000,000 ticks, less one because counting
  // starts at 0.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999LL);
  EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue().Month(), 12);
  EXPECT_EQ(DateTime::MaxValue().Day(), 31);
  EXPECT_EQ(DateTime::MaxValue().Second(), 59);

  // The last seconds of a leap day catch a slip in the leap rule as well as a carry into the next
  // day. Weekdays count from Sunday as 0.
  const DateTime leap = Utc(2024, 2, 29, 23, 59, 58);
  EXPECT_EQ(leap.Year(), 2024);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.Hour(), 23);
  EXPECT_EQ(leap.Minute(), 59);
  EXPECT_EQ(leap.Second(), 58);
  EXPECT_EQ(leap.DayOfWeek(), 4);  // Thursday
}

TEST(DateTimeTest, FromPartsRejectsImpossibleDates) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // Each row breaks one limit. 1900 has no 29 February because a century year is a leap year only
  // when 400 divides it, and second 60 is refused, so leap seconds cannot be expressed.
  const Case bad[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                      {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                      {2024, 1, 1, 0, 0, 60}, {2024, 1, 0, 0, 0, 0}};
  for (const auto& c : bad) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
    EXPECT_FALSE(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s));
  }
  // The counterpart of the 1900 row: 400 divides 2000, so the day exists.
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
}

TEST(DateTimeTest, ArithmeticInSecondsKeepsTheKindAndClampsToTheRange) {
  const DateTime t = Utc(2024, 3, 5, 10, 0, 0);
  const DateTime later = t.AddSeconds(90);
  EXPECT_EQ(later, Utc(2024, 3, 5, 10, 1, 30));
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ(later - t, 90.0);
  EXPECT_DOUBLE_EQ(t - later, -90.0);
  EXPECT_EQ(t.AddMinutes(45), Utc(2024, 3, 5, 10, 45, 0));
  EXPECT_EQ(t.AddHours(22), Utc(2024, 3, 6, 8, 0, 0));
  // Five days before 5 March is 29 February because 2024 is a leap year; in a common year it would
  // be 28 February.
  EXPECT_EQ(t.AddDays(-5), Utc(2024, 2, 29, 10, 0, 0));
  // 0.25 s is 2,500,000 ticks of 100 ns, and 1e-7 s is the smallest step that the type can hold.
  EXPECT_EQ(t.AddSeconds(0.25).Ticks() - t.Ticks(), 2'500'000);
  EXPECT_EQ(t.AddSeconds(1e-7).Ticks() - t.Ticks(), 1);

  // Results outside the range stop at the nearest end instead of wrapping. The infinite and 1e300
  // inputs matter because converting a double that does not fit into an integer is undefined in
  // C++, so the limit has to apply before the conversion.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  EXPECT_EQ(t.AddSeconds(std::numeric_limits<double>::infinity()), DateTime::MaxValue());
  EXPECT_EQ(t.AddSeconds(-1e300), DateTime::MinValue());
  // The constructor clamps too, so a negative tick count becomes the earliest date.
  EXPECT_EQ(DateTime(-5).Ticks(), 0);

  // Echo is off because the warning is expected. Clearing the capture first ensures that the match
  // below comes from this call and not from an earlier message.
  engine::Debug::SetEcho(false);
  engine::Debug::ClearCapture();
  // NaN has no nearest end to clamp to, so the date stays as it was and a message is logged.
  EXPECT_EQ(t.AddSeconds(std::nan("")), t);
  EXPECT_TRUE(engine::Debug::CapturedContains("NaN"));
  // The echo setting is static and would otherwise stay off for later tests.
  engine::Debug::SetEcho(true);
}

TEST(DateTimeTest, ComparisonAndSubtractionIgnoreTheKind) {
  // Both hold the same ticks, 500 s after the start of year 1, and differ in kind alone. No zone
  // offset enters the comparison, so a UTC and a local value for the same moment need not be
  // equal.
  const DateTime utc(5'000'000'000, DateTimeKind::Utc);
  const DateTime local(5'000'000'000, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_DOUBLE_EQ(utc - local, 0.0);
  EXPECT_LT(DateTime::MinValue(), utc);
  EXPECT_GT(utc.AddTicks(1), local);
}

TEST(DateTimeTest, LocalAndUniversalConversionFollowTheZoneAndDaylightSaving) {
  {
    // POSIX zone strings count hours west of Greenwich, so -9 means nine hours ahead of UTC: 20:00
    // on 5 March becomes 05:00 on 6 March.
    ScopedTimeZone tz("KST-9");
    const DateTime utc = Utc(2024, 3, 5, 20, 0, 0);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Day(), 6);
    EXPECT_EQ(local.Hour(), 5);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // Needed beside the line above, since equality would also pass with the wrong kind.
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Converting to the kind a value already has must not apply the offset a second time.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified reads as UTC going local, as local going universal.
    EXPECT_EQ(utc.WithKind(DateTimeKind::Unspecified).ToLocalTime(), local);
    EXPECT_EQ(local.WithKind(DateTimeKind::Unspecified).ToUniversalTime(), utc);
    // The earliest date cannot move below year 1.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
  }
  {
    // Five hours behind UTC, and four from the second Sunday in March to the first Sunday in
    // November. Noon UTC is therefore 7:00 in January and 8:00 in July.
    ScopedTimeZone tz("EST5EDT,M3.2.0,M11.1.0");
    const DateTime winter = Utc(2024, 1, 15, 12, 0, 0);
    const DateTime summer = Utc(2024, 7, 15, 12, 0, 0);
    EXPECT_EQ(winter.ToLocalTime().Hour(), 7);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 8);
    // The way back must use the offset in force on that date, not the one in force when the test
    // runs.
    EXPECT_EQ(winter.ToLocalTime().ToUniversalTime(), winter);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
  }
}

TEST(DateTimeTest, NowClocksAgreeWithTheSystemClock) {
  // A zone without daylight saving keeps the nine-hour difference below true all year.
  ScopedTimeZone tz("KST-9");
  const DateTime utc = DateTime::UtcNow();
  const DateTime local = DateTime::Now();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_GT(utc.Year(), 2000);
  // Nine hours apart, give or take the moment between the two reads.
  EXPECT_NEAR(local - utc, 9 * 3600.0, 60.0);
  const std::time_t now = std::time(nullptr);
  // Subtracting the epoch gives seconds since 1970, the same count that std::time returns on POSIX
  // systems; the 60 s allowance covers the time between the reads.
  EXPECT_NEAR(utc - DateTime(DateTime::UnixEpochTicks), static_cast<double>(now), 60.0);
}

TEST(DateTimeTest, ParsesTheThreeHttpDateForms) {
  struct Case {
    const char* name;
    const char* text;
    // Empty means that the text must be refused.
    std::optional<DateTime> want;
  };
  // The rows fix how strict the parser is: letter case, outer spaces and a one-digit day are
  // forgiven, but the weekday must match the date and nothing may follow the zone. The asctime
  // form carries no zone and is read as UTC, while the comma form without one is refused. The
  // two-digit year 94 means 1994.
  const Case cases[] = {
      {"IMF fixdate", "Sun, 27 Dec 2026 14:38:34 GMT", Utc(2026, 12, 27, 14, 38, 34)},
      {"a Tuesday in March", "Tue, 05 Mar 2024 10:00:00 GMT", Utc(2024, 3, 5, 10, 0, 0)},
      {"single-digit day and spaces", "  Tue,  5 Mar 2024 10:00:00 GMT  ", Utc(2024, 3, 5, 10, 0, 0)},
      {"UTC zone, lower case", "tue, 05 mar 2024 10:00:00 utc", Utc(2024, 3, 5, 10, 0, 0)},
      {"obsolete long form", "Sunday, 06-Nov-94 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"asctime", "Sun Nov  6 08:49:37 1994", Utc(1994, 11, 6, 8, 49, 37)},
      {"leap day", "Thu, 29 Feb 2024 23:59:59 GMT", Utc(2024, 2, 29, 23, 59, 59)},
      {"wrong weekday", "Mon, 27 Dec 2026 14:38:34 GMT", std::nullopt},
      {"no zone", "Sun, 27 Dec 2026 14:38:34", std::nullopt},
      {"other zone", "Sun, 27 Dec 2026 14:38:34 PST", std::nullopt},
      {"bad month", "Sun, 27 Dex 2026 14:38:34 GMT", std::nullopt},
      {"impossible day", "Sat, 30 Feb 2026 14:38:34 GMT", std::nullopt},
      {"hour 24", "Sun, 27 Dec 2026 24:00:00 GMT", std::nullopt},
      {"trailing garbage", "Sun, 27 Dec 2026 14:38:34 GMT x", std::nullopt},
      {"year 0", "Sat, 01 Jan 0000 00:00:00 GMT", std::nullopt},
      {"empty", "", std::nullopt},
      {"garbage", "not a date", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = DateTime::ParseHttpDate(c.text);
    // Must be fatal: if a refused row parsed after all, the code below would dereference an empty
    // expected value.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.want) << got->ToString();
      EXPECT_EQ(got->Kind(), DateTimeKind::Utc);
    }
  }
}

TEST(DateTimeTest, ParsedHeaderIsUtcWhateverTheLocalZone) {
  // A zone far from UTC exposes a parser that reads the fields as local time; the hour would then
  // be off by nine.
  ScopedTimeZone tz("KST-9");
  const auto d = DateTime::ParseHttpDate("Tue, 05 Mar 2024 10:00:00 GMT");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Hour(), 10);
  EXPECT_EQ(d->ToUniversalTime(), *d);
}

TEST(DateTimeTest, JsonShapeRoundTripsWithFullPrecision) {
  // The last value ends in 1 and lies far above 2^53, where neighbouring doubles are 128 apart, so
  // a trip through floating point would lose that tick.
  const DateTime values[] = {DateTime::MinValue(), DateTime::MaxValue(),
                             Utc(2026, 12, 27, 14, 38, 34).AddTicks(1234567),
                             DateTime(638'000'000'000'000'001, DateTimeKind::Local)};
  for (const auto& v : values) {
    SCOPED_TRACE(v.ToString());
    const nlohmann::json j = v;
    const auto text = j.dump();
    const auto back = nlohmann::json::parse(text).get<DateTime>();
    EXPECT_EQ(back.Ticks(), v.Ticks());
    EXPECT_EQ(back.Kind(), v.Kind());
  }
  // nlohmann::json sorts object keys by default, so Kind comes before Ticks in the text.
  EXPECT_EQ(nlohmann::json(Utc(1970, 1, 1)).dump(), R"({"Kind":"Utc","Ticks":621355968000000000})");
}

TEST(DateTimeTest, MalformedJsonDatesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    const char* json;
  };
  // The row past year 9999 is just one tick above the maximum. Reading JSON refuses such values,
  // whereas arithmetic clamps them.
  const Case cases[] = {
      {"string", R"("2024-03-05")"},
      {"no ticks", R"({"Kind":"Utc"})"},
      {"float ticks", R"({"Ticks":1.5,"Kind":"Utc"})"},
      {"negative ticks", R"({"Ticks":-1,"Kind":"Utc"})"},
      {"ticks past year 9999", R"({"Ticks":3155378976000000000,"Kind":"Utc"})"},
      {"unknown kind", R"({"Ticks":0,"Kind":"Mars"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(DateTime::FromJson(nlohmann::json::parse(c.json), &error));
    EXPECT_FALSE(error.empty());
    // The library's own conversion has no error string to fill, so it must throw for the same
    // inputs.
    EXPECT_THROW(nlohmann::json::parse(c.json).get<DateTime>(), nlohmann::json::type_error);
  }
  // A missing Kind is accepted and reads as Unspecified, unlike an unknown one, which is refused
  // above.
  const auto noKind = DateTime::FromJson(nlohmann::json::parse(R"({"Ticks":42})"));
  ASSERT_TRUE(noKind);
  EXPECT_EQ(noKind->Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, ToStringIsIsoWithSevenFractionDigits) {
  // Five ticks are 500 ns, hence the final digit 5 of seven. The Z marks UTC; an Unspecified value
  // gets no suffix.
  EXPECT_EQ(Utc(2026, 12, 27, 14, 38, 34).AddTicks(5).ToString(), "2026-12-27T14:38:34.0000005Z");
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01T00:00:00.0000000");
}
