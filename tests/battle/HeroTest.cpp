/*
 * Runs the main battle scene with a planted player and checks deployed heroes against the records,
 * tables and UI they are built from. Each test starts from the same setup, with the stage loop
 * held, then finds a hero by slot number and acts on its stats, its skill or the stage. Outcomes
 * are read back from the live objects, from the portrait, slot and banner widgets, and in one case
 * from the stored save.
 */
#include "support/BattleTestKit.h"
#include "battle/HeroUi.h"
#include "battle/NextStageSequence.h"
#include "battle/skills/SkillController.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"

class HeroTest : public BattleTest {
 protected:
  // The record is edited before the scene starts, because the heroes take their stats from it.
  // Slot numbers count from 1 and the Slots array from 0, so Slots[1] holds the level of the hero
  // in slot 2.
  void SetUp() override {
    PlantPlayer([](PlayerData& p) {
      p.FindHero("10002")->Grade = 2;
      p.FindHero("10002")->EnchantLv = 3;
      p.Slots[1]->Lv = 4;
    });
    StartMain();
    HoldStageLoop();
  }
  // Skips empty entries in the hero list and returns null when nobody stands in the slot.
  HeroBase* HeroIn(int slotNo) {
    for (const auto& h : HeroBase::Heroes)
      if (h && h->Data->SlotNo == slotNo) return h.Get();
    return nullptr;
  }
};

TEST_F(HeroTest, StatsComeFromTheGradesRowTheSlotLevelAndTheEnchantLevel) {
  HeroBase* plain = HeroIn(1);
  const HeroChart* row1 = HeroStat::FindChart("10001", 1);
  ASSERT_NE(row1, nullptr);
  EXPECT_EQ(plain->Stat.Atk, ConstantData::GetHeroAtk(row1->Atk, 1, 0));
  EXPECT_EQ(plain->Stat.Spd, row1->Spd);
  EXPECT_EQ(plain->Stat.CritDmg, 100);
  EXPECT_EQ(plain->Stat.CritChance, 0);

  HeroBase* grown = HeroIn(2);
  const HeroChart* row2 = HeroStat::FindChart("10002", 2);
  EXPECT_EQ(grown->Stat.chart->Grade, 2);
  EXPECT_EQ(grown->Stat.lv, 4);
  EXPECT_EQ(grown->Stat.enchantLv, 3);
  EXPECT_EQ(grown->Stat.Atk, ConstantData::GetHeroAtk(row2->Atk, 4, 3));
  EXPECT_EQ(Stage().Slots[1]->AtkText->text, ExtensionMethods::ToCurrencyString(grown->Stat.Atk));
  EXPECT_TRUE(Stage().Slots[1]->EnchantLabelObj->activeSelf());
  EXPECT_EQ(Stage().Slots[1]->EnchantLvText->text, "+3");
  EXPECT_FALSE(Stage().Slots[0]->EnchantLabelObj->activeSelf());
}

TEST_F(HeroTest, IncreaseAndDecreaseTermsActInTheSameFactor) {
  HeroStat& s = HeroIn(1)->Stat;
  const double base = s.Atk;
  const float spd = s.Spd;
  s.AtkInc = 20;
  s.AtkDec = 5;
  s.SpdInc = 20;
  s.SpdDec = 5;
  // These two rates net to 100, which leaves attack unchanged, so only 20 - 5 = 15 percent shows
  // in the result.
  s.AtkIncRate = 150;
  s.AtkDecRate = 50;
  s.CritChanceInc = 12;
  s.CritChanceDec = 2;
  s.CritDmg2Inc = 30;
  s.CalcStat();
  // The float 1.15f is widened because it differs from the double 1.15 by more than this
  // comparison tolerates.
  EXPECT_DOUBLE_EQ(s.Atk, base * static_cast<double>(1.15f));
  EXPECT_FLOAT_EQ(s.Spd, spd * 1.15f);
  EXPECT_FLOAT_EQ(s.CritChance, 10);
  EXPECT_FLOAT_EQ(s.CritDmg2, 130);
}

