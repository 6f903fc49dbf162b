/*
 * Checks the life of a stat sheet: construction leaves its attribute maps empty, and Init fills
 * them with zero entries and resets the plain values. Init also writes the global time scale, so
 * it reaches beyond the sheet itself. The maps can be read and changed without errors only after
 * Init, because a missing or unknown attribute is logged as an error.
 */
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/constants/ConstantData.h"
#include "data/stat/PlayerStat.h"
#include "engine/time/Time.h"

namespace {
class PlayerStatTest : public DataTest {
 protected:
  // Gathers the per-attribute maps so one loop can check them all. The pointers lead into the
  // sheet passed in, which must outlive the list. A map added to the sheet has to be added here to
  // be covered.
  static std::vector<const AttrMap*> Maps(const PlayerStat& s) {
    return {&s.NormalEnemyGoldInc, &s.NormalEnemyGoldDec, &s.BossEnemyGoldInc, &s.BossEnemyGoldDec,
            &s.NormalEnemyHpInc,   &s.NormalEnemyHpDec,   &s.BossEnemyHpInc,   &s.BossEnemyHpDec,
            &s.NormalEnemySpdInc,  &s.NormalEnemySpdDec,  &s.BossEnemySpdInc,  &s.BossEnemySpdDec,
            &s.NormalEnemyDefInc,  &s.NormalEnemyDefDec,  &s.BossEnemyDefInc,  &s.BossEnemyDefDec,
            &s.MinionAtkInc,       &s.MinionAtkDec,       &s.MinionSpdInc,     &s.MinionSpdDec};
  }
};

TEST_F(PlayerStatTest, ConstructorLeavesTheMapsEmpty) {
  PlayerStat s;
  // Before Init the start stage is 0 and the offline limit is 0. Init raises them to 1 and 120.
  EXPECT_EQ(s.StartStage, 0);
  EXPECT_EQ(s.OfflineRewardLimitMin, 0);
  EXPECT_EQ(s.GainGold, 1);
  EXPECT_EQ(s.GameSpd, 1.25f);
  EXPECT_FALSE(s.UseAutoSkill);
  for (const AttrMap* m : Maps(s)) EXPECT_EQ(m->size(), 0u);
  // Reading a key that is not there is logged, not inserted.
  EXPECT_EQ(s.MinionAtkInc.Get(Attr::Red), 0);
  EXPECT_EQ(s.MinionAtkInc.size(), 0u);
  EXPECT_EQ(Errors(), 1);
}

TEST_F(PlayerStatTest, InitResetsEverythingAndSetsTheTimeScale) {
  PlayerStat s;
  // Every value set here differs from the one expected after Init, so a field that Init skips
  // shows up.
  s.StartStage = 9;
  s.QuestTime = -25;
  s.LvUpGold = 30;
  s.MoatSlowRate = 10;
  s.OfflineRewardAdd = 5;
  s.BossEnemyHpDec.Set(Attr::Blue, 40);
  // The speed buff was running: Init sets the base speed back until the buff is re-run.
  s.GameSpd = ConstantData::BuffGameSpeedRate;
  s.UseAutoSkill = true;
  s.GainGold = ConstantData::BuffGainGoldRate;
  engine::Time::timeScale = 0;  // a dialog had stopped time

  s.Init();
  EXPECT_EQ(s.StartStage, 1);
  EXPECT_EQ(s.OfflineRewardLimitMin, 120);
  EXPECT_EQ(s.QuestTime, 0);
  EXPECT_EQ(s.LvUpGold, 0);
  EXPECT_EQ(s.MoatSlowRate, 0);
  EXPECT_EQ(s.OfflineRewardAdd, 0);
  EXPECT_EQ(s.GameSpd, 1.25f);
  EXPECT_FALSE(s.UseAutoSkill);
  EXPECT_EQ(s.GainGold, 1);
  // The stopped clock takes on the sheet's base speed: 0 becomes 1.25.
  EXPECT_EQ(engine::Time::timeScale, 1.25f);
  for (const AttrMap* m : Maps(s)) {
    EXPECT_EQ(m->size(), 4u);
    for (Attr a : {Attr::None, Attr::Red, Attr::Green, Attr::Blue}) EXPECT_EQ(m->Get(a), 0);
  }
  // Every attribute has an entry by now, so none of the reads above was logged as missing.
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PlayerStatTest, AttrMapAddsToAnEntryAndRefusesUnknownAttributes) {
  PlayerStat s;
  s.Init();
  s.MinionSpdInc.Add(Attr::Green, 12.5f);
  s.MinionSpdInc.Add(Attr::Green, 2.5f);
  // Add accumulates: 0 + 12.5 + 2.5 = 15.
  EXPECT_EQ(s.MinionSpdInc.Get(Attr::Green), 15);
  // The value 9 names none of the four attributes. The map keeps its size and one error is logged.
  s.MinionSpdInc.Set(static_cast<Attr>(9), 1);
  EXPECT_EQ(s.MinionSpdInc.size(), 4u);
  EXPECT_EQ(Errors(), 1);
}
}  // namespace
