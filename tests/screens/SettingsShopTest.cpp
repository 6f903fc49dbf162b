/*
 * Taps through the settings dialog, the shop and the equipment draw result on a headless engine,
 * and checks what reaches the labels, the live records, the save store and the sound list. A test
 * opens a screen through DialogManager, clicks objects by scene path, then compares the hub's
 * records with the text on screen. Draws change the soul stones, the equipment counts and the
 * weapon row together, so those are checked side by side. Tests that loop over cases reuse one
 * scene and call CloseAll at the end of each pass, before the next one opens the shop again.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "data/tables/CsvData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/equipment/DialogGachaEquipment.h"
#include "screens/equipment/EquipmentGachaBar.h"
#include "screens/equipment/EquipmentRewardIcon.h"
#include "screens/settings/DialogSetting.h"
#include "screens/shop/DialogShop.h"
#include "services/Services.h"
#include "services/fake/FakeGamePlatform.h"
#include "shell/sound/SoundManager.h"

using engine::Preferences;
using engine::Time;

namespace {

// The trailing slash lets a child name be appended directly: kSetting + "Title" gives "Ui
// Canvas/Dialog/DialogSetting/Panel/Title".
const std::string kSetting = "Ui Canvas/Dialog/DialogSetting/Panel/";
const std::string kShop = "Ui Canvas/Dialog/DialogShop/Panel/";

class SettingsShopTest : public ScreenTest {
 protected:
  // The base constructor loads only the player record and the stat sheet, and draws also need the
  // equipment record. The base runs first, so the memory store is already current when this Load
  // happens.
  SettingsShopTest() { hub.equipment.Load(); }
  bool SwitchOn(const std::string& name) { return UiDriver::Find(kSetting + name)->GetComponent<engine::Toggle>()->isOn(); }
  // Reads the saved copy instead of hub.player, so a check on it shows that a change was written
  // and not just held in memory. It needs a player record to have been saved before the call.
  nlohmann::json StoredPlayer() const { return store->Load(PlayerData::kSaveKey).value(); }
  // Destroys the dialogs without going through CloseDialog, so the back-key list and the time
  // scale have to be put back by hand. DialogObjects returns its own vector, so destroying its
  // entries does not disturb the loop.
  void CloseAll() {
    for (auto* go : DialogObjects()) engine::Destroy(go);
    BackkeyManager::Ins()->ClearDialog();
    Time::timeScale = hub.stat.GameSpd;
    eng.Step();
  }
};

TEST_F(SettingsShopTest, SwitchesTakeEffectAtOnceAndSurviveARestart) {
  // The record says music off while the stored volume is set to 1. They disagree on purpose: the 0
  // read after opening can then only come from the dialog applying the switch.
  hub.player.SetBGM(false);
  Preferences::SetFloat(SoundManager::kVolumeBgmKey, 1);
  DialogManager::Ins()->OpenSetting();
  EXPECT_EQ(Time::timeScale, 0) << "the settings stop the battle";
  EXPECT_EQ(UiDriver::Text(kSetting + "Title"), "Settings");
  EXPECT_FALSE(SwitchOn("BgmToggle"));
  EXPECT_TRUE(SwitchOn("SfxToggle"));
  // The fallback of -1 is neither of the two volumes in use, so a missing key fails the check
  // instead of passing as silence.
  EXPECT_EQ(Preferences::GetFloat(SoundManager::kVolumeBgmKey, -1), 0) << "opening with music off silences it again";

  struct Case {
    const char* toggle;
    const char* saved;
    const char* volumeKey;  // null: no volume
    bool after;
  };
  // Each tap flips the state seen on opening. Music starts off, so one tap gives true and volume
  // 1; effects start on, so one tap gives false and volume 0. The damage text switch has no
  // volume, hence the null key.
  const Case cases[] = {
      {"BgmToggle", "OnBGM", SoundManager::kVolumeBgmKey, true},
      {"SfxToggle", "OnSFX", "volumeSFX", false},
      {"DmgTextToggle", "OnDmgText", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    ui.Click(kSetting + c.toggle);
    EXPECT_EQ(SwitchOn(c.toggle), c.after);
    EXPECT_EQ(StoredPlayer()[c.saved], c.after) << "stored at once";
    if (c.volumeKey) {
      EXPECT_EQ(Preferences::GetFloat(c.volumeKey, -1), c.after ? 1 : 0);
    }
  }
  EXPECT_EQ(PlayedCount("se_button_2"), 0) << "the switches are silent";

  // Opening set the time scale to 0, so closing has to bring back the speed from the stat sheet or
  // the game would stay stopped.
  ui.Click(kSetting + "CloseBtn");
  EXPECT_FLOAT_EQ(Time::timeScale, hub.stat.GameSpd);

  // The next run reads the switches back from the stored record.
  hub.player = PlayerData();
  // The fresh record was assigned into the same object, so the pointer the hub hands out stays
  // valid. What Load finds can come only from the store.
  hub.player.Load();
  DialogManager::Ins()->OpenSetting();
  EXPECT_TRUE(SwitchOn("BgmToggle"));
  EXPECT_FALSE(SwitchOn("SfxToggle"));
  EXPECT_FALSE(SwitchOn("DmgTextToggle"));
}

TEST_F(SettingsShopTest, TheCreditShowsTheArtistsPageAndItsTapLogsTheTopScores) {
  auto platform = std::make_shared<services::FakeGamePlatform>();
  services::Services::Install(std::static_pointer_cast<services::GamePlatformService>(platform));
  DialogManager::Ins()->OpenSetting();
  EXPECT_EQ(UiDriver::Text(kSetting + "VelmorinBtn/VelmorinBtnText"), engine::Settings::Current().artistUrl);
  // Taken before the tap as a baseline. With the same zero afterwards, the tap is shown to open no
  // page although the button's label is an address.
  EXPECT_EQ(engine::Device::openedUrls().size(), 0u);
  ui.Click(kSetting + "VelmorinBtn");
  eng.RunFor(1);
  EXPECT_TRUE(engine::Debug::CapturedContains("랭크 정보\n")) << "the answer goes to the log only";
  EXPECT_EQ(engine::Device::openedUrls().size(), 0u);
}

// The balance of 500 serves twice: it must be untouched after four pack taps, and it is exactly
// the price of the 15-item draw, which then leaves 0. The test installs no store service, which is
// why the price labels stay at "-".
TEST_F(SettingsShopTest, BeforeTheStoreIsReadyPricesStayAndPacksDoNothingWhileTheGachaWorks) {
  hub.player.SoulStone = 500;
  DialogManager::Ins()->OpenShop();
  EXPECT_FLOAT_EQ(Time::timeScale, hub.stat.GameSpd) << "the shop leaves time running";
  EXPECT_EQ(UiDriver::Text(kShop + "TitleText"), "Shop");
  for (int i = 1; i <= 4; ++i) {
    const std::string pack = kShop + "SoulStone" + std::to_string(i) + "Btn";
    SCOPED_TRACE(pack);
    EXPECT_EQ(UiDriver::Text(pack + "/CostChip/SoulStone" + std::to_string(i) + "CostText"), "-");
    ui.Click(pack);
  }
  EXPECT_EQ(hub.player.SoulStone, 500);
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogShop"});

  EXPECT_EQ(UiDriver::Text(kShop + "WeaponGachaBar/TitleText"), "Weapon Summon");
  EXPECT_EQ(UiDriver::Text(kShop + "WeaponGachaBar/ExpGauge/ExpText"), "0 / 30");
  ui.Click(kShop + "WeaponGachaBar/Gacha15Btn");
  EXPECT_EQ(hub.player.SoulStone, 0);
  EXPECT_EQ(DialogNames(), (std::vector<std::string>{"DialogShop", "DialogGachaEquipment"}));
  EXPECT_EQ(UiDriver::Text(kShop + "WeaponGachaBar/ExpGauge/ExpText"), "15 / 30") << "refreshed after the result opens";
  // Fifteen items add 15 experience to 0, and level 1 needs 30, so the gauge stands at 15 / 30 =
  // 0.5.
  EXPECT_FLOAT_EQ(UiDriver::Fill(kShop + "WeaponGachaBar/ExpGauge/ExpFill"), 0.5f);
}

TEST_F(SettingsShopTest, TheInfoButtonOpensTheSettingsPageThroughTheDevice) {
  DialogManager::Ins()->OpenShop();
  ui.Click(kShop + "AccGachaBar/InfoBtn");
  // An assertion that ends the test here, because the next line indexes the first entry.
  ASSERT_EQ(engine::Device::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Device::openedUrls()[0], engine::Settings::Current().gachaInfoUrl);
}

TEST_F(SettingsShopTest, ADrawPaysItsSoulStonesFirstAndOnlyOncePerTap) {
  struct Case {
    const char* row;
    const char* button;
    double stones;
    size_t draws;
  };
  const Case cases[] = {
      {"WeaponGachaBar", "Gacha15Btn", 500, 15},
      {"AccGachaBar", "Gacha35Btn", 1000, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.button);
    // The copies are summed over the whole record below, so each case has to begin with every
    // count at zero.
    hub.equipment.Init();
    // The remainder of 499 is one short of the cheaper draw. For example, 500 + 499 = 999 pays
    // once and leaves 499, so a second tap must be refused in both cases.
    hub.player.SoulStone = c.stones + 499;
    std::vector<double> balanceAtFirstCopy;
    // Samples the balance each time the records ask for status effects to be applied during the
    // draw. The first sample shows the order: 499 means the price was taken before the first item
    // arrived, while 999 would mean it was taken later.
    RecordHooks::ApplyStatusEffects = [&] { balanceAtFirstCopy.push_back(hub.player.SoulStone); };
    DialogManager::Ins()->OpenShop();
    ui.Click(kShop + c.row + "/" + c.button);
    EXPECT_EQ(hub.player.SoulStone, 499);
    ASSERT_FALSE(balanceAtFirstCopy.empty());
    EXPECT_EQ(balanceAtFirstCopy.front(), 499) << "paid before anything was drawn";
    EXPECT_EQ(StoredPlayer()["SoulStone"], 499);
    auto* result = Top<DialogGachaEquipment>();
    ASSERT_NE(result, nullptr);
    int copies = 0;
    for (auto& d : hub.equipment.Datas) copies += d->Count;
    EXPECT_EQ(static_cast<size_t>(copies), c.draws);

    // Too little left for a second draw: a caution, nothing paid or drawn.
    eng.RunFor(5);
    // The close button appears only once all cells are revealed. The first cell shows at once and
    // the other 34 follow every 0.1 s, so 35 items take about 3.4 game seconds, which the run
    // above covers at normal speed or faster.
    ui.Click("Ui Canvas/Dialog/DialogGachaEquipment/Panel/CloseBtn");
    ASSERT_EQ(DialogNames(), std::vector<std::string>{"DialogShop"});
    ui.Click(kShop + c.row + "/" + c.button);
    EXPECT_EQ(hub.player.SoulStone, 499);
    ASSERT_NE(Top<DialogCautionBar>(), nullptr);
    EXPECT_EQ(Top<DialogCautionBar>()->CautionText->text, "Not enough soul stones.");
    int after = 0;
    for (auto& d : hub.equipment.Datas) after += d->Count;
    EXPECT_EQ(after, copies);
    // The hook refers to a vector local to this pass, so it must be cleared before the pass ends;
    // a later call would otherwise write to a destroyed object.
    RecordHooks::ApplyStatusEffects = nullptr;
    CloseAll();
  }
}

TEST_F(SettingsShopTest, TheRowShowsOneLevelGainedPerDrawAndMaxAtTheTop) {
  struct Case {
    int lv, exp;
    int newLv, newExp;
    const char* lvText;
    const char* expText;
    float fill;
  };
  // Each draw adds 35 experience and takes off at most one level's need. From level 1, 29 + 35 -
  // 30 = 34 and 90 + 35 - 30 = 95; the latter exceeds the 60 of level 2 but stays there, with the
  // fill held at 1. From level 7, 390 + 35 - 400 = 25 reaches level 8, where the label turns to
  // "MAX" and experience no longer grows.
  const Case cases[] = {
      {1, 29, 2, 34, "2", "34 / 60", 34.0f / 60},  // past NeedCount: one level, the rest kept
      {1, 90, 2, 95, "2", "95 / 60", 1},           // even with enough left for another level
      {7, 390, 8, 25, "8", "MAX", 1},              // the top
      {8, 0, 8, 0, "8", "MAX", 1},                 // no experience at level 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.exp));
    hub.equipment.WeaponLv = c.lv;
    hub.equipment.WeaponExp = c.exp;
    hub.player.SoulStone = 1000;
    DialogManager::Ins()->OpenShop();
    ui.Click(kShop + "WeaponGachaBar/Gacha35Btn");
    EXPECT_EQ(hub.equipment.WeaponLv, c.newLv);
    EXPECT_EQ(hub.equipment.WeaponExp, c.newExp);
    EXPECT_EQ(UiDriver::Text(kShop + "WeaponGachaBar/LvText"), c.lvText);
    EXPECT_EQ(UiDriver::Text(kShop + "WeaponGachaBar/ExpGauge/ExpText"), c.expText);
    EXPECT_NEAR(UiDriver::Fill(kShop + "WeaponGachaBar/ExpGauge/ExpFill"), c.fill, 1e-6);
    CloseAll();
  }
}

TEST_F(SettingsShopTest, ResultCellsAreRevealedOneByOneAndTheRareOnesShine) {
  // One item of each grade from 1 to 5, in that order.
  std::vector<std::string> ids;
  // The outer loop fixes the order, so the cell at index i holds grade i + 1 whatever order the
  // chart is stored in. The break leaves only the chart loop, after the first weapon of that
  // grade.
  for (int grade = 1; grade <= 5; ++grade)
    for (const auto& [id, row] : CsvData::Ins()->EquipmentChart)
      if (row.Grade == grade && row.Type == EquipmentType::Weapon) {
        ids.push_back(id);
        break;
      }
  ASSERT_EQ(ids.size(), 5u);
  // At a scale of 1 the seconds passed to RunFor equal game seconds, so the reveal times below can
  // be read directly.
  Time::timeScale = 1;
  DialogManager::Ins()->OpenGachaEquipmentInfo(ids);
  auto* result = Top<DialogGachaEquipment>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Gacha15BtnText->text, "Summon x15");
  // Counts the active cells over all icons; each bool adds 0 or 1.
  auto shown = [&] {
    size_t n = 0;
    for (auto& icon : result->Icons) n += icon->gameObject()->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 1u);
  EXPECT_FALSE(result->CloseBtn->gameObject()->activeSelf());
  // The extra 1/64 s carries the clock just past the 0.1 s mark, still well short of 0.2 s, when a
  // third cell would appear.
  eng.RunFor(0.1 + 1.0 / 64);
  EXPECT_EQ(shown(), 2u) << "one more every 0.1 s";
  ui.Back();
  EXPECT_EQ(DialogNames(), std::vector<std::string>{"DialogGachaEquipment"}) << "the back key does not close it";
  // Two cells are already out, so the sound counts below cover only the last three, grades 3 to 5.
  // That matches the three plays of "se_button_2".
  engine::AudioSystem::ClearPlayedSounds();
  eng.RunFor(1);
  EXPECT_EQ(shown(), 5u);
  EXPECT_TRUE(result->CloseBtn->gameObject()->activeSelf());
  EXPECT_FALSE(result->Icons[2]->Grade4Fx->activeSelf());
  EXPECT_TRUE(result->Icons[3]->Grade4Fx->activeSelf());
  EXPECT_TRUE(result->Icons[4]->Grade5Fx->activeSelf());
  EXPECT_FALSE(result->Icons[4]->Grade4Fx->activeSelf());
  EXPECT_EQ(result->Icons[4]->GradeText->text, "Legendary");
  EXPECT_EQ(PlayedCount("AppearAngel"), 1);
  EXPECT_EQ(PlayedCount("se_enchant_hero_2"), 1);
  EXPECT_EQ(PlayedCount("se_button_2"), 3);
  ui.Click("Ui Canvas/Dialog/DialogGachaEquipment/Panel/CloseBtn");
  EXPECT_TRUE(DialogObjects().empty());
}

}  // namespace