TEST_F(HeroTest, ThePortraitShowsOneStarPerGrade) {
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    HeroBase* hero = HeroIn(slot);
    int shown = 0;
    for (const auto& star : hero->Ui->Stars) shown += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, hero->Data->Grade);
  }
}

TEST_F(HeroTest, ARedeployedHeroResumesItsSkillsCoolTime) {
  struct Case {
    // A cool time below zero is stored as 0, while 7.5 is stored as it stands.
    float progress, stored;
  } cases[] = {{7.5f, 7.5f}, {-1.2f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    HeroBase* hero = HeroIn(3);
    HeroData* record = hero->Data;
    hero->SkillCon->Skill.CoolTime = c.progress;
    Stage().DeployHero(record, 3);
    EXPECT_EQ(record->CurCT, c.stored);
    eng.Step();
    HeroBase* again = HeroIn(3);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, hero);
    // Resumed from the record, then filled at its start and by the one frame that ran since.
    EXPECT_GE(again->SkillCon->Skill.CoolTime, c.stored);
    EXPECT_LE(again->SkillCon->Skill.CoolTime, c.stored + 2 * engine::Time::deltaTime + 1e-5f);
    EXPECT_EQ(HeroBase::Heroes.size(), 5u);
  }
}

TEST_F(HeroTest, DeployingIntoAnOccupiedSlotReleasesWhoStoodThere) {
  HeroData* incoming = Stage().PlayerData.FindHero("10005");
  HeroData* outgoing = HeroIn(1)->Data;
  // Benched first, so the deployment fills slot 1 without also vacating another slot.
  incoming->SlotNo = -1;
  Stage().DeployHero(incoming, 1);
  eng.Step();
  EXPECT_EQ(outgoing->SlotNo, -1);
  EXPECT_EQ(incoming->SlotNo, 1);
  EXPECT_EQ(HeroIn(1)->Data, incoming);
  EXPECT_EQ(StoredPlayer()["Heroes"][0]["SlotNo"].get<int>(), -1);
}

TEST_F(HeroTest, ALostStageFadesThePortraitsAndStopsTheAttacks) {
  HeroBase* hero = HeroIn(1);
  hero->Lose();
  EXPECT_FALSE(hero->Ui->IconBtn->interactable);
  // Dividing by 1.25 converts game seconds to run time at that speed: 2.1 becomes 1.68.
  eng.RunFor(2.1 / 1.25);
  EXPECT_FLOAT_EQ(hero->Ui->mat->GetFloat("_FadeAmount"), 1);
  // A target is put on the field so that a stopped attack can't be explained by having nothing to
  // shoot at.
  PlaceEnemy("e_weak", {0, 5});
  eng.RunFor(1);
  EXPECT_FALSE(hero->GetComponent<AttackController>()->cAttack.IsRunning());
}

TEST_F(HeroTest, TheBannerShowsThePlayersStageAndComesBackToRest) {
  NextStageSequence& banner = *Stage().NextStageSeq;
  Stage().PlayerData.Stage = 8;
  banner.NextStageSeq();
  EXPECT_EQ(banner.StageText->text, "Stage 8");
  eng.RunFor(0.6 / 1.25);
  EXPECT_NEAR(banner.ObjRect->anchoredPosition().x, 0, 1);
  // By 0.6 + 1.6 = 2.2 game seconds the banner must be exactly at rest.
  eng.RunFor(1.6 / 1.25);
  EXPECT_EQ(banner.ObjRect->anchoredPosition().x, NextStageSequence::kRestX);
  banner.NextStageSeq();
  eng.RunFor(0.3 / 1.25);
  // Called 0.3 game seconds in, while the banner is still under way, so an interrupted run must
  // also end at the rest position.
  banner.Back();
  eng.RunFor(2);
  EXPECT_EQ(banner.ObjRect->anchoredPosition().x, NextStageSequence::kRestX);
}
