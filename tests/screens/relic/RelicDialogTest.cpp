/*
 * Checks the relic and castle dialogs, which share one row type, by opening them, tapping row
 * buttons and comparing the records, balances, saved data and stats. A test sets levels and money
 * directly on the player, opens the dialog so its rows are built from them, and finds a row by its
 * record id. Ids starting with 2 belong to the castle list and the others to the relic list. The
 * last test makes the stage manager the hub, so that purchases act on its own player data and stat
 * sheet.
 */
#include <gtest/gtest.h>

#include "screens/ScreenFixture.h"
#include "combat/status/SEManager.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/main/MainBars.h"
#include "screens/bars/AutoLvUpBtn.h"
#include "screens/bars/TopBar.h"
#include "screens/main/MainScreens.h"
#include "screens/relic/DialogCastle.h"
#include "screens/relic/DialogRelic.h"
#include "screens/relic/RelicBar.h"
#include "screens/relic/RelicIcon.h"

using engine::Time;

namespace {

class RelicDialogTest : public ScreenTest {
 protected:
  // The bars are built first because the TopBar field is filled by searching the scene. The
  // screens are then installed before the first frame is stepped.
  RelicDialogTest() {
    BuildMainBars(canvas);
    auto* screens = canvas->gameObject()->AddComponent<MainScreens>();
    screens->TopBar = engine::FindObjectOfType<TopBar>();
    StageScreens::Install(*screens, screens);
    eng.Step();
    engine::GameObject::Create("SEManager")->AddComponent<SEManager>();
  }

  // Searches relics and castles alike. An unknown id records a failure without ending the test and
  // returns null, which callers such as Own use unchecked.
  RelicData* Record(const std::string& id) {
    for (auto* list : {&hub.player.Relics, &hub.player.Castles})
      for (auto& r : *list)
        if (r->Id == id) return r.get();
    ADD_FAILURE() << "no record " << id;
    return nullptr;
  }
  // Level 0 means not bought, so ownership follows from the level. isMax is left untouched.
  void Own(const std::string& id, int lv) {
    RelicData* r = Record(id);
    r->isOwn = lv > 0;
    r->Lv = lv;
  }

