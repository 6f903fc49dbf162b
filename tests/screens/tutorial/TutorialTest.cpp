#include "screens/tutorial/TutorialManager.h"

#include <string>
#include <vector>

#include "support/BattleTestKit.h"
#include "battle/HeroUi.h"
#include "battle/ports/HeroAttack.h"
#include "battle/skills/SkillController.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SlotData.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "screens/dialog/BackkeyManager.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "support/ui/UiDriver.h"

namespace {

std::string Overlay(int no) { return "Ui Canvas/Tutorial/TutorialStep" + std::to_string(no); }
std::string Box(int no) { return Overlay(no) + "/Box"; }

// The main scene on the battle's fixture tables, driven by taps as a player would.
class TutorialTest : public BattleTest {
 protected:
  // The step overlays shown now, by step number.
  static std::vector<int> Shown() {
    std::vector<int> out;
    for (int no = 1; no <= 6; ++no)
      if (engine::GameObject* go = UiDriver::TryFind(Overlay(no)); go && go->activeInHierarchy()) out.push_back(no);
    return out;
  }
  int StoredStep() const {
    const nlohmann::json p = StoredPlayer();
    return p.is_object() ? p.value("TutorialStep", -1) : -1;
  }
  static TutorialManager& Tutorial() { return *TutorialManager::Ins(); }
  // Game seconds at the game speed (no time-stopping dialog open).
  void RunGame(double seconds) { eng.RunFor(seconds / engine::Time::timeScale); }
  void TapStep(int no) { ui.Click(Box(no)); }
  // A tap at the top edge of the screen: the back panel of a dialog that covers it.
  void TapBackPanel() { ui.TapScreen({540, 2140}); }

  static HeroBase* HeroInSlot(int slotNo) {
    for (const auto& h : HeroBase::Heroes)
      if (h && h->Data && h->Data->SlotNo == slotNo) return h.Get();
    return nullptr;
  }
  SlotData& Slot3() { return *Stage().PlayerData.Slots[2]; }

