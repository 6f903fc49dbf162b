/*
 * Tests the dialog that sells power-ups for a slot: which types it offers, how offers are kept in
 * the save, what a refresh and a purchase cost, and when it refuses. The tests share one slot of
 * the player record. They set its pending levels, counters and the currencies before Open, because
 * the dialog draws its offers and sets its buttons as it opens. Clicks then go through the real
 * widgets, and results are read from the slot, the balances and the stored JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/ScreenFixture.h"
#include "data/constants/ConstantData.h"
#include "data/csv/EnumName.h"
#include "data/records/SlotData.h"
#include "data/tables/CsvData.h"
#include "foundation/text/TextForm.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "screens/powerup/DialogSlotPowerUp.h"
#include "screens/powerup/PowerUpBar.h"

namespace {

constexpr const char* kDialog = "Ui Canvas/Dialog/DialogSlotPowerUp/Panel/";

class SlotPowerUpDialogTest : public ScreenTest {
 protected:
  SlotPowerUpDialogTest() {
    // Borrowed from the player record, which keeps ownership. It is the first slot, the same one
    // SavedSlot reads, so live and stored values can be compared.
    slot = hub.player.Slots.front().get();
    // One power-up waits, the one for level 5. Tests that need another level replace the list
    // before they open the dialog.
    slot->PowerUpStackDatas = {5};
  }

  // Gives null when the dialog declines to open, which the last test relies on; the others assert
  // on it first.
  DialogSlotPowerUp* Open() {
    DialogManager::Ins()->OpenSlotPowerUp(slot);
    eng.Step();
    return DialogSlotPowerUp::_Dialog.Get();
  }
  // Does nothing to a dialog that is already gone. Closing with true lets time run again.
  void Close() {
    if (DialogSlotPowerUp::_Dialog) DialogSlotPowerUp::_Dialog->CloseDialog(true);
    eng.Step();
  }
  static std::string Bar(int i, const char* widget) {
    // Bars are counted from 0 in the tests and from 1 in the layout: Bar(0, "Name") ends in
    // PowerUpBar1/Name.
    return std::string(kDialog) + "PowerUpBar" + std::to_string(i + 1) + "/" + widget;
  }
  // The bar offering the type, by the dialog's list of offers.
  static int BarOf(AtkUpgradeType type) {
    // Needs an open dialog. A type that is not on offer gives -1, which callers must check before
    // building a widget path from it.
    const auto& offers = DialogSlotPowerUp::_Dialog->LotteriedBars;
    const auto it = std::find(offers.begin(), offers.end(), type);
    return it == offers.end() ? -1 : static_cast<int>(it - offers.begin());
  }
  // Only the three types without a cap stay eligible.
  void CapEverything() {
    // These are the caps listed in the eligibility test. Three types are left for three bars, so
    // each of them is offered on every opening, and the purchase test can count on finding the
    // type it wants to buy.
    slot->AtkData.Front = 3;
    slot->AtkData.Diagonal = 2;
    slot->AtkData.Multi = 1;
    slot->AtkData.Boom = 3;
    slot->AtkData.Size = 3;
    slot->AtkData.Push = 4;
  }
  nlohmann::json SavedSlot() const { return store->Load(PlayerData::kSaveKey).value()["Slots"][0]; }

  SlotData* slot = nullptr;
};

TEST_F(SlotPowerUpDialogTest, OffersAreDrawnOnceSavedAndShownAgainOnReopeningAtTheFirstRowsPrice) {
  hub.player.Gold = 1000;
  hub.player.SoulStone = 50;
  auto* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(engine::Time::timeScale, 0) << "the dialog stops time";
  // A copy, because the dialog that owns the list is closed before the later comparisons.
  const auto first = d->LotteriedBars;
  ASSERT_EQ(first.size(), 3u);
  // The saved offers are marked with the slot's Power at the time of the draw, 0 here; after one
  // purchase the next draw is marked 1.
  EXPECT_EQ(slot->PowerUpListLvs, std::vector<int32_t>{0});
  EXPECT_EQ(slot->PowerUpLists, first);
  EXPECT_EQ(SavedSlot()["PowerUpListLvs"], nlohmann::json::array({0}));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(UiDriver::SpriteName(Bar(i, "IconBg/IconImg")), EnumToString(first[static_cast<size_t>(i)]));
    EXPECT_EQ(UiDriver::Text(Bar(i, "PurchaseBtn/CostChip/CostText")), "100");
    EXPECT_EQ(UiDriver::SpriteName(Bar(i, "PurchaseBtn/CostChip/CostIcon")), "Gold");
    EXPECT_TRUE(UiDriver::Interactable(Bar(i, "PurchaseBtn")));
  }
  Close();
  // Repeated because a fresh draw could match the first offers once by chance.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LotteriedBars, first);
    Close();
  }
  EXPECT_EQ(hub.player.SoulStone, 50) << "reopening costs nothing";
  EXPECT_EQ(hub.player.Gold, 1000);
}

TEST_F(SlotPowerUpDialogTest, ARefreshOffersNoShownTypeSavesAndGreysOutWhenStonesRunShort) {
  hub.player.SoulStone = 17;  // three refreshes of 5, then 2 left
  auto* d = Open();
  ASSERT_NE(d, nullptr);
  const std::string refresh = std::string(kDialog) + "RefreshBtn";
  EXPECT_EQ(UiDriver::Text(refresh + "/RefreshBtnText"), "Refresh");
  EXPECT_EQ(UiDriver::Text(refresh + "/CostChip/RefreshCostText"), "5");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(UiDriver::Interactable(refresh));
    EXPECT_EQ(d->refreshBtnMat->GetFloat("_GreyscaleBlend"), 0);
    // Copied before the click, which replaces the list in place.
    const auto before = d->LotteriedBars;
    ui.Click(refresh);
    ASSERT_EQ(d->LotteriedBars.size(), 3u);
    for (AtkUpgradeType t : d->LotteriedBars)
      EXPECT_EQ(std::count(before.begin(), before.end(), t), 0) << EnumToString(t) << " was shown already";
    EXPECT_EQ(slot->PowerUpLists, d->LotteriedBars);
    // The balance runs 17, 12, 7, 2; the last is below the price of 5, so the button turns grey
    // after the third refresh.
    EXPECT_EQ(hub.player.SoulStone, 17 - 5 * (round + 1));
  }
  EXPECT_FALSE(UiDriver::Interactable(refresh));
  EXPECT_EQ(d->refreshBtnMat->GetFloat("_GreyscaleBlend"), 1);
  ui.Click(refresh);
  EXPECT_EQ(hub.player.SoulStone, 2);
  const auto last = d->LotteriedBars;
  Close();
  EXPECT_EQ(SavedSlot()["PowerUpLists"].size(), 3u);
  d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->LotteriedBars, last);
}

TEST_F(SlotPowerUpDialogTest, CapsDecideWhichTypesMayBeOffered) {
  struct Case {
    AtkUpgradeType type;
    // A pointer to member, so one loop body can set whichever counter belongs to the type.
    int32_t AttackData::*counter;
    int32_t cap;  // 0: no cap
  };
  const Case cases[] = {
      {AtkUpgradeType::Front, &AttackData::Front, 3},       {AtkUpgradeType::Diagonal, &AttackData::Diagonal, 2},
      {AtkUpgradeType::Piercing, &AttackData::Piercing, 0}, {AtkUpgradeType::Multi, &AttackData::Multi, 1},
      {AtkUpgradeType::Boom, &AttackData::Boom, 3},         {AtkUpgradeType::Bounce, &AttackData::Bounce, 0},
      {AtkUpgradeType::AtkUp, &AttackData::AtkUp, 0},       {AtkUpgradeType::Size, &AttackData::Size, 3},
      {AtkUpgradeType::Push, &AttackData::Push, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.type));
    AttackData atk;
    if (c.cap > 0) {
      // Both sides of the limit are tried: Front is still offered at 2 and no longer at 3.
      atk.*c.counter = c.cap - 1;
      EXPECT_TRUE(DialogSlotPowerUp::Eligible(atk, c.type));
      atk.*c.counter = c.cap;
      EXPECT_FALSE(DialogSlotPowerUp::Eligible(atk, c.type));
    } else {
      // 40 is far above the highest cap in the table, 4, so a hidden limit of that order would
      // show.
      atk.*c.counter = 40;
      EXPECT_TRUE(DialogSlotPowerUp::Eligible(atk, c.type));
    }
  }
  // With every capped type at its cap, only the three uncapped ones are drawn.
  CapEverything();
  auto* d = Open();
  ASSERT_NE(d, nullptr);
  auto offers = d->LotteriedBars;
  // The order of the draw is random, so the offers are sorted before they are compared with the
  // expected set.
  std::sort(offers.begin(), offers.end());
  EXPECT_EQ(offers, (std::vector<AtkUpgradeType>{AtkUpgradeType::Piercing, AtkUpgradeType::Bounce, AtkUpgradeType::AtkUp}));
  // No refresh could offer anything new: it is refused rather than taking stones for empty bars.
  hub.player.SoulStone = 50;
  // 50 stones would pay for a refresh, so the refusal can only come from there being no new type
  // to show. The balance was written directly, hence the call to set the button again.
  d->SetRefreshBtn();
  EXPECT_FALSE(UiDriver::Interactable(std::string(kDialog) + "RefreshBtn"));
}

TEST_F(SlotPowerUpDialogTest, PurchasesRaiseTheCounterPayCloseAndTheNextOfferShowsTheNewLevel) {
  struct Case {
    AtkUpgradeType type;
    int32_t AttackData::*counter;
    // What one purchase adds to the counter: 2 for Piercing and Bounce, 1 for AtkUp.
    int32_t step;
  };
  CapEverything();
  hub.player.Gold = 1e9;
  // Counts the purchases so far and doubles as the index into the list of power-up levels, so each
  // round buys at the next level and its price.
  int32_t power = 0;
  for (const Case& c : {Case{AtkUpgradeType::Piercing, &AttackData::Piercing, 2},
                        Case{AtkUpgradeType::Bounce, &AttackData::Bounce, 2},
                        Case{AtkUpgradeType::AtkUp, &AttackData::AtkUp, 1},
                        Case{AtkUpgradeType::Piercing, &AttackData::Piercing, 2}}) {
    SCOPED_TRACE(EnumToString(c.type));
    // Set anew in every round, since the purchase before it used up the pending entry.
    slot->PowerUpStackDatas = {ConstantData::SlotPowerUpPossibleLv[static_cast<size_t>(power)]};
    const int32_t before = slot->AtkData.*c.counter;
    const double gold = hub.player.Gold;
    const double price = CsvData::Ins()->SlotPowerUpChart.Get(ConstantData::SlotPowerUpPossibleLv[static_cast<size_t>(power)]).front().Cost;
    ASSERT_NE(Open(), nullptr);
    const int bar = BarOf(c.type);
    ASSERT_GE(bar, 0);
    EXPECT_EQ(UiDriver::Text(Bar(bar, "Name")), CompositeFormat(LanguageManager::Ins()->SetString("name_slot_power_up_" + EnumToString(c.type)), {before + 1}));
    ui.Click(Bar(bar, "PurchaseBtn"));
    eng.Step();
    EXPECT_EQ(slot->AtkData.*c.counter, before + c.step);
    // The increment inside the check happens once and also moves the next round on; the saved
    // Power below is compared with the raised value.
    EXPECT_EQ(slot->Power, ++power);
    EXPECT_TRUE(slot->PowerUpStackDatas.empty());
    EXPECT_TRUE(slot->PowerUpListLvs.empty()) << "the bought offers are forgotten";
    EXPECT_EQ(hub.player.Gold, gold - price);
    EXPECT_EQ(DialogSlotPowerUp::_Dialog.Get(), nullptr);
    EXPECT_TRUE(DialogObjects().empty());
    EXPECT_NE(engine::Time::timeScale, 0) << "the game speed returns";
    EXPECT_EQ(SavedSlot()["Power"], power);
  }
}

TEST_F(SlotPowerUpDialogTest, WithTwoPendingTheFirstPurchaseLeavesOneAndTheNextOpeningOffersTheNextNumber) {
  slot->PowerUpStackDatas = {5, 25};
  hub.player.Gold = 1e6;
  ASSERT_NE(Open(), nullptr);
  ui.Click(Bar(0, "PurchaseBtn"));
  eng.Step();
  // The purchase takes the front entry, 5, and leaves 25 for the next opening.
  EXPECT_EQ(slot->PowerUpStackDatas, std::vector<int32_t>{25});
  EXPECT_EQ(slot->Power, 1);
  auto* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->powerUpNo, 25);
  EXPECT_EQ(slot->PowerUpListLvs, std::vector<int32_t>{1});
  // The second power-up has its own price, 8000, shown in the shortened currency form.
  EXPECT_EQ(UiDriver::Text(Bar(0, "PurchaseBtn/CostChip/CostText")), ExtensionMethods::ToCurrencyString(8000));
}

TEST_F(SlotPowerUpDialogTest, APurchaseIsRefusedWhenTheStonesNoLongerCoverItAtPayTime) {
  slot->Power = 5;  // level 500: 3000 soul stones
  slot->PowerUpStackDatas = {500};
  hub.player.SoulStone = 3000;
  auto* d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(UiDriver::Interactable(Bar(0, "PurchaseBtn")));
  EXPECT_EQ(UiDriver::SpriteName(Bar(0, "PurchaseBtn/CostChip/CostIcon")), "SoulStone");
  // Leaves 2999, one short of the price, after the button was found pressable at exactly 3000.
  hub.ChangeSoulStone(-1);  // spent elsewhere while the dialog waits
  // The whole attack data is copied, so a change to any counter would be noticed, not just to the
  // one on offer in the first bar.
  const AttackData atk = slot->AtkData;
  ui.Click(Bar(0, "PurchaseBtn"));
  eng.Step();
  EXPECT_EQ(slot->AtkData, atk);
  EXPECT_EQ(slot->Power, 5);
  EXPECT_EQ(slot->PowerUpStackDatas, std::vector<int32_t>{500});
  EXPECT_EQ(hub.player.SoulStone, 2999);
  ASSERT_EQ(DialogSlotPowerUp::_Dialog.Get(), d) << "the dialog stays open";
  EXPECT_FALSE(UiDriver::Interactable(Bar(0, "PurchaseBtn")));
  EXPECT_EQ(d->Bars[0]->mat->GetFloat("_GreyscaleBlend"), 1);
}

TEST_F(SlotPowerUpDialogTest, ASlotPastItsLastPowerUpOpensNothing) {
  // Level 5 is still pending from the constructor, so it is the Power of 8 that keeps the dialog
  // shut; no dialog object may be left behind and time must not stop.
  slot->Power = 8;
  EXPECT_EQ(Open(), nullptr);
  EXPECT_TRUE(DialogObjects().empty());
  EXPECT_NE(engine::Time::timeScale, 0);
}

}  // namespace
