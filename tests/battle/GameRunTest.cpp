#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/CsvData.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "layouts/Layouts.h"
#include "screens/bars/TopBar.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "screens/dialog/DialogManager.h"
#include "shell/lifecycle/GameManager.h"
#include "support/WholeGame.h"
#include "support/ui/UiDriver.h"

namespace {

// The whole game on the shipped data, the title tapped through to "Main".
class GameRunTest : public WholeGameTest<> {
 protected:
  static StageManager& Stage() { return *StageManager::Ins(); }
  static TopBar& Bar() { return *engine::FindObjectOfType<TopBar>(); }
  static float GameSpeed() { return Stage().PlayerStat.GameSpd; }
};

TEST_F(GameRunTest, FromTheTitleTheBarsFollowTheBattleTheBackKeyStopsTimeAndALevelUpSaves) {
  TapThroughTheTitle();

  // A new player's first check-in is due at once: claim it, then the back key closes the
  // reward pop-up and the track.
  const std::string claim = "Ui Canvas/Dialog/DialogAttendance/Panel/ClaimBtn";
  // A caution of the ad preload may lie over it for a moment.
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::TryFind(claim) && UiDriver::ReceivesPointerAt(claim); }, 10));
  ui.Click(claim);
  EXPECT_EQ(Stage().PlayerData.CheckCount, 1);
  ui.Back();
  ui.Back();
  eng.Step();
  EXPECT_EQ(UiDriver::TryFind("Ui Canvas/Dialog/DialogAttendance"), nullptr);

  // Minutes of play: the top bar shows the live gold and the stage of each set-up.
  int stagesSeen = 0;
  int lastStage = 0;
  for (int second = 0; second < 180; ++second) {
    eng.RunFor(1.0 / engine::Time::timeScale);
    EXPECT_EQ(Bar().GoldText->text, ExtensionMethods::ToCurrencyString(Stage().PlayerData.Gold)) << second;
    if (Stage().cStageSequence.IsRunning() && Stage().PlayerData.Stage != lastStage) {
      lastStage = Stage().PlayerData.Stage;
      ++stagesSeen;
      EXPECT_EQ(Bar().StageText->text, LanguageManager::Ins()->SetString("Stage") + " " + std::to_string(lastStage));
    }
  }
  EXPECT_GT(Stage().PlayerData.Stage, 1);
  EXPECT_GT(stagesSeen, 1);

  // The back key asks whether to quit and stops time; a second press closes it and the game
  // speed comes back.
  ASSERT_GT(engine::Time::timeScale, 0);
  ui.Back();
  eng.Step();
  auto* confirm = engine::FindObjectOfType<DialogConfirmAndCancel>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->Title->text, LanguageManager::Ins()->SetString("QuitGame"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_TRUE(BackkeyManager::Ins()->IsTimeStopped());
  ui.Back();
  eng.Step();
  EXPECT_EQ(engine::FindObjectOfType<DialogConfirmAndCancel>(), nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, GameSpeed());
  EXPECT_FALSE(engine::Application::quitRequested());

  // A level-up tap with enough gold raises the slot's level and stores it. The buttons are off
  // while a lose sequence runs, and one may start between the press and the release: then the
  // tap is made again once they are back.
  const std::string lvUpBtn = "Ui Canvas/Slots/Slot1/LvUpBtn";
  Stage().ChangeGold(1e9);
  int before = 0;
  bool raised = false;
  // A tap can also land in the frame a wave's last enemy breaks the wall; the button must work
  // within a few tries, not on the first one.
  for (int attempt = 0; attempt < 5 && !raised; ++attempt) {
    ASSERT_TRUE(eng.RunUntil(
        [&] { return UiDriver::Interactable(lvUpBtn) && UiDriver::ReceivesPointerAt(lvUpBtn); }, 30));
    before = Stage().PlayerData.Slots[0]->Lv;
    ui.Click(lvUpBtn);
    raised = Stage().PlayerData.Slots[0]->Lv == before + 1;
  }
  ASSERT_TRUE(raised);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["Slots"][0]["Lv"].get<int>(), before + 1);
  EXPECT_EQ(Bar().GoldText->text, ExtensionMethods::ToCurrencyString(Stage().PlayerData.Gold));

  for (const auto& e : engine::Debug::Captured())
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