  UiDriver ui{eng};
};

TEST_F(TutorialTest, AFreshSaveIsGuidedThroughEveryStepAndNeverAgain) {
  StartMain();
  ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"DialogAttendance"}) << "a new player's first check-in";
  ASSERT_TRUE(eng.RunUntil([] { return !Shown().empty(); }, 3));
  EXPECT_EQ(Shown(), std::vector<int>{1});
  EXPECT_EQ(UiDriver::Text(Box(1) + "/StepDesc"), "desc_tutorial_step_1") << "the fixture has no such string";

  // The check-in track lies over the step: its tap belongs to the track.
  TapStep(1);
  EXPECT_EQ(Stage().PlayerData.TutorialStep, 0);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  // Claimed, so the track stays shut at the next starts; the pop-up and the track close by
  // their back panels.
  const std::string claim = "Ui Canvas/Dialog/DialogAttendance/Panel/ClaimBtn";
  ASSERT_TRUE(eng.RunUntil([&] { return UiDriver::ReceivesPointerAt(claim); }, 10));
  ui.Click(claim);
  for (int tries = 0; tries < 3 && !OpenDialogs().empty(); ++tries) TapBackPanel();
  eng.Step();
  ASSERT_TRUE(OpenDialogs().empty());

  TapStep(1);
  EXPECT_EQ(Shown(), std::vector<int>{2}) << "steps 1 to 3 follow one another at once";
  EXPECT_EQ(StoredStep(), 1);

  HeroBase* middle = HeroInSlot(3);
  HeroBase* left = HeroInSlot(1);
  ASSERT_TRUE(middle && left);
  for (HeroBase* h : {middle, left}) {
    h->SkillCon->Skill._CoolTime = 10;
    h->SkillCon->Skill.CoolTime = 2;
  }
  TapStep(2);
  EXPECT_FLOAT_EQ(middle->SkillCon->Skill.CoolTime, 10) << "the skill of slot 3's hero is ready";
  EXPECT_LT(left->SkillCon->Skill.CoolTime, 10);
  EXPECT_EQ(Shown(), std::vector<int>{3});

  // Step 3 casts the ready skill of slot 3's hero, which needs an enemy in its range.
  ASSERT_TRUE(eng.RunUntil([&] { return !middle->Range->Targets.empty(); }, 30));
  ASSERT_FALSE(middle->SkillCon->cSkill.IsRunning());
  TapStep(3);
  EXPECT_TRUE(middle->SkillCon->cSkill.IsRunning()) << "the skill is cast";
  EXPECT_EQ(StoredStep(), 3);
  // Step 4 waits for 10 gold, which the heroes earn by killing.
  if (Stage().PlayerData.Gold < 10) {
    EXPECT_TRUE(Shown().empty());
  }
  ASSERT_TRUE(eng.RunUntil([] { return !Shown().empty(); }, 120));
  EXPECT_EQ(Shown(), std::vector<int>{4});
  EXPECT_GE(Stage().PlayerData.Gold, 10);
  Stage().ChangeGold(1000);
  ASSERT_EQ(Slot3().Lv, 1);
  TapStep(4);
  EXPECT_EQ(Slot3().Lv, 2) << "the step levels slot 3 up";
  EXPECT_EQ(StoredStep(), 4);

  // Step 5 shows when slot 3 reaches level 5 through its own button.
  for (int lv = 2; lv < 5; ++lv) {
    EXPECT_TRUE(Shown().empty()) << lv;
    ui.Click("Ui Canvas/Slots/Slot3/LvUpBtn");
  }
  ASSERT_EQ(Slot3().Lv, 5);
  EXPECT_EQ(Shown(), std::vector<int>{5});
  TapStep(5);
  EXPECT_EQ(StoredStep(), 5);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"DialogSlotPowerUp"}) << "slot 3's power-up offers";
  ui.Click("Ui Canvas/Dialog/DialogSlotPowerUp/Panel/CloseBtn");
  eng.Step();
  ASSERT_TRUE(OpenDialogs().empty());
  EXPECT_TRUE(Shown().empty()) << "step 6 waits for stage 30";

  // Stage 30 after a restart of the app: the tutorial resumes at step 6.
  Stage().PlayerData.Stage = 30;
  Stage().PlayerData.Save();
  StartMain();
  EXPECT_TRUE(Shown().empty());
  RunGame(1.1);
  ASSERT_EQ(Shown(), std::vector<int>{6});
  TapStep(6);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"DialogAscension"});
  EXPECT_EQ(StoredStep(), 6);
  EXPECT_TRUE(Shown().empty());

  // Done: nothing shows again, whatever the gold and the stage.
  StartMain();
  RunGame(1.5);
  Stage().ChangeGold(100);
  Stage().ChangeStage(1);
  Tutorial().SetTutorial();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialTest, StepFourShowsAtTenGoldAndMovesOnWhenTheLevelUpIsNotCovered) {
  struct Case {
    const char* name;
    double gold;
    bool shown;
  } cases[] = {{"9 gold", 9, false}, {"10 gold", 10, true}, {"14.5 gold", 14.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlantPlayer([&](PlayerData& p) {
      p.TutorialStep = 3;
      p.Gold = c.gold;
    });
    StartMain();
    HoldStageLoop();
    Tutorial().SetTutorial();
    EXPECT_EQ(Shown(), c.shown ? std::vector<int>{4} : std::vector<int>{});
  }

  // Gold reaching 10 while step 4 is current shows it at once; the tap cannot pay slot 3's
  // level-up (15 gold) and still ends the step.
  PlantPlayer([](PlayerData& p) {
    p.TutorialStep = 3;
    p.Gold = 9;
  });
  StartMain();
  HoldStageLoop();
  Stage().ChangeGold(1);
  ASSERT_EQ(Shown(), std::vector<int>{4});
  TapStep(4);
  EXPECT_EQ(Slot3().Lv, 1);
  EXPECT_DOUBLE_EQ(Stage().PlayerData.Gold, 10);
  EXPECT_EQ(StoredStep(), 4);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TutorialTest, StepFiveNeedsAHeroInSlotThreeAtLevelFiveExactly) {
  struct Case {
    const char* name;
    int lv;
    bool heroInSlot3;
    bool shown;
  } cases[] = {
      {"level 5 with a hero", 5, true, true},
      {"level 4", 4, true, false},
      {"level 6", 6, true, false},
      {"level 5 without a hero", 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlantPlayer([&](PlayerData& p) {
      p.TutorialStep = 4;
      p.Slots[2]->Lv = c.lv;
      p.Stage = 30;
      if (!c.heroInSlot3)
        for (auto& h : p.Heroes)
          if (h->SlotNo == 3) h->SlotNo = -1;
    });
    StartMain();
    HoldStageLoop();
    Tutorial().SetTutorial();
    EXPECT_EQ(Shown(), c.shown ? std::vector<int>{5} : std::vector<int>{});
  }
  // Above level 5 step 5 never shows, so neither does step 6, even at stage 30.
  Stage().ChangeStage(1);
  EXPECT_TRUE(Shown().empty());

  // Levelling slot 3 from 4 to 5 while step 5 is current shows it.
  PlantPlayer([](PlayerData& p) {
    p.TutorialStep = 4;
    p.Slots[2]->Lv = 4;
    p.Gold = 1000;
  });
  StartMain();
  HoldStageLoop();
  Tutorial().SetTutorial();
  EXPECT_TRUE(Shown().empty());
  ui.Click("Ui Canvas/Slots/Slot3/LvUpBtn");
  EXPECT_EQ(Slot3().Lv, 5);
  EXPECT_EQ(Shown(), std::vector<int>{5});
}

TEST_F(TutorialTest, StepSixShowsFromStageThirtyAndOpensTheAscension) {
  struct Case {
    int stage;
    bool shown;
  } cases[] = {{29, false}, {30, true}, {31, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    PlantPlayer([&](PlayerData& p) {
      p.TutorialStep = 5;
      p.Stage = c.stage;
    });
    StartMain();
    RunGame(0.9);
    EXPECT_TRUE(Shown().empty()) << "tested 1 s into the stage";
    RunGame(0.2);
    EXPECT_EQ(Shown(), c.shown ? std::vector<int>{6} : std::vector<int>{});
  }

  // Winning stage 29 raises the stage-changed event, which shows the step.
  PlantPlayer([](PlayerData& p) {
    p.TutorialStep = 5;
    p.Stage = 29;
  });
  StartMain();
  HoldStageLoop();
  Stage().ChangeStage(1);
  ASSERT_EQ(Shown(), std::vector<int>{6});
  TapStep(6);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"DialogAscension"});
  EXPECT_EQ(StoredStep(), 6);
}

TEST_F(TutorialTest, ARestartResumesAtTheSavedStep) {
  struct Case {
    int stored;
    std::vector<int> shown;
  } cases[] = {{0, {1}}, {2, {3}}, {6, {}}, {99, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlantPlayer([&](PlayerData& p) {
      p.TutorialStep = c.stored;
      p.Gold = 100;
      p.Stage = 30;
    });
    StartMain();
    RunGame(1.1);
    EXPECT_EQ(Shown(), c.shown);
  }

  // A step shown but not tapped shows again after the restart; a tapped one does not.
  PlantPlayer();
  StartMain();
  RunGame(1.1);
  ASSERT_EQ(Shown(), std::vector<int>{1});
  StartMain();
  EXPECT_TRUE(Shown().empty());
  RunGame(1.1);
  ASSERT_EQ(Shown(), std::vector<int>{1});
  TapStep(1);
  StartMain();
  RunGame(1.1);
  EXPECT_EQ(Shown(), std::vector<int>{2});
  EXPECT_EQ(Stage().PlayerData.TutorialStep, 1);
}

TEST_F(TutorialTest, ATapUnderAnOpenDialogDoesNothing) {
  PlantPlayer();
  StartMain();
  RunGame(1.1);
  ASSERT_EQ(Shown(), std::vector<int>{1});
  DialogManager::Ins()->OpenSetting();
  eng.Step();
  ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"DialogSetting"});
  ASSERT_FALSE(UiDriver::ReceivesPointerAt(Box(1))) << "the dialog covers the step";
  TapStep(1);
  EXPECT_EQ(Stage().PlayerData.TutorialStep, 0);
  EXPECT_EQ(Shown(), std::vector<int>{1});

  BackkeyManager::Ins()->OpenedDialogList.back()->CloseDialog(true);
  eng.Step();
  TapStep(1);
  EXPECT_EQ(Stage().PlayerData.TutorialStep, 1);
  EXPECT_EQ(Shown(), std::vector<int>{2});
}