  // Finds the rows of whichever dialog is open, looking at the relic dialog first. Null means
  // neither is open, which one test uses to prove that closing clears the static field. The
  // pointer is good only as long as the dialog lives.
  static std::vector<engine::Ref<engine::GameObject>>* Rows() {
    if (DialogRelic::_Dialog) return &DialogRelic::_Dialog->Relics;
    if (DialogCastle::_Dialog) return &DialogCastle::_Dialog->Castles;
    return nullptr;
  }
  // Rows are matched by the id of the record they show, not by position. When no dialog is open or
  // no row matches, it records a failure and returns null.
  static RelicBar* Row(const std::string& id) {
    if (auto* rows = Rows())
      for (auto& go : *rows)
        if (auto* bar = go->GetComponent<RelicBar>(); bar->data->Id == id) return bar;
    ADD_FAILURE() << "no row " << id;
    return nullptr;
  }
  // Scrolls the row to the top of the list and taps its button.
  void TapButton(RelicBar* row) {
    eng.Step();  // lays the list out
    auto* content = row->transform()->parent()->gameObject()->rectTransform();
    // Anchored positions run downwards as negative values, so the sign is flipped to get the
    // distance from the top. A row at y -900 moves the content to 700, which puts the row 200
    // units below the top edge.
    const float top = -row->gameObject()->rectTransform()->anchoredPosition().y;
    content->set_anchoredPosition({content->anchoredPosition().x, top - 200});
    // A second frame, so the new scroll position is in effect before the click looks for the
    // button.
    eng.Step();
    ui.Click(row->LvUpBtn->gameObject());
  }
  // Passes on whether this dialog stops time, so closing resumes time just for a dialog that had
  // stopped it. A dialog must be open.
  void CloseTop() { Top<DialogController>()->CloseDialog(Top<DialogController>()->StopsTime()); eng.Step(); }
  // The index is the place in the saved relic list, not the id: 10002 is at 1 and 10011 at 10.
  // With nothing saved yet, value() throws and fails the test.
  nlohmann::json SavedRelic(size_t i) const { return store->Load(PlayerData::kSaveKey).value()["Relics"][i]; }
};

TEST_F(RelicDialogTest, EachDialogListsItsRecordsInOrderWithItsFaceAndStopsTime) {
  struct Case {
    const char* className;
    const char* title;
    const char* face;
    bool relic;
  };
  for (const Case& c : {Case{"DialogRelic", "Relics", "Btn_Purple", true}, Case{"DialogCastle", "Castle", "Btn_Brown", false}}) {
    SCOPED_TRACE(c.className);
    if (c.relic)
      DialogManager::Ins()->OpenRelic();
    else
      DialogManager::Ins()->OpenCastle();
    eng.Step();
    ASSERT_EQ(DialogNames(), std::vector<std::string>{c.className});
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(UiDriver::Text(std::string("Ui Canvas/Dialog/") + c.className + "/Panel/TitleText"), c.title);
    const auto& records = c.relic ? hub.player.Relics : hub.player.Castles;
    auto* rows = Rows();
    ASSERT_EQ(rows->size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      auto* bar = (*rows)[i]->GetComponent<RelicBar>();
      // Compares addresses, so each row must show the player's own record in list order, not a
      // copy with equal values.
      EXPECT_EQ(bar->data, records[i].get()) << i;
      EXPECT_EQ(bar->LvUpBtnImg->sprite->name, c.face);
      EXPECT_EQ(bar->LvUpBtnText->text, "Buy");
      EXPECT_TRUE(bar->RelicIcon->LockObj->activeSelf()) << "nothing bought yet";
      EXPECT_FALSE(bar->RelicIcon->LvText->gameObject()->activeSelf());
    }
    ui.Click(std::string("Ui Canvas/Dialog/") + c.className + "/Panel/CloseBtn");
    eng.Step();
    EXPECT_TRUE(DialogObjects().empty());
    EXPECT_FLOAT_EQ(Time::timeScale, hub.stat.GameSpd);
    EXPECT_FALSE(Rows()) << "the open-dialog field is cleared with the dialog";
  }
}

TEST_F(RelicDialogTest, EffectLineFollowsTheEffectKindAndLevel) {
  // A null lvText marks a record that is not bought; only its effect line is checked then.
  // Otherwise the level text, the hidden lock and the button's wording are checked too.
  struct Case {
    const char* id;
    int lv;
    const char* line;
    const char* lvText;
  };
  const Case cases[] = {
      // Not bought: the value at level 0 and at level 1.
      {"10001", 0, "0% → 10%", nullptr},         // hero attack, geometric, one decimal
      {"10006", 0, "0% → 5%", nullptr},          // enemy gold: amounts
      {"10008", 0, "0 → 10", nullptr},           // start stage: no percent
      {"10009", 0, "0 min → 30 min", nullptr},   // offline time: minutes
      {"10011", 0, "", nullptr},                 // automatic level-up: no value
      // Bought.
      {"10009", 2, "60 min → 90 min", "Lv.2"},
      {"10002", 2, "3% → 4%", "Lv.2"},
      {"10004", 2, "1.2% → 1.5%", "Lv.2"},       // 1.25 to one decimal, half to even
      {"10013", 1, "2% → 3%", "Lv.1"},           // quest time: a percent
      {"10005", 50, "510% (MAX)", "Lv.50(Max)"}, // at the top level
      {"20003", 2, "1.5% → 2%", "Lv.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " lv " + std::to_string(c.lv));
    Own(c.id, c.lv);
    if (c.id[0] == '2')
      DialogManager::Ins()->OpenCastle();
    else
      DialogManager::Ins()->OpenRelic();
    RelicBar* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    // A bought record shows its present value and the next one, so 10009 at level 2 reads 60 to 90
    // minutes, 30 per level. At the top level there is no next value and a single one is shown
    // with the MAX mark.
    EXPECT_EQ(row->Desc2->text, c.line);
    if (c.lvText) {
      EXPECT_EQ(row->RelicIcon->LvText->text, c.lvText);
      EXPECT_TRUE(row->RelicIcon->LvText->gameObject()->activeSelf());
      EXPECT_FALSE(row->RelicIcon->LockObj->activeSelf());
      EXPECT_EQ(row->LvUpBtnText->text, "Level Up");
    }
    CloseTop();
  }
}

TEST_F(RelicDialogTest, LevelUpPriceGrowsByTheRowsRateAndIsPaidExactly) {
  // The member pointer names the currency, so one loop can set and check either gold or magicite.
  // For 10002 the prices 30, 40 and 50 grow by a fixed 10; for 10001 they go from 1000 to 1125.
  struct Case {
    const char* id;
    int lv;
    double cost;
    double PlayerData::*balance;
  };
  // A rate above 1 doubles the first price (rate^0 + 1); a rate of 1 adds the step each level.
  const Case cases[] = {
      {"10001", 1, 1000, &PlayerData::Gold},    {"10001", 2, 500 * 2.25, &PlayerData::Gold},
      {"10002", 1, 30, &PlayerData::Magicite},  {"10002", 2, 40, &PlayerData::Magicite},
      {"10002", 3, 50, &PlayerData::Magicite},  {"20004", 2, 225, &PlayerData::Magicite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " lv " + std::to_string(c.lv));
    Own(c.id, c.lv);
    // First pass, one unit short: the button is off and grey, and a tap must leave the level
    // alone.
    hub.player.*c.balance = c.cost - 1;
    c.id[0] == '2' ? DialogManager::Ins()->OpenCastle() : DialogManager::Ins()->OpenRelic();
    RelicBar* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->LvUpBtn->enabled()) << "one short of the price";
    EXPECT_EQ(row->lvUpBtnMat->GetFloat("_GreyscaleBlend"), 1);
    TapButton(row);
    EXPECT_EQ(Record(c.id)->Lv, c.lv);
    CloseTop();

    // The balance is written behind the dialog's back, so the dialog is opened anew to build its
    // row from the exact price.
    hub.player.*c.balance = c.cost;
    c.id[0] == '2' ? DialogManager::Ins()->OpenCastle() : DialogManager::Ins()->OpenRelic();
    row = Row(c.id);
    EXPECT_TRUE(row->LvUpBtn->enabled());
    EXPECT_EQ(row->lvUpBtnMat->GetFloat("_GreyscaleBlend"), 0);
    // Prices of 1000 and more are left out, since this check expects plain digits.
    if (c.cost < 1000) {
      EXPECT_EQ(row->Cost->text, std::to_string(static_cast<int>(c.cost)));
    }
    EXPECT_EQ(row->CostIcon->sprite->name, c.balance == &PlayerData::Gold ? "Gold" : "Magicite");
    TapButton(row);
    EXPECT_EQ(Record(c.id)->Lv, c.lv + 1);
    EXPECT_EQ(hub.player.*c.balance, 0) << "exactly the price was paid";
    // The sounds were not cleared after the refused tap, so a count of one also shows that the
    // refused tap was silent.
    EXPECT_EQ(PlayedCount("se_button_2"), 1);
    engine::AudioSystem::ClearPlayedSounds();
    CloseTop();
  }
  // The last case for 10002 started at level 3, and index 1 is its place in the saved list.
  EXPECT_EQ(SavedRelic(1)["Lv"], 4) << "each level-up saved the record";
}

TEST_F(RelicDialogTest, PurchaseWithTooLittleMoneyAtPayTimeIsRefused) {
  hub.player.Gold = 1000;
  DialogManager::Ins()->OpenRelic();
  RelicBar* row = Row("10001");
  ASSERT_TRUE(row->LvUpBtn->enabled());
  hub.player.Gold = 999;  // spent behind the open dialog's back
  // The button was enabled for a balance of 1000, so the payment step itself has to compare the
  // balance with the price again.
  TapButton(row);
  EXPECT_FALSE(Record("10001")->isOwn);
  EXPECT_EQ(Record("10001")->Lv, 0);
  EXPECT_EQ(hub.player.Gold, 999);
  EXPECT_EQ(row->LvUpBtnText->text, "Buy");
}

TEST_F(RelicDialogTest, BuyingTheAutoHammerSwitchesAutomaticLevelUpOnAtOnce) {
  // Exactly the price. This relic has a single level, so buying it also makes it maxed, which
  // hides the button and leaves the effect line empty.
  hub.player.Gold = 2000;
  ASSERT_FALSE(hub.player.AutoLvUp);
  DialogManager::Ins()->OpenRelic();
  RelicBar* row = Row("10011");
  TapButton(row);
  EXPECT_TRUE(Record("10011")->isOwn);
  EXPECT_TRUE(Record("10011")->isMax);
  EXPECT_TRUE(hub.player.AutoLvUp);
  // The purchase must start the stage's running sequence as well as set the saved flag.
  EXPECT_TRUE(stage->cAutoLvUpSeq.valid());
  EXPECT_EQ(store->Load(PlayerData::kSaveKey).value()["AutoLvUp"], true);
  EXPECT_EQ(SavedRelic(10)["isOwn"], true);
  EXPECT_EQ(hub.player.Gold, 0);
  EXPECT_FALSE(row->LvUpBtn->gameObject()->activeSelf()) << "at its top level the button goes";
  EXPECT_EQ(row->RelicIcon->LvText->text, "Lv.1(Max)");
  EXPECT_EQ(row->Desc2->text, "");
}

TEST_F(RelicDialogTest, APurchaseRefreshesEveryRowAndTimeStaysStopped) {
  // Enough for either relic but not both: 2500 - 1000 leaves 1500, below the 2000 the other one
  // costs.
  hub.player.Gold = 2500;
  DialogManager::Ins()->OpenRelic();
  ASSERT_TRUE(Row("10011")->LvUpBtn->enabled());
  TapButton(Row("10001"));
  ASSERT_TRUE(Record("10001")->isOwn);
  EXPECT_EQ(hub.player.Gold, 1500);
  EXPECT_FALSE(Row("10011")->LvUpBtn->enabled()) << "2000 is now out of reach";
  EXPECT_EQ(Row("10001")->LvUpBtnText->text, "Level Up");
  // Level 2 adds 11 to the first 10, not another 10, because this effect grows geometrically.
  EXPECT_EQ(Row("10001")->Desc2->text, "10% → 21%");
  EXPECT_EQ(Time::timeScale, 0) << "the rebuild keeps time stopped under the dialog";
  CloseTop();
  EXPECT_FLOAT_EQ(Time::timeScale, hub.stat.GameSpd);
}

}  // namespace