// Every sprite the title, the battle and the dialogs look up by name has art: a name without a
// file would be drawn as a placeholder. New pictures go to tools/art/make_sprites.py.
TEST_F(GameRunTest, EverySpriteTheScreensLookUpHasArt) {
  TapThroughTheTitle();
  // A wave on the field: enemies, heroes with their shots, the slots and both bars.
  ASSERT_TRUE(eng.RunUntil([] { return engine::FindObjectOfType<EnemyBase>() != nullptr; }, 60));
  eng.RunFor(3);
  DialogManager& dialogs = *DialogManager::Ins();
  const std::vector<std::pair<const char*, std::function<void()>>> opens = {
      {"hero", [&] { dialogs.OpenHero(); }},
      {"relic", [&] { dialogs.OpenRelic(); }},
      {"castle", [&] { dialogs.OpenCastle(); }},
      {"ascension", [&] { dialogs.OpenAscension(); }},
      {"quest", [&] { dialogs.OpenQuest(); }},
      {"setting", [&] { dialogs.OpenSetting(); }},
      {"offline reward", [&] { dialogs.OpenOfflineReward(); }},
      {"attendance", [&] { dialogs.OpenAttendance(); }},
      {"shop", [&] { dialogs.OpenShop(); }},
      {"equipment", [&] { dialogs.OpenEquipment(); }},
      {"dungeon", [&] { dialogs.OpenDungeon(); }},
      {"crate reward", [&] { dialogs.OpenAdReward(*CsvData::Ins()->SuppliesChart.Find("1")); }},
      {"quest reward", [&] { dialogs.OpenAdReward(*CsvData::Ins()->QuestChart.Find("101")); }},
      {"dispatch", [&] { dialogs.OpenQuestInfo(Stage().PlayerData.Quests[0].get()); }},
      {"boss warning", [&] { dialogs.OpenBossWarning(); }},
      {"caution", [&] { dialogs.OpenCautionBar("caution"); }},
      {"confirm", [&] { dialogs.OpenConfirmAndCancel("title", "desc", [] {}); }},
  };
  for (const auto& [what, open] : opens) {
    SCOPED_TRACE(what);
    open();
    eng.RunFor(0.5);
  }
  for (int type = 1; type <= 6; ++type) {
    dialogs.OpenReceiveReward(static_cast<RewardType>(type), 10);
    eng.RunFor(0.2);
  }
  std::string missing;
  for (const auto& name : engine::SpriteAtlas::LookedUpWithoutArt()) missing += name + " ";
  EXPECT_EQ(missing, "") << "draw them in tools/art and run tools/art/make_sprites.py";
  EXPECT_GT(engine::SpriteAtlas::Get("Sprites/Icons")->spriteCount(), 20) << "the bars' icons were looked up";
  EXPECT_GT(engine::SpriteAtlas::Get("Sprites/Characters")->spriteCount(), 10) << "heroes and enemies were set up";
}

// A brand-new player was never away: the record made at the first start stamps the start of
// the offline time with the clock's now, so the start sequence's offline reward pays nothing.
TEST_F(GameRunTest, AFirstStartOnAnEmptySaveEarnsNoOfflineReward) {
  TapThroughTheTitle();
  ASSERT_TRUE(Stage().PlayerData.IsLoaded());
  // Past the five seconds after which the start sequence asks for the offline reward.
  eng.RunFor(8);
  EXPECT_TRUE(GameManager::OfflineRewardOpened());
  EXPECT_EQ(UiDriver::TryFind("Ui Canvas/Dialog/DialogOfflineReward"), nullptr);
  const double away = engine::DateTime::UtcNow() - Stage().PlayerData.OfflineStartTime;
  EXPECT_LT(away, 60) << "seconds between the first record's stamp and now";
}