TEST_F(TutorialTest, EachFingerPointsAtItsWidgetAndBobsByAFifteenthOfAWorldUnit) {
  PlantPlayer([](PlayerData& p) {
    p.Slots[2]->PowerUpStackDatas.push_back(5);  // the power-up button shows
  });
  StartMain();
  HoldStageLoop();
  HeroBase* middle = HeroInSlot(3);
  ASSERT_NE(middle, nullptr);
  const std::string targets[] = {"", "", "", "Ui Canvas/Slots/Slot3/LvUpBtn", "Ui Canvas/Slots/Slot3/PowerUpBtn",
                                 "Ui Canvas/PlayerUi/AscensionBtn"};
  auto rectOf = [](engine::GameObject* go) {
    engine::Vector3 c[4];
    go->rectTransform()->GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  for (int no = 1; no <= 6; ++no) {
    SCOPED_TRACE(no);
    engine::GameObject* finger = UiDriver::Find(Overlay(no) + "/Finger");
    ASSERT_NE(finger, nullptr);
    engine::Vector3 c[4];
    finger->rectTransform()->GetWorldCorners(c);
    const engine::Vector2 tip{(c[0].x + c[3].x) / 2, c[0].y};
    engine::GameObject* aimed = no == 1   ? UiDriver::Find(Box(1))
                                : no <= 3 ? middle->Ui->IconBtn->gameObject()
                                          : UiDriver::Find(targets[no - 1]);
    ASSERT_NE(aimed, nullptr);
    EXPECT_TRUE(rectOf(aimed).Contains(tip)) << "the tip lies on the widget";
  }

  Tutorial().SetTutorial();
  ASSERT_EQ(Shown(), std::vector<int>{1});
  engine::Transform* finger = UiDriver::Find(Overlay(1) + "/Finger")->transform();
  const float rest = finger->position().y;
  float top = rest, bottom = rest;
  for (int frame = 0; frame < 100; ++frame) {
    eng.Step();
    top = std::max(top, finger->position().y);
    bottom = std::min(bottom, finger->position().y);
  }
  EXPECT_NEAR(top - rest, 0.15f, 0.003f);
  EXPECT_GE(bottom, rest - 1e-4f) << "up and back, never below";
}

}  // namespace
