/*
 * Checks the top bar's buff timers, currency labels and automatic level-up switch. The constructor
 * builds the bars and runs one frame; tests that need the event handlers then call Setup
 * themselves, as a stage restart would. Values arrive by raising events on the hub or the buff
 * manager, and the labels are read straight after, since the handlers run within Invoke. The
 * switch ties together three states that must agree: the saved flag, the stage's running sequence
 * and the "OnObj" picture.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "layouts/main/MainBars.h"
#include "screens/bars/AutoLvUpBtn.h"
#include "screens/bars/TopBar.h"

namespace {

class TopBarTest : public ScreenTest {
 protected:
  TopBarTest() {
    BuildMainBars(canvas);
    bar = engine::FindObjectOfType<TopBar>();
    eng.Step();
  }
  TopBar* bar = nullptr;
};

// Uses no fixture because the label is computed by a static function from the seconds alone.
TEST(TopBarLabel, BuffTimerLabels) {
  struct Case {
    double seconds;
    const char* label;
  };
  // The label is the whole minutes plus one, with hours split off first. So 59 s gives 0 + 1 =
  // "1M" and 60 s gives "2M". The added minute is not carried into the hour: 7199 s is 1 hour and
  // 59 minutes, shown as "1H 60M".
  const Case cases[] = {
      {0.5, "1M"},      {30, "1M"},       {59, "1M"},       {60, "2M"},       {3599, "60M"},
      {3600, "1H 01M"}, {5400, "1H 31M"}, {7199, "1H 60M"}, {7200, "2H 01M"}, {36000 + 540, "10H 10M"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TopBar::BuffTimeLabel(c.seconds), c.label);
  }
}

TEST_F(TopBarTest, BuffTimersShowWhileTimeIsLeftAndHideAtZeroOrLess) {
  ASSERT_NE(bar, nullptr);
  bar->Setup();
  // The members are references, so each case watches the live event and the bar's own objects, not
  // copies of them.
  struct Case {
    const char* name;
    engine::Event<double>& event;
    const engine::Ref<engine::GameObject>& obj;
    const engine::Ref<engine::Text>& label;
  };
  auto& buffs = *PlayerBuffManager::Ins();
  const Case cases[] = {
      {"game speed", buffs.GameSpeedBuffAdded, bar->GameSpeedBuffObj, bar->GameSpeedTimeText},
      {"gain gold", buffs.GainGoldBuffAdded, bar->GainGoldBuffObj, bar->GainGoldTimeText},
      {"auto skill", buffs.AutoSkillBuffAdded, bar->AutoUseSkillBuffObj, bar->AutoUseSkillTimeText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.obj->activeSelf()) << "hidden until the buff runs";
    c.event.Invoke(3600);
    EXPECT_TRUE(c.obj->activeSelf());
    EXPECT_EQ(c.label->text, "1H 01M");
    c.event.Invoke(30);
    EXPECT_EQ(c.label->text, "1M");
    c.event.Invoke(0);
    EXPECT_FALSE(c.obj->activeSelf());
    c.event.Invoke(-3);
    EXPECT_FALSE(c.obj->activeSelf());
  }
}

TEST_F(TopBarTest, CurrencyLabelsShowTheStoredBalanceWhateverTheEventCarries) {
  hub.player.Gold = 1234567;
  hub.player.SoulStone = 420;
  hub.player.Magicite = 0.5;
  bar->Setup();
  EXPECT_EQ(bar->GoldText->text, ExtensionMethods::ToCurrencyString(1234567));
  EXPECT_EQ(bar->SoulStoneText->text, "420");
  // The fraction is dropped, so half a unit reads as "0".
  EXPECT_EQ(bar->MagiciteText->text, "0");

  hub.player.Gold -= 234567;
  hub.GoldChanged.Invoke(-234567);
  EXPECT_EQ(bar->GoldText->text, ExtensionMethods::ToCurrencyString(1000000));
  hub.player.SoulStone += 80;
  hub.SoulStoneChanged.Invoke(80);
  EXPECT_EQ(bar->SoulStoneText->text, "500");
  hub.player.Magicite = 2500;
  // The event carries 1 while the record holds 2500. The label must show 2500, which proves that
  // it reads the record and ignores the amount.
  hub.MagiciteChanged.Invoke(1);
  EXPECT_EQ(bar->MagiciteText->text, ExtensionMethods::ToCurrencyString(2500));

  bar->SetStageText(42);
  EXPECT_EQ(bar->StageText->text, "Stage 42");
}

TEST_F(TopBarTest, RepeatedSetupsKeepOneHandlerPerEventAndDisablingDropsThem) {
  // Three setups stand for three stage restarts. A count of 3 afterwards would mean that handlers
  // pile up and each change is handled several times.
  for (int restart = 0; restart < 3; ++restart) bar->Setup();
  auto& buffs = *PlayerBuffManager::Ins();
  for (const auto* e : {&hub.GoldChanged, &hub.SoulStoneChanged, &hub.MagiciteChanged, &buffs.GameSpeedBuffAdded,
                        &buffs.GainGoldBuffAdded, &buffs.AutoSkillBuffAdded})
    EXPECT_EQ(e->Count(), 1u);

  bar->gameObject()->SetActive(false);
  for (const auto* e : {&hub.GoldChanged, &hub.SoulStoneChanged, &hub.MagiciteChanged, &buffs.GameSpeedBuffAdded,
                        &buffs.GainGoldBuffAdded, &buffs.AutoSkillBuffAdded})
    EXPECT_EQ(e->Count(), 0u);
}

TEST_F(TopBarTest, AutoLevelUpSwitchIsHiddenUntilGrantedThenFollowsTheSavedSwitch) {
  const std::string path = "Ui Canvas/TopBar/AutoLvUpBtn";
  EXPECT_FALSE(UiDriver::Visible(path));
  bar->SetAutoLvUpBtn();
  EXPECT_TRUE(bar->IsOnAutoLvUp);
  EXPECT_TRUE(UiDriver::Visible(path));

  // The relic that grants it was bought: on, saved, the sequence starts.
  ASSERT_FALSE(hub.player.AutoLvUp);
  // Passing true grants the switch: it sets the flag, saves it and starts the sequence on the
  // stage. The stage component is disabled in the fixture but still holds the sequence's handle.
  bar->AutoLvUpBtn->SetBtn(true);
  EXPECT_TRUE(hub.player.AutoLvUp);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["AutoLvUp"], true);
  EXPECT_TRUE(stage->cAutoLvUpSeq.valid());
  EXPECT_TRUE(UiDriver::Visible(path + "/OnObj"));

  // A tap turns it off, stores that and plays no sound.
  ui.Click(path);
  EXPECT_FALSE(hub.player.AutoLvUp);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["AutoLvUp"], false);
  EXPECT_FALSE(stage->cAutoLvUpSeq.valid());
  EXPECT_FALSE(UiDriver::Visible(path + "/OnObj"));
  EXPECT_TRUE(engine::AudioSystem::Played().empty());

  // A stage restart restores the state from the saved switch.
  hub.player.AutoLvUp = true;
  // The argument false does not mean off. It asks the button to take its state from the saved
  // flag, which was just set to true, so the switch comes up on and the sequence starts again.
  bar->AutoLvUpBtn->SetBtn(false);
  EXPECT_TRUE(bar->AutoLvUpBtn->isOn);
  EXPECT_TRUE(stage->cAutoLvUpSeq.valid());
  EXPECT_TRUE(UiDriver::Visible(path + "/OnObj"));
}

}  // namespace
