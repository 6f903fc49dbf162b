/*
 * Tests the equipment list and the information dialog of a single item. Items are prepared
 * directly in the hub's live equipment data, the dialogs are opened over it, and clicks on equip,
 * fusion and enchant are checked in four places: the item, the information dialog, the list cell
 * behind it and the stored save. A change must also rebuild the player's stats, which the tests
 * detect with a marker value. The list has to be open before its cells are looked up, since they
 * are reached through DialogEquipment::_Dialog.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "combat/status/SEManager.h"
#include "data/tables/CsvData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/equipment/DialogEquipment.h"
#include "screens/equipment/DialogEquipmentInfo.h"
#include "screens/equipment/EquipmentIcon.h"

namespace {

const std::string kInfo = "Ui Canvas/Dialog/DialogEquipmentInfo/Panel/";

class EquipmentDialogTest : public ScreenTest {
 protected:
  // Items must be loaded before a test looks one up. The SEManager is created here because the
  // tests with a stat mark expect a rebuild through it.
  EquipmentDialogTest() {
    hub.equipment.Load();
    engine::GameObject::Create("SEManager")->AddComponent<SEManager>();
  }

  // Points at the live item, so what a test writes through it is what the dialogs show.
  EquipmentData* Item(const std::string& id) { return hub.equipment.Find(id); }
  // The item's row of the table with that grade, level and type.
  std::string IdOf(EquipmentType type, int grade, int level) {
    for (const auto& [id, row] : CsvData::Ins()->EquipmentChart)
      if (row.Type == type && row.Grade == grade && row.Level == level) return id;
    ADD_FAILURE() << "no item of grade " << grade << " level " << level;
    return {};
  }
  // Puts an item into the state of one already drawn by setting its fields directly. Nothing is
  // saved and no stats are rebuilt, so whatever a test finds saved or rebuilt later comes from the
  // button it clicks.
  void Open(const std::string& id, int count, int enchantLv = 1) {
    EquipmentData* d = Item(id);
    d->isOpen = true;
    d->Count = count;
    d->EnchantLv = enchantLv;
  }
  DialogEquipmentInfo* OpenInfo(const std::string& id) {
    DialogManager::Ins()->OpenEquipmentInfo(Item(id));
    eng.Step();
    return Top<DialogEquipmentInfo>();
  }
  // Asks for activity in the hierarchy, so a button under a hidden parent counts as hidden too.
  // The object has to exist in either case.
  static bool Shown(const std::string& name) { return UiDriver::Find(kInfo + name)->activeInHierarchy(); }
  // Looks only through the cells of the open list and returns null when none holds the id. Cells
  // without data are passed over.
  EquipmentIcon* CellOf(const std::string& id) {
    for (auto& cell : DialogEquipment::_Dialog->Icons)
      if (cell->data && cell->data->Id == id) return cell.Get();
    return nullptr;
  }
  // A mark on the stat sheet that only a status-effect rebuild clears.
  void MarkStats() { stage->PlayerStat.LvUpGold = 55; }
  // Means something only after MarkStats: without the 55 the field might be 0 already.
  bool Rebuilt() const { return stage->PlayerStat.LvUpGold == 0; }
};

TEST_F(EquipmentDialogTest, TabsListTheirItemsInNumericIdOrder) {
  // Ids of different lengths: "10" follows "9".
  auto& table = CsvData::Ins()->EquipmentChart;
  // The rows are copies of real weapons under new ids. The Id field is changed along with the
  // table key, because the two have to agree.
  EquipmentChart nine = table.Get("1001");
  nine.Id = "9";
  EquipmentChart ten = table.Get("1002");
  ten.Id = "10";
  table.Set("9", nine);
  table.Set("10", ten);
  // The items were loaded in the constructor, before these two rows existed. This call adds their
  // data, and without it the list would have nothing to show for them.
  hub.equipment.CheckAddData();

  DialogManager::Ins()->OpenEquipment();
  auto* dialog = DialogEquipment::_Dialog.Get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, hub.stat.GameSpd) << "time runs";
  EXPECT_TRUE(dialog->WeaponSelectedObj->activeSelf());
  EXPECT_FALSE(dialog->AccSelectedObj->activeSelf());
  std::vector<std::string> weapons;
  // Cells can be left over and inactive, so only the active ones count as listed.
  for (auto& cell : dialog->Icons)
    if (cell->gameObject()->activeSelf()) weapons.push_back(cell->data->Id);
  ASSERT_GE(weapons.size(), 3u);
  // Compared as text, "10" and "1001" would come before "9"; as numbers the order is 9, 10, 1001.
  EXPECT_EQ(weapons[0], "9");
  EXPECT_EQ(weapons[1], "10");
  EXPECT_EQ(weapons[2], "1001");
  for (auto& id : weapons) EXPECT_EQ(Item(id)->Type, EquipmentType::Weapon) << id;

  ui.Click("Ui Canvas/Dialog/DialogEquipment/Panel/AccBtn");
  EXPECT_TRUE(dialog->AccSelectedObj->activeSelf());
  EXPECT_FALSE(dialog->WeaponSelectedObj->activeSelf());
  // The accessory tab fills the list again from its first cell, so nothing of the weapon tab may
  // remain among the active cells.
  EXPECT_EQ(dialog->Icons[0]->data->Id, "2001");
  for (auto& cell : dialog->Icons) {
    if (cell->gameObject()->activeSelf()) {
      EXPECT_EQ(cell->data->Type, EquipmentType::Acc);
    }
  }
}

TEST_F(EquipmentDialogTest, CellsShowCopiesLockTierAndEnchantLevel) {
  // Seven copies are more than the five a fusion needs, and enchant level 4 differs from the
  // default, so both labels must come from the item.
  Open("1003", 7, 4);
  DialogManager::Ins()->OpenEquipment();
  EquipmentIcon* owned = CellOf("1003");
  EquipmentIcon* locked = CellOf("1004");
  ASSERT_TRUE(owned && locked);
  EXPECT_EQ(owned->CountText->text, "7 / 5");
  // 7 / 5 would be 1.4, but the bar stops at full while the label keeps the real count.
  EXPECT_FLOAT_EQ(owned->CountFill->fillAmount, 1);
  EXPECT_FALSE(owned->LockObj->activeSelf());
  EXPECT_EQ(owned->EnchantLvText->text, "+4");
  const auto& row = CsvData::Ins()->EquipmentChart.Get("1003");
  // The tier label comes from the row's level, the background from its grade.
  EXPECT_EQ(owned->LvText->text, std::to_string(row.Level) + " Tier");
  EXPECT_EQ(owned->Bg->sprite->name, "Equipment_Bg_" + std::to_string(row.Grade));
  EXPECT_EQ(locked->CountText->text, "0 / 5");
  EXPECT_FLOAT_EQ(locked->CountFill->fillAmount, 0);
  EXPECT_TRUE(locked->LockObj->activeSelf());
  // A locked cell hides its tier but still shows the copies.
  EXPECT_FALSE(locked->LvText->gameObject()->activeSelf());

  ui.Click(owned->gameObject());
  EXPECT_EQ(DialogNames(), (std::vector<std::string>{"DialogEquipment", "DialogEquipmentInfo"}));
}

TEST_F(EquipmentDialogTest, AnItemNotDrawnShowsItsFirstLevelsAndNoButtons) {
  auto* info = OpenInfo("1001");
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(Shown("EquipBtn"));
  EXPECT_FALSE(Shown("FusionBtn"));
  EXPECT_FALSE(Shown("EnchantBtn"));
  EXPECT_TRUE(info->EquipmentIcon->LockObj->activeSelf());
  const auto& row = CsvData::Ins()->EquipmentChart.Get("1001");
  // The text expected next depends on this effect, so a change to the table stops the test here.
  // The dialog shows whole percents: 8.4 appears as 8%.
  ASSERT_EQ(row.EquipEffect, "equipment_w1");
  // An attack change grows geometrically from its base 4 by 1.1: 4 at level 1, 4 × 2.1 = 8.4 at 2.
  EXPECT_EQ(info->EeDesc2->text, "4% → 8%");
  EXPECT_EQ(info->NameText->text, LanguageManager::Ins()->SetString(row.Name));
}

TEST_F(EquipmentDialogTest, FusingTwelveCopiesKeepsTwoAndGivesTwoToTheNextTier) {
  // Levels run down from 5 to 1 within a grade, so the step after grade 2 level 1 is grade 3 level
  // 5.
  const std::string low = IdOf(EquipmentType::Weapon, 2, 1);
  const std::string next = IdOf(EquipmentType::Weapon, 3, 5);
  Open(low, 12);
  DialogManager::Ins()->OpenEquipment();
  OpenInfo(low);
  ASSERT_TRUE(Shown("FusionBtn"));
  // Set just before the click, so that only the fusion can clear it.
  MarkStats();
  ui.Click(kInfo + "FusionBtn");
  // Twelve copies make two fusions of five and leave two. One click performs every fusion
  // possible, and the next item gains one copy for each.
  EXPECT_EQ(Item(low)->Count, 2);
  EXPECT_EQ(Item(next)->Count, 2);
  // This item had never been drawn; receiving fused copies is enough to unlock it.
  EXPECT_TRUE(Item(next)->isOpen);
  // Two copies are below the five needed, so the open dialog has to hide the button at once.
  EXPECT_FALSE(Shown("FusionBtn"));
  EXPECT_TRUE(Rebuilt());
  EXPECT_EQ(CellOf(next)->CountText->text, "2 / 5") << "the list follows";
  EXPECT_FALSE(CellOf(next)->LockObj->activeSelf());
  auto stored = store->Load(EquipmentSaveData::kSaveKey).value();
  EXPECT_NE(stored.dump().find("\"Count\":2"), std::string::npos);
}

TEST_F(EquipmentDialogTest, FusionShowsOnlyWithFiveCopiesBelowTheTopTier) {
  struct Case {
    int grade, level, count;
    bool fusion;
  };
  // Five copies are the limit: 5 show the button and 4 do not. Grade 4 level 1 can still rise into
  // grade 5, and grade 5 level 2 to level 1. Grade 5 level 1 is the end, so even 12 copies offer
  // nothing.
  const Case cases[] = {{1, 5, 5, true}, {1, 5, 4, false}, {4, 1, 5, true}, {5, 2, 9, true}, {5, 1, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grade) + "-" + std::to_string(c.level) + " x" + std::to_string(c.count));
    const std::string id = IdOf(EquipmentType::Acc, c.grade, c.level);
    Open(id, c.count);
    OpenInfo(id);
    EXPECT_EQ(Shown("FusionBtn"), c.fusion);
    // Closed before the next case, because the buttons are found by path and a second information
    // dialog would have the same one.
    Top<DialogController>()->CloseDialog(false);
    eng.Step();
  }
}

TEST_F(EquipmentDialogTest, EquippingMovesTheMarkFromTheItemOfTheSameType) {
  Open("1001", 1);
  Open("1002", 1);
  Open("2001", 1);
  // One weapon and one accessory are worn from the start, so the test can tell replacing the item
  // of the same type from taking everything off.
  hub.equipment.Equip(Item("1001"));
  hub.equipment.Equip(Item("2001"));
  DialogManager::Ins()->OpenEquipment();
  EXPECT_TRUE(CellOf("1001")->EquipObj->activeSelf());
  OpenInfo("1001");
  EXPECT_FALSE(Shown("EquipBtn")) << "already equipped";
  Top<DialogController>()->CloseDialog(false);
  eng.Step();

  OpenInfo("1002");
  ASSERT_TRUE(Shown("EquipBtn"));
  // Marked after the two direct Equip calls above, so the rebuild found below belongs to the
  // button.
  MarkStats();
  ui.Click(kInfo + "EquipBtn");
  EXPECT_TRUE(Item("1002")->isEquip);
  EXPECT_FALSE(Item("1001")->isEquip);
  EXPECT_TRUE(Item("2001")->isEquip) << "another type keeps its item";
  EXPECT_FALSE(Shown("EquipBtn"));
  // The list lies behind the information dialog, and both of its cells must change: the new item
  // gains the mark and the old one loses it.
  EXPECT_TRUE(CellOf("1002")->EquipObj->activeSelf());
  EXPECT_FALSE(CellOf("1001")->EquipObj->activeSelf());
  EXPECT_TRUE(Rebuilt());
}

TEST_F(EquipmentDialogTest, TheFirstEnchantCostsTheRowsPriceAndTheStonesAreCheckedWhenPaid) {
  const auto& row = CsvData::Ins()->EquipmentChart.Get("1001");
  ASSERT_EQ(row.EnchantCost, 5);
  Open("1001", 1);
  // Exactly the price, which has to be enough and leaves 0.
  hub.equipment.EnchantStone = 5;
  auto* info = OpenInfo("1001");
  EXPECT_EQ(info->EnchantCostText->text, "5");
  EXPECT_EQ(info->EnchantStoneText->text, "5");
  // The effect text before the enchant; it must differ once the level has risen.
  const std::string before = info->EeDesc2->text;
  MarkStats();
  ui.Click(kInfo + "EnchantBtn");
  EXPECT_EQ(hub.equipment.EnchantStone, 0);
  EXPECT_EQ(Item("1001")->EnchantLv, 2);
  // Stones and price are refreshed in the dialog that is already open. The new price is the sum of
  // both steps, 5 + 5.75.
  EXPECT_EQ(info->EnchantStoneText->text, "0");
  // 5 × (1.15² − 1) / 0.15 = 10.75, rounded.
  EXPECT_EQ(info->EnchantCostText->text, "11");
  EXPECT_NE(info->EeDesc2->text, before);
  EXPECT_TRUE(Rebuilt());
  EXPECT_EQ(store->Load(EquipmentSaveData::kSaveKey).value()["EnchantStone"], 0);

  // Too few now: a caution and nothing changes.
  hub.equipment.EnchantStone = 10;
  // The stones were changed behind the dialog's back, so the button has to be set up again to
  // match them.
  info->SetEnchantBtn();
  ui.Click(kInfo + "EnchantBtn");
  EXPECT_EQ(Item("1001")->EnchantLv, 2);
  EXPECT_EQ(hub.equipment.EnchantStone, 10);
  ASSERT_NE(Top<DialogCautionBar>(), nullptr);
  EXPECT_EQ(Top<DialogCautionBar>()->CautionText->text, "Not enough enchant stones.");

  // Enough when the button was set up, spent before the tap: refused at pay time.
  hub.equipment.EnchantStone = 11;
  info->SetEnchantBtn();
  hub.equipment.EnchantStone = 10;
  ui.Click(kInfo + "EnchantBtn");
  EXPECT_EQ(Item("1001")->EnchantLv, 2);
  EXPECT_EQ(hub.equipment.EnchantStone, 10);
}

}  // namespace
