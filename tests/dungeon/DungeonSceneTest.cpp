#include <string>
#include <vector>

#include "DungeonTestKit.h"
#include "combat/effects/FloatingTextManager.h"
#include "data/localisation/LanguageManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/TextForm.h"
#include "screens/dungeon/DialogDungeonWin.h"
#include "screens/reward/RewardIcon.h"
#include "shell/sound/SoundManager.h"
#include "support/ui/UiDriver.h"

namespace {

// The fixture's heroes, all attack 10 at grade 1: 10001 red, 10002 green, 10003 blue, 10004
// without attribute, 10005 red. Its weapon w_1_5 raises attack by 10 x (2^lv - 1) / (2 - 1) %.
TEST_F(DungeonTest, EveryOwnedHeroFightsAtLevelOneWithItsEnchantAndTheWeaponBonus) {
  struct Case {
    const char* name;
    int weaponLv;
    double rate;
    std::vector<double> atk;  // of the five heroes in record order
  };
  // 10002 at enchant 1: 10 x (1.08^2 - 1) / 0.08 = 20.8, rounded 21. Slot levels play no part.
  const Case cases[] = {
      {"no weapon", 0, 100, {10, 21, 10, 10, 10}},
      {"weapon at enchant 1: +10%", 1, 110, {11, 23.1, 11, 11, 11}},
      {"weapon at enchant 2: +30%", 2, 130, {13, 27.3, 13, 13, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 10002 and 10004 are owned but stand in no slot.
    PlantPlayer([](PlayerData& p) {
      p.FindHero("10002")->SlotNo = -1;
      p.FindHero("10002")->EnchantLv = 1;
      p.FindHero("10004")->SlotNo = -1;
      for (auto& slot : p.Slots) slot->Lv = 40;
    });
    PlantWeapon(c.weaponLv);
    PlantDungeon(1);
    StartDungeon();
    EXPECT_DOUBLE_EQ(Dungeon().HeroAtkIncRate, c.rate);
    ASSERT_EQ(DungeonHeroBase::Heroes.size(), 5u);
    const char* ids[] = {"10001", "10002", "10003", "10004", "10005"};
    for (size_t i = 0; i < 5; ++i) {
      const DungeonHeroBase& hero = *DungeonHeroBase::Heroes[i];
      EXPECT_EQ(hero.data->Id, ids[i]);
      EXPECT_NEAR(hero.Atk, c.atk[i], 1e-9) << ids[i];
      EXPECT_EQ(hero.Spd, 1);
      EXPECT_TRUE(hero.gameObject()->activeSelf());
    }
    EXPECT_EQ(Dungeon().Heroes.size(), 5u) << "one place per hero of the tables";
    EXPECT_EQ(DungeonHeroBase::Heroes[4]->Attr, Attr::Red);
  }
}

TEST_F(DungeonTest, AttributeAdvantageDoublesTheDamageAndAHeroWithoutAttributeShowsNoHit) {
  struct Case {
    Attr boss;
    Attr attacker;
    double dealt;
  };
  const Case cases[] = {
      {Attr::Blue, Attr::Green, 200}, {Attr::Green, Attr::Red, 200}, {Attr::Red, Attr::Blue, 200},
      {Attr::Red, Attr::Green, 100},  {Attr::Blue, Attr::Red, 100},  {Attr::Green, Attr::Blue, 100},
      {Attr::Blue, Attr::None, 100},  {Attr::None, Attr::Red, 100},  {Attr::Green, Attr::Green, 100},
  };
  auto* boss = engine::GameObject::Create("Boss")->AddComponent<DungeonEnemyBase>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.attacker)) + " on " + std::string(EnumName(c.boss)));
    boss->attr = c.boss;
    boss->MaxHp = boss->CurHp = 1000;
    EXPECT_EQ(boss->TakeDmg(100, c.attacker), c.dealt);
    EXPECT_EQ(boss->CurHp, 1000 - c.dealt);
  }

  // In the fight on floor 2's blue boss: only the green hero deals double, the hero without
  // attribute shows no hit effect; every number carries its hero's attribute.
  PlantPlayer();
  PlantWeapon(0);
  PlantDungeon(2);
  StartDungeon();
  ASSERT_EQ(DungeonHeroBase::Heroes.size(), 5u);
  eng.RunFor(1 + 1.0 + 0.15);  // the fight's start, one wait of 1 / speed and the hop up
  EXPECT_EQ(Dungeon().Enemy->CurHp, 250000 - 10 - 20 - 10 - 10 - 10);
  EXPECT_EQ(hits->effects, (std::vector<std::string>{"HitFxRed", "HitFxGreen", "HitFxBlue", "HitFxRed"}));
  using Number = std::pair<std::string, Attr>;
  EXPECT_EQ(hits->numbers, (std::vector<Number>{{"10", Attr::Red},
                                                {"20", Attr::Green},
                                                {"10", Attr::Blue},
                                                {"10", Attr::None},
                                                {"10", Attr::Red}}));
}

