#include "support/BattleTestKit.h"
#include "engine/ui/Button.h"

// Minutes of play on the fixture tables: a returning player whose heroes fight on their own
// while the player taps an affordable level-up button every few seconds.
TEST_F(BattleTest, MinutesOfPlayAdvanceTheStageAndKeepTheSavedRecordInStep) {
  PlantPlayer([](PlayerData& p) { p.Gold = 50; });
  StartMain();
  int stageChanges = 0;
  Stage().StageChanged.Add([&] { ++stageChanges; });
  double goldEarned = 0;
  Stage().GoldChanged.Add([&](double v) {
    if (v > 0) goldEarned += v;
  });
  const int savesAtStart = store->saveCount();
  int taps = 0;
  for (int second = 0; second < 150; ++second) {
    eng.RunFor(1);
    if (second % 4 != 0) continue;
    for (const auto& slot : Stage().Slots)
      if (slot->LvUpBtn->interactable && slot->LvUpBtn->enabled()) {
        slot->LvUpBtn->onClick.Invoke();
        ++taps;
        break;
      }
  }
  const PlayerData& live = Stage().PlayerData;
  EXPECT_GE(live.Stage, 5);
  EXPECT_GT(stageChanges, 4);
  EXPECT_EQ(live.TopStage, std::max(live.TopStage, live.Stage));
  EXPECT_GT(goldEarned, 0);
  EXPECT_GT(taps, 5);
  int levels = 0;
  for (const auto& slot : live.Slots) levels += slot->Lv - 1;
  EXPECT_EQ(levels, taps);

  // What is stored is the live record as of its last save: the stage and every level at once,
  // the gold as of the last save (kill gold since then waits for the next one).
  const auto stored = StoredPlayer();
  EXPECT_EQ(stored["Stage"].get<int>(), live.Stage);
  EXPECT_EQ(stored["TopStage"].get<int>(), live.TopStage);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(stored["Slots"][i]["Lv"].get<int>(), live.Slots[i]->Lv);
  EXPECT_LE(stored["Gold"].get<double>(), 50 + goldEarned);
  EXPECT_GT(store->saveCount(), savesAtStart + stageChanges);
  Stage().PlayerData.Save();
  EXPECT_EQ(StoredPlayer()["Gold"].get<double>(), live.Gold);
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Error), 0);

  // The next start of the scene reads it all back.
  const int stageBefore = live.Stage;
  engine::SceneManager::LoadScene("Main");
  eng.Step();
  EXPECT_EQ(Stage().PlayerData.Stage, stageBefore);
  EXPECT_EQ(HeroBase::Heroes.size(), 5u);
}