namespace {

// With the stage manager as the hub, as in the game: a purchase and a level-up change the stat
// sheet while the dialog is still open.
TEST_F(RelicDialogTest, APurchaseAndALevelUpChangeTheStatsAtOnce) {
  // The data is loaded before the money is set, so loading cannot replace the balance. From here
  // on the test reads the stage's player data directly, because Record and Own look at the
  // fixture's hub instead.
  stage->PlayerData.Load();
  StageHub::Install(stage);
  // 600 buys the record and 150 pays for level 2, so nothing may be left at the end.
  stage->PlayerData.Magicite = 600 + 150;
  DialogManager::Ins()->OpenCastle();
  TapButton(Row("20004"));  // the treasury: slot level-ups cost 1% less, 0.5% more per level
  ASSERT_TRUE(stage->PlayerData.Castles[3]->isOwn);
  // The stat is a price change in percent, hence negative: -1 after the purchase and -1.5 after
  // the level-up, while the row shows the same values without the sign.
  EXPECT_FLOAT_EQ(stage->PlayerStat.LvUpGold, -1);
  EXPECT_EQ(Row("20004")->Desc2->text, "1% → 1.5%");
  TapButton(Row("20004"));
  EXPECT_EQ(stage->PlayerData.Castles[3]->Lv, 2);
  EXPECT_EQ(stage->PlayerData.Magicite, 0);
  EXPECT_FLOAT_EQ(stage->PlayerStat.LvUpGold, -1.5f);
  EXPECT_EQ(Row("20004")->Desc2->text, "1.5% → 2%");
}

}  // namespace