// The heroes strike the boss's one point together; their numbers land side by side across the
// boss, 2 units above its centre, rather than one on top of the other.
TEST_F(DungeonTest, NumbersStruckInTheSameMomentStandApart) {
  PlantPlayer();
  PlantDungeon(1);
  engine::SceneManager::LoadScene("Dungeon");
  eng.Step();
  engine::Transform* root = FloatingTextManager::Ins()->Root.Get();
  ASSERT_NE(root, nullptr);
  auto shown = [root] {
    std::vector<engine::Vector3> at;
    for (int i = 0; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeSelf()) at.push_back(root->GetChild(i)->position());
    return at;
  };
  // The four heroes with an attribute hit in one frame, 1 s into the fight and every second after.
  for (int volley = 0; volley < 2; ++volley) {
    SCOPED_TRACE(volley);
    ASSERT_TRUE(eng.RunUntil([&] { return shown().size() == 4; }, 3));
    const engine::Vector3 boss = Dungeon().Enemy->transform()->position();
    const std::vector<engine::Vector3> at = shown();
    for (size_t i = 0; i < at.size(); ++i) {
      EXPECT_NEAR(at[i].y, boss.y + 2, 0.05);
      EXPECT_LE(std::fabs(at[i].x - boss.x), 2.01f);
      for (size_t j = 0; j < i; ++j) EXPECT_GE(std::fabs(at[i].x - at[j].x), 0.99f) << i << " and " << j;
    }
    ASSERT_TRUE(eng.RunUntil([&] { return shown().empty(); }, 2));
  }
}

TEST_F(DungeonTest, TheTimerFallsFrameByFrameAndTheFightIsLostAtTheFirstFrameWithNoTimeLeft) {
  PlantPlayer([](PlayerData& p) { p.SoulStone = 40; });
  PlantDungeon(1, 3);
  StartDungeon();
  const engine::Text& timeText = *Dungeon().TimeText;
  EXPECT_EQ(timeText.text, "30");
  // The fight starts after 1 s: 30 shown in the timer's first frame, then 30 - 1/64 = 29.984
  // shown as 29.98.
  ASSERT_TRUE(eng.RunUntil([&] { return Dungeon()._time < 30; }, 1.5));
  EXPECT_EQ(timeText.text, "30");
  eng.Step();
  EXPECT_EQ(timeText.text, "29.98");
  EXPECT_NEAR(Dungeon().TimeFill->fillAmount, (30 - 1.0 / 64) / 30, 1e-6);
  eng.RunFor(0.5);
  EXPECT_EQ(timeText.text, "29.48");  // 30 - 33/64 = 29.484
  EXPECT_EQ(DungeonHeroBase::Heroes.size(), 5u);

  // 1920 frames of 1/64 s use up the 30 s; the frame after them finds 0 and loses.
  ASSERT_TRUE(eng.RunUntil([&] { return Dungeon()._time <= 0; }, 31));
  EXPECT_EQ(timeText.text, "0.02");  // 1/64 s, shown by the frame that used it up
  EXPECT_EQ(DungeonHeroBase::Heroes.size(), 5u);
  eng.Step();
  EXPECT_TRUE(DungeonHeroBase::Heroes.empty());
  const double hpAtLoss = Dungeon().Enemy->CurHp;
  eng.RunFor(0.9);
  EXPECT_EQ(ActiveScene(), "Dungeon");
  EXPECT_EQ(Dungeon().Enemy->CurHp, hpAtLoss) << "no hero attacks after the loss";
  EXPECT_TRUE(OpenDialogs().empty());
  eng.RunFor(0.2);
  EXPECT_EQ(ActiveScene(), "Main");
  // Nothing paid; the ticket stays spent.
  EXPECT_EQ(Stored(PlayerData::kSaveKey)["SoulStone"].get<double>(), 40);
  EXPECT_EQ(Stored(DungeonSaveData::kSaveKey)["TicketCount"].get<int>(), 3);
}