// A player who quit 47 minutes ago (the quit path stamped the offline start) earns those
// minutes, below the two-hour cap, when the game starts again.
TEST_F(GameRunTest, AStartAfterAQuitEarnsTheMinutesSinceTheQuit) {
  PlayerData p;
  p.Init();
  p.IsFirstPlay = false;
  p.TutorialStep = 99;
  for (size_t i = 0; i < 5; ++i) p.FindHero(std::string(ConstantData::StartHeroes[i]))->SlotNo = static_cast<int>(i) + 1;
  p.CheckCount = 1;
  p.CheckStartTime = engine::DateTime::UtcNow();
  p.OfflineStartTime = engine::DateTime::UtcNow().AddMinutes(-47);
  p.Save();
  TapThroughTheTitle();

  const std::string offline = "Ui Canvas/Dialog/DialogOfflineReward";
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::TryFind(offline) != nullptr; }, 10));
  EXPECT_EQ(UiDriver::Text(offline + "/Panel/OfflineTimeText"), "Time away: 0 h 47 min");
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::ReceivesPointerAt(offline + "/Panel/GetBtn"); }, 10));
  const double gold = Stage().PlayerData.Gold;
  ui.Click(offline + "/Panel/GetBtn");
  EXPECT_GT(Stage().PlayerData.Gold, gold);
}

// Back after a day away: the attendance check-in is due, the offline reward pays the capped
// two hours, and a quest dispatched before the break waits on the board to be claimed.
TEST_F(GameRunTest, ARestartAfterADayAwayShowsTheAttendanceTheOfflineRewardAndAFinishedQuest) {
  const engine::DateTime left = engine::DateTime::UtcNow().AddHours(-23);
  PlayerData p;
  p.Init();
  p.IsFirstPlay = false;
  p.TutorialStep = 99;
  for (size_t i = 0; i < 5; ++i) p.FindHero(std::string(ConstantData::StartHeroes[i]))->SlotNo = static_cast<int>(i) + 1;
  p.CheckCount = 3;
  p.CheckStartTime = left;
  p.OfflineStartTime = left;
  p.Quests[0]->ChangeQuest(*CsvData::Ins()->QuestChart.Find("101"));
  p.Quests[0]->Dispatch(left, {p.FindHero("10001")});
  p.Save();
  TapThroughTheTitle();

  const std::string attendance = "Ui Canvas/Dialog/DialogAttendance";
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::TryFind(attendance) != nullptr; }, 5));
  EXPECT_EQ(UiDriver::Text(attendance + "/Panel/ExpBar/ExpText"), "3/15");
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::ReceivesPointerAt(attendance + "/Panel/ClaimBtn"); }, 10));
  const double stones = Stage().PlayerData.SoulStone;
  ui.Click(attendance + "/Panel/ClaimBtn");
  EXPECT_EQ(Stage().PlayerData.SoulStone, stones + 30) << "day 4 of the shipped track";
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["CheckCount"].get<int>(), 4);
  ui.Back();
  ui.Back();

  const std::string offline = "Ui Canvas/Dialog/DialogOfflineReward";
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::TryFind(offline) != nullptr; }, 10));
  EXPECT_EQ(UiDriver::Text(offline + "/Panel/OfflineTimeText"), "Time away: 2 h 0 min");
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::ReceivesPointerAt(offline + "/Panel/GetBtn"); }, 10));
  const double gold = Stage().PlayerData.Gold;
  ui.Click(offline + "/Panel/GetBtn");
  EXPECT_GT(Stage().PlayerData.Gold, gold);
  ui.Back();
  eng.Step();

  ASSERT_TRUE(eng.RunUntil([] { return UiDriver::ReceivesPointerAt("Ui Canvas/PlayerUi/QuestBtn"); }, 10));
  ui.Click("Ui Canvas/PlayerUi/QuestBtn");
  const std::string row = "Ui Canvas/Dialog/DialogQuest/Panel/QuestBar1";
  ASSERT_TRUE(UiDriver::Visible(row + "/AchieveBtn"));
  ui.Click(row + "/AchieveBtn");
  ui.Click("Ui Canvas/Dialog/DialogAdReward/Panel/GetBtn");
  EXPECT_EQ(Stage().PlayerData.TotalClearQuestCount, 1);
  EXPECT_TRUE(UiDriver::Visible(row + "/DisPatchBtn"));
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["Quests"][0]["IsDiapatch"].get<bool>(), false);

  for (const auto& e : engine::Debug::Captured())
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

}  // namespace
