/*
 * Checks how cooldown timers read the engine's clock: when they count as over, what remainder and
 * ratio they report, and how restarts, passed time, a new length or a stopped game clock change
 * that. A test creates timers, moves time on by stepping the fixture's engine, then reads them, so
 * the order of starting and stepping decides the expected numbers. Game-time and real-time timers
 * are run side by side where they should differ.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "foundation/timers/CoolTimer.h"
#include "foundation/timers/CoolTimerReal.h"

namespace {

class CoolTimerTest : public ::testing::Test {
 protected:
  // A step without an argument is 1/64 s of game time at scale 1.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step();
  }
  engine::Engine eng;
};

TEST_F(CoolTimerTest, ReadyTimerIsOverAtOnce) {
  auto t = CoolTimer::CreateCoolTimer<GameCoolTimer>(5, true);
  EXPECT_TRUE(t->IsCooltimeEnd());
  // A ready game timer reports a huge negative remainder with the ratio held at 0, while
  // CoolTimerReal reports exactly 0.
  EXPECT_LT(t->GetRemainingCoolTime(), -1e38f);
  EXPECT_FLOAT_EQ(t->GetRatio(), 0.0f);
  CoolTimerReal r(5, true, true);
  EXPECT_TRUE(r.IsCooltimeEnd());
  EXPECT_EQ(r.GetRemainingCoolTime(), 0.0f);
  EXPECT_EQ(r.GetDebugTimer(), "0.00/5.00");
}

TEST_F(CoolTimerTest, BlockedTimerRunsUntilRestarted) {
  auto game = CoolTimer::CreateCoolTimer<GameCoolTimer>(1, false);
  auto real = CoolTimer::CreateCoolTimer<RealCoolTimer>(1, false);
  CoolTimerReal flagged(1, false, false);
  EXPECT_EQ(game->OriginalActiveTime(), std::numeric_limits<float>::max());
  eng.Step(1e6);  // a million seconds of real time in one frame
  Frames(10);
  EXPECT_FALSE(game->IsCooltimeEnd());
  EXPECT_FALSE(real->IsCooltimeEnd());
  EXPECT_FALSE(flagged.IsCooltimeEnd());
  EXPECT_GT(flagged.GetRemainingCoolTime(), 1e38f);
  real->RestartCooltime();
  flagged.StartCooltime();
  eng.Step(1.5);
  EXPECT_TRUE(real->IsCooltimeEnd());
  EXPECT_TRUE(flagged.IsCooltimeEnd());
}

TEST_F(CoolTimerTest, EndIsStrictlyAfterTheEndReading) {
  Frames(3);
  auto t = CoolTimer::CreateCoolTimer<GameCoolTimer>(1, true);
  CoolTimerReal r(1, true, true);
  t->RestartCooltime();
  r.StartCooltime();
  // 1/64 is a power of two, so the clock lands on the end reading without rounding. Changing the
  // frame length could hide the strict comparison.
  Frames(64);  // exactly one second of game time at scale 1
  EXPECT_FALSE(t->IsCooltimeEnd());
  EXPECT_FALSE(r.IsCooltimeEnd());
  EXPECT_EQ(t->GetRemainingCoolTime(), 0.0f);
  Frames(1);
  EXPECT_TRUE(t->IsCooltimeEnd());
  EXPECT_TRUE(r.IsCooltimeEnd());
}

TEST_F(CoolTimerTest, PassedTimeShortensRemainingButNotTheEnd) {
  auto t = CoolTimer::CreateCoolTimer<GameCoolTimer>(10, true);
  t->RestartCoolTimeWithPassedTime(3);
  EXPECT_FLOAT_EQ(t->GetRemainingCoolTime(), 7.0f);
  EXPECT_EQ(t->GetTimerStatus(), "7.00/10.00");
  EXPECT_EQ(TimerExtension::ToString(*t), "7.00/10.00");
  // After 8 s the remainder is 10 - 3 - 8 = -1, yet the end still lies at 10 s and is passed only
  // by the next run.
  eng.RunFor(8);
  EXPECT_FALSE(t->IsCooltimeEnd());
  EXPECT_LT(t->GetRemainingCoolTime(), 0.0f);
  eng.RunFor(2.1);
  EXPECT_TRUE(t->IsCooltimeEnd());
  t->RestartCooltime(4);
  EXPECT_FLOAT_EQ(t->GetRemainingCoolTime(), 4.0f);  // a plain restart clears the correction
}

TEST_F(CoolTimerTest, GameTimeStandsStillAtScaleZero) {
  auto game = CoolTimer::CreateCoolTimer<GameCoolTimer>(1, true);
  auto real = CoolTimer::CreateCoolTimer<RealCoolTimer>(1, true);
  CoolTimerReal flaggedGame(1, true, true);
  game->RestartCooltime();
  real->RestartCooltime();
  flaggedGame.StartCooltime();
  engine::Time::timeScale = 0;
  eng.RunFor(2);
  EXPECT_FALSE(game->IsCooltimeEnd());
  EXPECT_FALSE(flaggedGame.IsCooltimeEnd());
  EXPECT_TRUE(real->IsCooltimeEnd());
  EXPECT_FLOAT_EQ(game->GetRatio(), 1.0f);
}

TEST_F(CoolTimerTest, RescaleKeepsTheFractionDone) {
  auto t = CoolTimer::CreateCoolTimer<GameCoolTimer>(10, true);
  t->RestartCooltime();
  eng.RunFor(5);
  ASSERT_FLOAT_EQ(static_cast<float>(engine::Time::time), 5.0f);
  t->ScaleTimer(2);
  // Half of 10 s was done, so half of 20 s remains. The ratio matches (20 - 5) / 20, the distance
  // to the end over the length, and not 10 / 20.
  EXPECT_FLOAT_EQ(t->GetRemainingCoolTime(), 10.0f);
  EXPECT_FLOAT_EQ(t->GetCoolEndTime(), 20.0f);
  EXPECT_FLOAT_EQ(t->GetRatio(), 0.75f);
  EXPECT_EQ(t->GetTimerStatus(), "10.00/20.00");
}

TEST_F(CoolTimerTest, FlaggedTimerLengthChanges) {
  CoolTimerReal r(10, true, true);
  r.StartCooltime(4);
  EXPECT_EQ(r.GetDebugTimer(), "4.00/4.00");
  eng.RunFor(1);
  // The start is kept: 2 s minus the 1 s already run leaves 1 s.
  r.ModifyTimeLength(2);
  EXPECT_FLOAT_EQ(r.GetRemainingCoolTime(), 1.0f);
  eng.RunFor(1.5);
  EXPECT_TRUE(r.IsCooltimeEnd());
  r.ForceEndCooltime();
  EXPECT_TRUE(r.IsCooltimeEnd());
}

}  // namespace
