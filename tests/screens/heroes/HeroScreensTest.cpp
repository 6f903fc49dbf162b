/*
 * Drives the hero list, the hero detail dialog and the level-up buttons by simulated clicks and
 * holds, then compares widgets, live record, saved JSON and battle heroes. Each test first calls
 * StartMain, which plants a record and brings the game up from it. OpenHeroes must come before
 * ListPortrait and OpenInfo, since both go through the open list dialog. Closing a dialog with
 * true lets time run again, while false leaves it stopped for the dialog underneath. Live data is
 * compared by address, so widgets and battle heroes must point at the player's own HeroData.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "data/tables/SEChart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "screens/heroes/DeploySlot.h"
#include "screens/heroes/DialogHero.h"
#include "screens/heroes/DialogHeroInfo.h"
#include "screens/heroes/HeroIcon.h"
#include "support/FakeServices.h"
#include "support/battle/BattleSetup.h"
#include "support/ui/UiDriver.h"

namespace {

// Both prefixes end in a slash, so a widget's path below the panel is appended as it stands.
constexpr const char* kHero = "Ui Canvas/Dialog/DialogHero/Panel/";
constexpr const char* kInfo = "Ui Canvas/Dialog/DialogHeroInfo/Panel/";

// "Main" on the shipped tables from a stored record that has played before (start heroes in
// slots 1 to 5, checked in today), with the stage loop held so nothing but the test moves
// currencies or records; English texts.
class HeroScreensTest : public ::testing::Test {
 protected:
  HeroScreensTest() : eng(Config()), ui(eng) {
    engine::Debug::SetEcho(false);
    engine::Application::languageOverride = "en";
    // The store is installed before a test body runs, so whatever the game saves during the test
    // can be read back through this pointer.
    store = std::make_shared<engine::MemorySaveStore>();
    engine::SaveStore::SetCurrent(store);
    RefuseClockOnLoopback();
    RegisterLayouts();
  }
  ~HeroScreensTest() override {
    // The language, quit flag, log capture and echo are static state that outlives the fixture, so
    // they are put back here or they would leak into the next test of the same process.
    engine::Application::languageOverride.clear();
    engine::Application::ResetQuit();
    engine::Debug::ClearCapture();
    engine::Debug::SetEcho(true);
  }
  // Static because the constructor's initialiser list calls it before eng exists. The timing tests
  // also read fixedDelta from it as the length of a frame.
  static engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.seed = 1;
    return c;
  }

  // The order matters: the record is edited before the scene starts, so the game loads it as it
  // would a stored one, and the stage loop is held before the first frame is stepped here.
  void StartMain(const std::function<void(PlayerData&)>& edit) {
    battle_setup::PlantPlayer(edit);
    battle_setup::StartMain(eng);
    battle_setup::HoldStageLoop();
    // Dialogs that came up with the scene would lie over the screens under test. One that stops
    // time is closed with true, so the test begins with the game clock running; the others leave
    // the clock alone.
    for (auto* d : engine::World::FindObjectsOfType<DialogController>())
      if (!d->IsClosed()) d->CloseDialog(d->StopsTime());
    eng.Step();
    // Cleared last, so sounds from the start and from closing dialogs do not count in PlayedCount.
    engine::AudioSystem::ClearPlayedSounds();
  }
  void StartMain() {
    StartMain([](PlayerData&) {});
  }

  StageManager& Stage() { return *StageManager::Ins(); }
  PlayerData& Player() { return Stage().PlayerData; }
  // The lookup is dereferenced, so the id must exist in the record. The result is the live data,
  // not a copy: writing to it changes the game's state, and its address is what icons and battle
  // heroes are compared with.
  HeroData& Hero(const std::string& id) { return *Player().FindHero(id); }
  // Reads what was saved, not the live record, and so shows whether an action stored its result.
  // An id that is not stored gives a null JSON value, whose fields compare unequal to the expected
  // ones, so the check fails instead of passing by accident.
  nlohmann::json StoredHero(const std::string& id) const {
    const nlohmann::json stored = store->Load(PlayerData::kSaveKey).value();
    for (const auto& h : stored["Heroes"])
      if (h["Id"] == id) return h;
    return {};
  }

  DialogHero* OpenHeroes() {
    DialogManager::Ins()->OpenHero();
    eng.Step();
    return DialogHero::_DialogHero.Get();
  }
  // Searches the icons of the list dialog that is open now. A summon rebuilds the list, so ask
  // again after one rather than keep the pointer.
  HeroIcon* ListPortrait(const std::string& id) {
    for (const auto& icon : DialogHero::_DialogHero->HeroIcons)
      if (icon && icon->Data && icon->Data->Id == id) return icon.Get();
    ADD_FAILURE() << "no portrait of " << id;
    return nullptr;
  }
  // Opens the detail dialog by a tap on the hero's portrait in the list.
  DialogHeroInfo* OpenInfo(const std::string& id) {
    ui.Click(ListPortrait(id)->gameObject());
    eng.Step();
    return DialogHeroInfo::_Dialog.Get();
  }
  // A missing material gives -1, which is neither the 0 of full colour nor the 1 of grey, so both
  // expectations fail on it.
  static float Grey(const std::shared_ptr<engine::Material>& m) { return m ? m->GetFloat("_GreyscaleBlend") : -1; }
  // Looks at the whole parent chain: a widget that is active itself but sits under an inactive
  // parent counts as not shown.
  static bool Shown(const std::string& path) { return UiDriver::Find(path)->activeInHierarchy(); }
  // The deployed hero standing in a wall slot.
  static HeroBase* InSlot(int slotNo) {
    // Empty handles and heroes without data are passed over. Tests keep the returned pointer and
    // compare it later: a different address means the hero was rebuilt, the same one that it was
    // left alone.
    for (const auto& h : HeroBase::Heroes)
      if (h && h->Data && h->Data->SlotNo == slotNo) return h.Get();
    return nullptr;
  }
  // Steps frame by frame for the seconds of real time and stamps the clock (real or game time)
  // at each rise of the count.
  std::vector<double> StepAndStamp(const std::function<int()>& count, double seconds, bool realTime) {
    std::vector<double> out;
    // Counting starts from the present value, so levels gained earlier get no stamp.
    int last = count();
    const int frames = static_cast<int>(seconds / Config().fixedDelta);
    for (int i = 0; i < frames; ++i) {
      eng.Step();
      // One stamp is pushed for each unit of the rise, so a count going from 3 to 5 within a frame
      // gives two equal stamps and the size of the result is the total rise.
      for (int now = count(); last < now; ++last)
        out.push_back(realTime ? engine::Time::unscaledTime : engine::Time::time);
    }
    return out;
  }
  static int PlayedCount(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::AudioSystem::Played())
      if (p.clip == clip) ++n;
    return n;
  }

  // Declared before ui, which is constructed from it: members are initialised in declaration order
  // and destroyed in reverse, so the driver never outlives the engine.
  engine::Engine eng;
  UiDriver ui;
  std::shared_ptr<engine::MemorySaveStore> store;
};

TEST_F(HeroScreensTest, TheListShowsEveryHeroUnownedOnesGreyWithTheirLockAndStarsByGrade) {
  // One hero is planted above the start grade, so the star count below has to follow the record
  // and cannot pass with a fixed number.
  StartMain([](PlayerData& p) { p.FindHero("10003")->Grade = 3; });
  auto* dialog = OpenHeroes();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(engine::Time::timeScale, 0) << "the hero dialog stops time";
  EXPECT_EQ(UiDriver::Text(std::string(kHero) + "TitleText"), "Heroes");
  ASSERT_EQ(dialog->HeroIcons.size(), Player().Heroes.size());
  for (size_t i = 0; i < Player().Heroes.size(); ++i) {
    const HeroData& hero = *Player().Heroes[i];
    HeroIcon* icon = dialog->HeroIcons[i].Get();
    SCOPED_TRACE(hero.Id);
    ASSERT_EQ(icon->Data, &hero) << "list order is the record's";
    EXPECT_EQ(icon->LockIcon->activeSelf(), !hero.IsOwn);
    EXPECT_EQ(Grey(icon->iconImgMat), hero.IsOwn ? 0 : 1);
    int stars = 0;
    for (const auto& s : icon->Stars) stars += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, hero.Grade);
  }
  // The loop compares stars with whatever the record holds; this pins that the planted grade
  // survived loading, without which the three-star case would vanish unnoticed.
  EXPECT_EQ(Hero("10003").Grade, 3);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const DeploySlot& cell = *dialog->DeploySlots[static_cast<size_t>(i)];
    // Cells count from 0 and slots from 1: the start hero at index 0 stands in slot 1, and its
    // cell is labelled "1".
    EXPECT_EQ(cell.HeroIcon->Data, &Hero(std::string(ConstantData::StartHeroes[static_cast<size_t>(i)])));
    EXPECT_EQ(cell.SlotNoText->text, std::to_string(i + 1));
    // Arrow and button belong to deploy mode, so plain browsing must show neither.
    EXPECT_FALSE(cell.Arrow->activeSelf());
    EXPECT_FALSE(cell.Btn->gameObject()->activeSelf());
  }
}

TEST_F(HeroScreensTest, AnUnownedHeroOffersOnlyItsSummonPricedInItsCurrencyAndANoneCostIsNeverAffordable) {
  StartMain([](PlayerData& p) {
    p.Gold = 5000;
    p.SoulStone = 300;
    p.Magicite = 799;
  });
  // A start hero costs nothing in no currency; made unowned on the live record (a stored start
  // hero is owned again when the record loads).
  Hero("10001").IsOwn = false;
  OpenHeroes();
  struct Case {
    const char* id;
    const char* costIcon;
    const char* cost;
    bool affordable;
  };
  // Gold is written with a suffix for thousands, as 2000 is shown as 2a, so "40a" is 40,000
  // against the 5000 planted.
  const Case cases[] = {
      {"10008", "SoulStone", "300", true},   // exactly the balance
      {"10011", "Magicite", "800", false},   // one short
      {"10007", "Gold", "40a", false},
      {"10001", "None", "0", false},         // no currency: never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    DialogHeroInfo* info = OpenInfo(c.id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0) << "time stays stopped under the detail dialog";
    EXPECT_TRUE(Shown(std::string(kInfo) + "PurchaseBtn"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "EnchantBtn"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "UpgradeBtn"));
    EXPECT_FALSE(Shown(std::string(kInfo) + "DeployBtn"));
    EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "PurchaseBtn/PurchaseBtnText"), "Summon");
    EXPECT_EQ(UiDriver::SpriteName(std::string(kInfo) + "PurchaseBtn/CostChip/PurchaseBtnCostIcon"), c.costIcon);
    EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "PurchaseBtn/CostChip/PurchaseBtnCost"), c.cost);
    EXPECT_EQ(Grey(info->purchaseBtnMat), c.affordable ? 0 : 1);
    // Only the refused cases are clicked. The affordable one is checked for its colour and left
    // unbought, so the balances after the loop must still be the planted ones.
    if (!c.affordable) {
      ui.Click(std::string(kInfo) + "PurchaseBtn");
      EXPECT_FALSE(Hero(c.id).IsOwn) << "a grey summon does nothing";
    }
    // Closed with false because the list dialog is still open below and needs time to stay
    // stopped; the next round checks exactly that.
    info->CloseDialog(false);
    eng.Step();
  }
  EXPECT_EQ(Player().Gold, 5000);
  EXPECT_EQ(Player().Magicite, 799);
}

TEST_F(HeroScreensTest, ASummonPaysOnceUnlocksThePortraitAndKeepsTimeStoppedThroughTheRebuild) {
  StartMain([](PlayerData& p) { p.SoulStone = 300; });
  OpenHeroes();
  OpenInfo("10008");
  // The balance drops after the button was set: the record re-checks it when it pays.
  Player().SoulStone = 299;
  // The button was set while 300 stones were there, so the click gets as far as paying, where 299
  // falls short of 300: no hero is unlocked and no stone is taken.
  ui.Click(std::string(kInfo) + "PurchaseBtn");
  EXPECT_FALSE(Hero("10008").IsOwn);
  EXPECT_EQ(Player().SoulStone, 299);

  Player().SoulStone = 300;
  // The balance was written straight into the record, which informs no widget, so the dialog is
  // given the hero again to set its button for 300 stones.
  DialogHeroInfo::_Dialog->SetHeroInfo(&Hero("10008"));
  // Any value other than 0 would serve as the marker: it is back at 0 only if the sheet was reset.
  // The enchant test plants the same marker and expects it to stay.
  Stage().PlayerStat.QuestTime = 123;  // a rebuild resets the sheet
  ui.Click(std::string(kInfo) + "PurchaseBtn");
  eng.Step();
  EXPECT_TRUE(Hero("10008").IsOwn);
  EXPECT_EQ(Player().SoulStone, 0);
  EXPECT_EQ(StoredHero("10008")["IsOwn"], true);
  EXPECT_EQ(Stage().PlayerStat.QuestTime, 0) << "the summon rebuilds the status effects";
  EXPECT_EQ(engine::Time::timeScale, 0) << "the rebuild keeps time stopped behind the hero dialog";
  EXPECT_EQ(Grey(ListPortrait("10008")->iconImgMat), 0) << "the list is rebuilt";
  EXPECT_FALSE(ListPortrait("10008")->LockIcon->activeSelf());
  EXPECT_FALSE(Shown(std::string(kInfo) + "PurchaseBtn"));
  EXPECT_TRUE(Shown(std::string(kInfo) + "EnchantBtn"));
  EXPECT_TRUE(Shown(std::string(kInfo) + "UpgradeBtn"));
  EXPECT_TRUE(Shown(std::string(kInfo) + "DeployBtn")) << "owned and in no slot";

  // The detail dialog's own portrait only plays the button sound.
  const int sounds = PlayedCount("se_button_2");
  ui.Click(std::string(kInfo) + "HeroIcon");
  EXPECT_EQ(PlayedCount("se_button_2"), sounds + 1);
  // Still a single detail dialog: the tap on its portrait opened no second one on top.
  EXPECT_EQ(engine::World::FindObjectsOfType<DialogHeroInfo>().size(), 1u);
}

TEST_F(HeroScreensTest, AnUpgradeChargesTheCostShownAndRebuildsADeployedHeroInItsOwnSlotOnly) {
  StartMain([](PlayerData& p) {
    // Pays for the first upgrade, 300 × (2 − 1) = 300, and leaves 700, which is short of the next
    // one at 300 × (4 − 1) = 900. One click so covers both the charge and the grey button.
    p.SoulStone = 1000;
    p.FindHero("10006")->IsOwn = true;
  });
  OpenHeroes();
  OpenInfo("10003");  // grade 1 in slot 3
  // Upgrade cost of grade g: 300 × (2^g − 1).
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "UpgradeBtn/CostChip/UpgradeBtnCost"), "300");
  HeroBase* before = InSlot(3);
  ASSERT_NE(before, nullptr);
  std::vector<std::pair<int, HeroBase*>> others;
  // The other four heroes are remembered by address before the upgrade, so a rebuild of the whole
  // wall would show up as changed pointers.
  for (int s : {1, 2, 4, 5}) others.emplace_back(s, InSlot(s));
  ui.Click(std::string(kInfo) + "UpgradeBtn");
  eng.Step();
  EXPECT_EQ(Hero("10003").Grade, 2);
  EXPECT_EQ(Player().SoulStone, 700) << "exactly the cost shown";
  EXPECT_EQ(StoredHero("10003")["Grade"], 2);
  HeroBase* after = InSlot(3);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before) << "rebuilt in its slot";
  EXPECT_EQ(after->Data, &Hero("10003"));
  ASSERT_NE(after->Stat.chart, nullptr);
  // The battle hero must carry the stats row of the new grade; a raised grade in the record alone
  // would not make it fight any better.
  EXPECT_EQ(after->Stat.chart->Grade, 2);
  for (const auto& [s, hero] : others) EXPECT_EQ(InSlot(s), hero) << "slot " << s << " untouched";
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "UpgradeBtn/CostChip/UpgradeBtnCost"), "900");
  EXPECT_EQ(Grey(DialogHeroInfo::_Dialog->upgradeBtnMat), 1) << "700 does not cover 900";
  EXPECT_EQ(engine::Time::timeScale, 0);
  DialogHeroInfo::_Dialog->CloseDialog(false);
  eng.Step();

  // A hero in no slot: no deployed hero changes.
  std::vector<HeroBase*> all;
  for (int s = 1; s <= 5; ++s) all.push_back(InSlot(s));
  // Exactly the price of a grade 1 hero, so the balance must end at 0.
  Player().SoulStone = 300;
  OpenInfo("10006");
  ui.Click(std::string(kInfo) + "UpgradeBtn");
  eng.Step();
  EXPECT_EQ(Hero("10006").Grade, 2);
  // A SlotNo of -1 means the hero stands in no slot; upgrading must not deploy it.
  EXPECT_EQ(Hero("10006").SlotNo, -1);
  EXPECT_EQ(Player().SoulStone, 0);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(InSlot(s), all[static_cast<size_t>(s - 1)]) << s;
}

TEST_F(HeroScreensTest, TheTopGradeHasNoUpgradeAndItsCollectionEffectUsesTheTwoArgumentFormat) {
  // Grade 5 is the top, so there is no next value to show: the text names one grade and ends in
  // (MAX), where lower grades show the present and the next value side by side.
  StartMain([](PlayerData& p) { p.FindHero("10001")->Grade = 5; });
  OpenHeroes();
  OpenInfo("10001");
  EXPECT_FALSE(Shown(std::string(kInfo) + "UpgradeBtn"));
  EXPECT_TRUE(Shown(std::string(kInfo) + "EnchantBtn"));
  // ce_10001: hero attack, base 5, rate 1.5, geometric: 5 × (1.5^5 − 1) / 0.5 = 65.94, rounded 66.
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "CEDesc2"), "Grade 5: 66% (MAX)");
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "CEName"), "Collection Effect");
  // The skill row of the hero's grade: cool time 8 s at grade 5.
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "SkillDesc"),
            "Fire Volley: shoots flaming arrows at the 3 nearest enemies. Cool time 8 s.");
  DialogHeroInfo::_Dialog->CloseDialog(false);
  eng.Step();
  // ce_10004: speed, base 2 plus 1 a level: 2 at grade 1, 3 at grade 2.
  OpenInfo("10004");
  EXPECT_TRUE(Shown(std::string(kInfo) + "UpgradeBtn"));
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "CEDesc2"), "Grade 1: 2% → Grade 2: 3%");
  DialogHeroInfo::_Dialog->CloseDialog(false);
  eng.Step();
  // An unowned hero's effect at its row's grade: ce_10013, base 2 plus 0.5 a level.
  OpenInfo("10013");
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "CEDesc2"), "Grade 1: 2% → Grade 2: 2.5%");
}

TEST_F(HeroScreensTest, CollectionEffectTextsFollowTheEffectsKindAndTheHerosGrade) {
  StartMain();
  struct Case {
    int grade;
    const char* eParam2;
    SEEffectType type;
    // v is the value at the hero's grade and n the one at the next grade. At grade 5, n is passed
    // but must not appear in the text.
    double v, n;
    const char* text;
  };
  // For "Gold" the effect type decides: Ascension prints a currency amount, StatChange adds a
  // percent sign, and Quest and Stage give no text. "Time" is in minutes only with OfflineReward
  // and a percentage with StatChange. Percentages keep at most one decimal with ties going to the
  // even digit, so 12.25 becomes 12.2 and 12.75 becomes 12.8; both are exact in binary, so the tie
  // is real.
  const Case cases[] = {
      {5, "Gold", SEEffectType::Ascension, 2000, 3000, "Grade 5: 2a (MAX)"},
      {5, "Gold", SEEffectType::StatChange, 2000, 3000, "Grade 5: 2a% (MAX)"},
      {5, "Gold", SEEffectType::Quest, 2000, 3000, ""},
      {5, "Time", SEEffectType::OfflineReward, 30, 45, "Grade 5: 30 min (MAX)"},
      {5, "Atk", SEEffectType::StatChange, 12.25, 12.75, "Grade 5: 12.2% (MAX)"},
      {2, "Gold", SEEffectType::Ascension, 2000, 3000, "Grade 2: 2a → Grade 3: 3a"},
      {2, "Gold", SEEffectType::StatChange, 2000, 3000, "Grade 2: 2a% → Grade 3: 3a%"},
      {2, "Gold", SEEffectType::Stage, 2000, 3000, ""},
      {2, "Time", SEEffectType::OfflineReward, 30, 45, "Grade 2: 30 min → Grade 3: 45 min"},
      {2, "Time", SEEffectType::StatChange, 12.25, 12.75, "Grade 2: 12.2% → Grade 3: 12.8%"},
      {4, "", SEEffectType::StatChange, 0.5, 1, "Grade 4: 0.5% → Grade 5: 1%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eParam2) + " grade " + std::to_string(c.grade));
    SEChart effect;
    effect.EParam2 = c.eParam2;
    effect.EffectType = c.type;
    EXPECT_EQ(DialogHeroInfo::CEText(effect, c.grade, c.v, c.n), c.text);
  }
}

TEST_F(HeroScreensTest, EnchantingADeployedHeroChangesItsSlotLabelAndStatsWithoutARebuild) {
  // Enchant cost at level l: 10 × (1.18^(l+1) − 1) / 0.18, rounded: 10, then 22.
  StartMain([](PlayerData& p) {
    // The first enchant takes 10 and leaves 22, which is exactly the second price: 10 × (1.18² −
    // 1) / 0.18 = 21.8, rounded to 22.
    p.Magicite = 32;
    p.FindHero("10006")->IsOwn = true;
  });
  OpenHeroes();
  OpenInfo("10002");  // slot 2
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "EnchantBtn/CostChip/EnchantBtnCost"), "10");
  Stage().PlayerStat.QuestTime = 123;  // a rebuild would reset the sheet
  ui.Click(std::string(kInfo) + "EnchantBtn");
  // No frame is stepped after the click, so the level, payment, save and labels must all change
  // within the click itself.
  EXPECT_EQ(Hero("10002").EnchantLv, 1);
  EXPECT_EQ(Player().Magicite, 22);
  EXPECT_EQ(StoredHero("10002")["EnchantLv"], 1);
  // Slots counts from 0, so index 1 is the wall slot with number 2, the one InSlot(2) looks up.
  EXPECT_TRUE(Stage().Slots[1]->EnchantLabelObj->activeSelf());
  EXPECT_EQ(Stage().Slots[1]->EnchantLvText->text, "+1");
  EXPECT_EQ(InSlot(2)->Stat.enchantLv, 1);
  EXPECT_EQ(Stage().PlayerStat.QuestTime, 123) << "an enchant rebuilds no status effect";
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "EnchantBtn/CostChip/EnchantBtnCost"), "22");
  EXPECT_EQ(Grey(DialogHeroInfo::_Dialog->enchantBtnMat), 0) << "22 covers 22";
  EXPECT_TRUE(DialogHero::_DialogHero->DeploySlots[1]->HeroIcon->EnchantLabelObj->activeSelf()) << "strip rebuilt";
  DialogHeroInfo::_Dialog->CloseDialog(false);
  eng.Step();

  // A hero in no slot: no slot label changes.
  OpenInfo("10006");
  ui.Click(std::string(kInfo) + "EnchantBtn");
  EXPECT_EQ(Hero("10006").EnchantLv, 1);
  // This hero is at enchant level 0, so it pays the first price again: 22 − 10 = 12.
  EXPECT_EQ(Player().Magicite, 12);
  // Slot 2 is left out because its label is already on from the enchant above.
  for (int s : {1, 3, 4, 5}) EXPECT_FALSE(Stage().Slots[static_cast<size_t>(s - 1)]->EnchantLabelObj->activeSelf()) << s;
  EXPECT_EQ(Grey(DialogHeroInfo::_Dialog->enchantBtnMat), 1) << "12 does not cover 22";
}

// The gap before repeat k (k >= 1) of a held button: (1 - 0.05 k) x 0.2 s.
double Gap(int k) { return (1 - 0.05 * k) * 0.2; }

TEST_F(HeroScreensTest, HoldingTheEnchantButtonRepeatsInRealTimeWhileTheBattleIsStopped) {
  StartMain([](PlayerData& p) { p.Magicite = 1e9; });
  OpenHeroes();
  OpenInfo("10001");
  ASSERT_EQ(engine::Time::timeScale, 0);
  const std::string btn = std::string(kInfo) + "EnchantBtn";
  const double frame = Config().fixedDelta;
  // Taken before the press, in real time, because game time stands still under the dialog and
  // would give every repeat the same stamp.
  const double pressed = engine::Time::unscaledTime;
  ui.Press(btn);
  // Five repeats are needed: the first at 1.2 s, then gaps of 0.19, 0.18, 0.17 and 0.16 s put the
  // fifth at 1.9 s. The rest of the 2.2 s is room for rounding to whole frames.
  const auto times = StepAndStamp([this] { return Hero("10001").EnchantLv; }, 2.2, true);
  ASSERT_GE(times.size(), 5u);
  EXPECT_NEAR(times[0] - pressed, 1.2 + frame, 2 * frame) << "the first repeat 1.2 s after the press";
  // A repeat can only happen on a frame, so a gap comes out somewhat longer than the formula. The
  // expected value is moved half a frame later, and the tolerance allows from one frame short to
  // two frames over.
  for (size_t k = 1; k < 5; ++k)
    EXPECT_NEAR(times[k] - times[k - 1], Gap(static_cast<int>(k)) + frame / 2, 1.5 * frame) << "gap " << k;
  EXPECT_EQ(engine::Time::timeScale, 0);
  const int held = Hero("10001").EnchantLv;
  ui.Release(btn);  // the tap ends on the button: its own single enchant
  EXPECT_EQ(Hero("10001").EnchantLv, held + 1);
  eng.RunFor(1);
  EXPECT_EQ(Hero("10001").EnchantLv, held + 1) << "released: no more repeats";

  // With too little magicite the held button keeps trying, silently, until magicite suffices.
  Player().Magicite = 0;
  const int sounds = PlayedCount("se_button_2");
  ui.Press(btn);
  // Two seconds go well past the 1.2 s before the first repeat, so repeats were due and were
  // refused, without a sound.
  eng.RunFor(2);
  EXPECT_EQ(Hero("10001").EnchantLv, held + 1);
  EXPECT_EQ(PlayedCount("se_button_2"), sounds);
  Player().Magicite = 1e9;
  // Long enough for one more try, as the longest gap is 0.19 s. The button is not pressed again:
  // the same hold has to pick up.
  eng.RunFor(0.2);
  EXPECT_GT(Hero("10001").EnchantLv, held + 1);
  // Let go away from the button, so the release does not count as a tap and adds no enchant.
  ui.ReleaseAt({-100, -100});
}

TEST_F(HeroScreensTest, HoldingASlotsLevelUpRepeatsInGameTimeStandsStillWhileTimeIsStoppedAndSavesLater) {
  StartMain([](PlayerData& p) { p.Gold = 1e12; });
  ASSERT_EQ(engine::Time::timeScale, 1.25f);
  // The battle runs at 1.25 times real time, so a frame covers more game seconds. StepAndStamp
  // takes real seconds, which is why the durations below are divided by 1.25.
  const double frame = Config().fixedDelta * 1.25;  // game seconds a frame
  SlotData& slot = *Player().Slots[0];
  const double pressed = engine::Time::time;
  ui.Press("Ui Canvas/Slots/Slot1/LvUpBtn");
  // 1.3 game seconds hold just one repeat: the first is due at 1.2, the second only at 1.2 + 0.19
  // = 1.39.
  auto times = StepAndStamp([&] { return slot.Lv; }, 1.3 / 1.25, false);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0] - pressed, 1.2 + frame, 2 * frame) << "1.2 game seconds after the press";
  // Time stopped behind a dialog: the hold stands still.
  DialogManager::Ins()->OpenHero();
  // Three real seconds would bring many repeats if the hold ran on real time; the level must stay
  // at 2, the start level plus the one repeat.
  eng.RunFor(3);
  EXPECT_EQ(slot.Lv, 2);
  DialogHero::_DialogHero->CloseDialog(true);
  eng.Step();
  ASSERT_EQ(engine::Time::timeScale, 1.25f);
  // Resuming at about 1.3, the next repeats are due at 1.39, 1.57, 1.74 and 1.90 game seconds, so
  // 0.8 more seconds give at least four.
  const auto more = StepAndStamp([&] { return slot.Lv; }, 0.8 / 1.25, false);
  ASSERT_GE(more.size(), 4u);
  times.insert(times.end(), more.begin(), more.end());
  // Starts at 2 because the first gap spans the time the dialog was open.
  for (size_t k = 2; k < 5; ++k)
    EXPECT_NEAR(times[k] - times[k - 1], Gap(static_cast<int>(k)) + frame / 2, 1.5 * frame) << "gap " << k;
  const int held = slot.Lv;
  EXPECT_LT(Player().Gold, 1e12);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["Slots"][0]["Lv"], 1) << "held levels are not saved at once";
  ui.ReleaseAt({-100, -100});  // off the button: no tap
  eng.RunFor(1);
  EXPECT_EQ(slot.Lv, held);
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["Slots"][0]["Lv"], 1);
  // The next save of the player record (a tap on a level-up button) stores them.
  ui.Click("Ui Canvas/Slots/Slot2/LvUpBtn");
  const auto stored = store->Load(PlayerData::kSaveKey).value();
  EXPECT_EQ(stored["Slots"][0]["Lv"], held);
  EXPECT_EQ(stored["Slots"][1]["Lv"], 2);
  // Saving writes the whole record, so the gold spent during the hold is stored together with the
  // levels it bought.
  EXPECT_EQ(stored["Gold"], Player().Gold);
}

TEST_F(HeroScreensTest, DeployModeShinesTheChosenHeroGreysTheRestAndATapOnACellDeploysAtOnce) {
  StartMain([](PlayerData& p) { p.FindHero("10006")->IsOwn = true; });
  auto* dialog = OpenHeroes();
  OpenInfo("10006");
  ASSERT_TRUE(Shown(std::string(kInfo) + "DeployBtn"));
  EXPECT_EQ(UiDriver::Text(std::string(kInfo) + "DeployBtn/DeployBtnText"), "Deploy");
  ui.Click(std::string(kInfo) + "DeployBtn");
  eng.Step();
  EXPECT_EQ(DialogHeroInfo::_Dialog.Get(), nullptr) << "the detail dialog closes";
  EXPECT_EQ(engine::Time::timeScale, 0) << "closing it does not restart time";

  // In deploy mode grey means "not chosen" instead of "not owned", so owned heroes turn grey too,
  // and no portrait can be pressed.
  for (const auto& icon : dialog->HeroIcons) {
    SCOPED_TRACE(icon->Data->Id);
    const bool chosen = icon->Data->Id == "10006";
    EXPECT_EQ(icon->SelectedFrame->activeSelf(), chosen);
    EXPECT_EQ(Grey(icon->iconImgMat), chosen ? 0 : 1);
    EXPECT_FALSE(icon->Btn->interactable);
  }
  for (const auto& cell : dialog->DeploySlots) {
    EXPECT_TRUE(cell->isDeploying);
    EXPECT_TRUE(cell->Arrow->activeSelf());
    EXPECT_TRUE(cell->Btn->gameObject()->activeSelf());
  }
  // No portrait reacts, in the list or on the strip.
  ui.Click(ListPortrait("10001")->gameObject());
  // Calls the cell's handler directly, so the refusal has to come from the cell and not merely
  // from a button that takes no clicks.
  dialog->DeploySlots[0]->OpenHeroInfo(&Hero("10001"));
  eng.Step();
  EXPECT_EQ(DialogHeroInfo::_Dialog.Get(), nullptr);

  // Widget names count from 1, so DeploySlot2 is DeploySlots[1] and wall slot 2.
  ui.Click(std::string(kHero) + "DeployStrip/DeploySlot2/Btn");
  eng.Step();
  EXPECT_EQ(Hero("10006").SlotNo, 2);
  // The hero who stood there is moved out to no slot but stays owned; two heroes never end up
  // sharing the slot.
  EXPECT_EQ(Hero("10002").SlotNo, -1);
  EXPECT_TRUE(Hero("10002").IsOwn);
  EXPECT_EQ(StoredHero("10006")["SlotNo"], 2);
  ASSERT_NE(InSlot(2), nullptr);
  EXPECT_EQ(InSlot(2)->Data, &Hero("10006"));
  EXPECT_EQ(dialog->DeploySlots[1]->HeroIcon->Data, &Hero("10006")) << "the cell shows the new hero at once";
  EXPECT_EQ(engine::Time::timeScale, 0) << "the rebuild keeps time stopped";
  for (const auto& cell : dialog->DeploySlots) {
    EXPECT_FALSE(cell->isDeploying);
    EXPECT_FALSE(cell->Arrow->activeSelf());
    EXPECT_FALSE(cell->Btn->gameObject()->activeSelf());
  }
  for (const auto& icon : dialog->HeroIcons) {
    SCOPED_TRACE(icon->Data->Id);
    EXPECT_FALSE(icon->SelectedFrame->activeSelf());
    // Leaving deploy mode brings back the list's usual meaning of grey, which is ownership.
    EXPECT_EQ(Grey(icon->iconImgMat), icon->Data->IsOwn ? 0 : 1);
    EXPECT_TRUE(icon->Btn->interactable);
  }
  // Browsing again: the former hero's portrait opens its details.
  OpenInfo("10002");
  ASSERT_NE(DialogHeroInfo::_Dialog.Get(), nullptr);
  EXPECT_TRUE(Shown(std::string(kInfo) + "DeployBtn"));
}

}  // namespace