TEST_F(DungeonTest, AFasterKillPaysMoreAndTheVictoryShowsTheClearTimeAndTheBonus) {
  struct Case {
    const char* name;
    float secondsLeft;
    double soulReward, enchantReward;  // the floor's base rewards
    double soulPaid, enchantPaid;
    const char* clear;
    const char* bonus;
  };
  const Case cases[] = {
      // 12.4 s left: 12 whole seconds, factor 1 + 12 / 30 x 0.5 = 1.2.
      {"12.4 s left", 12.4f, 100, 5, 120, 6, "18", "+20%"},
      // 0.3 s left: no whole second, factor 1.
      {"0.3 s left", 0.3f, 100, 5, 100, 5, "30", "+0%"},
      // 13 s left: 25 x 1.21667 = 30.4 paid as 30; 12 x 1.21667 = 14.6 paid as 15; bonus 21.7%.
      {"13 s left", 13, 25, 12, 30, 15, "17", "+22%"},
  };
  DungeonChart& row = *Tables().DungeonChart.Find("1");
  const DungeonChart shipped = row;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlantPlayer([](PlayerData& p) { p.SoulStone = 7; });
    PlantWeapon(0);
    PlantDungeon(1);
    row.RewardSoulStone = c.soulReward;
    row.RewardEnchantStone = c.enchantReward;
    StartDungeon();
    eng.RunFor(1.5);
    Dungeon()._time = c.secondsLeft;
    Dungeon().Enemy->TakeDmg(1e12, Attr::None);
    EXPECT_TRUE(DungeonHeroBase::Heroes.empty());
    EXPECT_EQ(Stored(PlayerData::kSaveKey)["SoulStone"].get<double>(), 7 + c.soulPaid);
    EXPECT_EQ(Stored(EquipmentSaveData::kSaveKey)["EnchantStone"].get<double>(), c.enchantPaid);
    // A boss hit again after its death does not win twice.
    Dungeon().Enemy->TakeDmg(1e12, Attr::None);
    EXPECT_EQ(Stored(PlayerData::kSaveKey)["SoulStone"].get<double>(), 7 + c.soulPaid);

    eng.RunFor(0.9);
    EXPECT_TRUE(OpenDialogs().empty());
    eng.RunFor(0.2);
    ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"DialogDungeonWin"});
    LanguageManager& lang = *LanguageManager::Ins();
    EXPECT_EQ(UiDriver::Text("Ui Canvas/Dialog/DialogDungeonWin/Panel/DescText"),
              lang.SetString("VictoryTime") + " : " + c.clear + "\n" + lang.SetString("RewardIncRate") + " : " +
                  c.bonus);
    auto* win = engine::FindObjectOfType<DialogDungeonWin>();
    EXPECT_EQ(win->RewardIcons[0]->Amount->text, NumberText::Double(c.soulPaid));
    EXPECT_EQ(win->RewardIcons[1]->Amount->text, NumberText::Double(c.enchantPaid));
  }
  row = shipped;
}

TEST_F(DungeonTest, TheVictoryCountsDownFromFiveRefusesTheBackKeyAndReturnsToMain) {
  Tables().StringChart.Set("desc_dungeon_auto_exit", {"desc_dungeon_auto_exit", "{0}", "{0}", "{0}"});
  PlantPlayer();
  PlantDungeon(1);
  StartDungeon();
  eng.RunFor(1.5);
  Dungeon().Enemy->TakeDmg(1e12, Attr::None);
  ASSERT_TRUE(eng.RunUntil([] { return engine::FindObjectOfType<DialogDungeonWin>() != nullptr; }, 2));
  auto* win = engine::FindObjectOfType<DialogDungeonWin>();
  EXPECT_FALSE(win->EnabledBackkey);
  engine::Ref<engine::Text> desc = win->ReturnDescText;
  std::vector<std::string> shown{desc->text};
  eng.RunFor(0.5);
  for (int s = 0; s < 4; ++s) {
    eng.RunFor(1);
    ASSERT_TRUE(desc);
    shown.push_back(desc->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(ActiveScene(), "Dungeon");
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"DialogDungeonWin"});
  eng.RunFor(0.6);
  EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(DungeonTest, TheDungeonPlaysItsMusicOnlyWithMusicOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "music on" : "music off");
    SoundManager::Ins()->currentBgm = "Meadow_Loop";
    PlantPlayer([on](PlayerData& p) { p.OnBGM = on; });
    PlantDungeon(1);
    StartDungeon();
    EXPECT_EQ(SoundManager::Ins()->currentBgm, on ? "Time_for_Battle__30s_Loop" : "Meadow_Loop");
  }
}

TEST_F(DungeonTest, AStoredFloorTheTablesDoNotHaveGoesBackToMainWithAMessage) {
  PlantPlayer();
  PlantDungeon(99);
  StartDungeon();
  EXPECT_TRUE(engine::Debug::CapturedContains("no dungeon floor 99"));
  EXPECT_TRUE(DungeonHeroBase::Heroes.empty());
  eng.RunFor(1.1);
  EXPECT_EQ(ActiveScene(), "Main");
}

}  // namespace
