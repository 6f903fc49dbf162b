/*
 * Opens seven dialogs one after another in Korean, English and Japanese, and checks that their
 * labels fit and that a picture of each gets written. A table of Look entries drives one
 * parameterized test: each entry is opened, given time to settle, measured, drawn and destroyed
 * before the next. The player and equipment records are filled once per language and shared by all
 * the entries, so a dialog that changes them affects those after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/ScreenFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "layouts/main/MainBars.h"
#include "screens/bars/TopBar.h"
#include "screens/main/MainScreens.h"

namespace {

using Lang = LanguageManager::LanguageType;

struct Look {
  const char* name;
  std::function<void(ScreenHub&)> open;
  // Checks begin only after this time. The gacha entry overrides it with 4.5, because labels
  // measured before its reveal ends would not be the final ones.
  double seconds = 0.1;  // time the dialog needs to show everything
};

// Every label shown under the object, laid out with the real font, fits its box.
void ExpectTextsFit(engine::GameObject* root) {
  for (auto* text : root->GetComponentsInChildren<engine::Text>(false)) {
    if (text->text.empty()) continue;
    const auto rect = text->rectTransform()->rect();
    const auto laid = engine::TextLayout::LayoutLabel(*text, engine::Color::white());
    // Half a unit absorbs rounding: a box 100 wide accepts 100.5 but not 100.6. EXPECT keeps the
    // loop going, so one run reports every label that overflows.
    EXPECT_LE(laid.width, rect.width + 0.5f) << text->gameObject()->name() << ": \"" << text->text << "\"";
    EXPECT_LE(laid.height, rect.height + 0.5f) << text->gameObject()->name() << ": \"" << text->text << "\"";
  }
}

class MetaDialogsLookTest : public ScreenTest, public ::testing::WithParamInterface<Lang> {};

TEST_P(MetaDialogsLookTest, EveryTextFitsItsBoxAndTheDialogsDraw) {
  auto* render = engine::RenderSystem::current();
  ASSERT_NE(render, nullptr);
  ASSERT_TRUE(render->CreateOffscreen(540, 1080));
  render->set_drawOnlyForScreenshots(true);
  ASSERT_TRUE(render->text() && render->text()->hasFont()) << "install fonts-noto-cjk";
  LanguageManager::Ins()->currentLanguageType = GetParam();
  BuildMainBars(canvas);
  auto* screens = canvas->gameObject()->AddComponent<MainScreens>();
  screens->TopBar = engine::FindObjectOfType<TopBar>();
  StageScreens::Install(*screens, screens);
  hub.player.Gold = 123456789;
  hub.player.Magicite = 4200;
  hub.player.SoulStone = 30000;
  hub.equipment.Load();
  hub.equipment.EnchantStone = 1234;
  // Gives the relics unequal levels: 3, 17 and 38 for indices 0, 2 and 5.
  for (int i : {0, 2, 5}) {
    hub.player.Relics[i]->isOwn = true;
    hub.player.Relics[i]->Lv = 3 + i * 7;
  }
  hub.player.Castles[1]->isOwn = true;
  hub.player.Castles[1]->Lv = 50;
  hub.player.Castles[1]->isMax = true;
  for (int i : {0, 1, 3, 7, 12}) {
    hub.equipment.Datas[i]->isOpen = true;
    hub.equipment.Datas[i]->Count = 2 + i;
    hub.equipment.Datas[i]->EnchantLv = 1 + i;
  }
  hub.equipment.Datas[3]->isEquip = true;

  const Look looks[] = {
      {"relic", [](ScreenHub&) { DialogManager::Ins()->OpenRelic(); }},
      {"castle", [](ScreenHub&) { DialogManager::Ins()->OpenCastle(); }},
      {"setting", [](ScreenHub&) { DialogManager::Ins()->OpenSetting(); }},
      {"shop", [](ScreenHub&) { DialogManager::Ins()->OpenShop(); }},
      {"equipment", [](ScreenHub&) { DialogManager::Ins()->OpenEquipment(); }},
      {"equipment-info", [](ScreenHub& h) { DialogManager::Ins()->OpenEquipmentInfo(h.equipment.Datas[7].get()); }},
      {"gacha", [](ScreenHub& h) { DialogManager::Ins()->OpenGachaEquipmentInfo(h.equipment.GachaWeapon(35)); }, 4.5},
  };
  // Indexed by the language's enum value, so the order here must follow the enum.
  const char* lang[] = {"ko", "en", "ja"};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    // Resets the speed for each entry, whatever the dialog before it left behind.
    engine::Time::timeScale = 1;
    look.open(hub);
    // Exactly one dialog guarantees that back() below is the one just opened and that nothing
    // remains from the previous entry.
    ASSERT_EQ(DialogObjects().size(), 1u);
    eng.RunFor(look.seconds);  // lays out and finishes any reveal
    ExpectTextsFit(DialogObjects().back());
    const auto path = (std::filesystem::temp_directory_path() /
                       (std::string("ic-") + look.name + "-" + lang[static_cast<int>(GetParam())] + ".png"))
                          .string();
    render->RequestScreenshot(path);
    eng.Step();
    EXPECT_TRUE(render->screenshotWritten());
    // Destroying the objects bypasses CloseDialog, so the back key's dialogs are cleared by hand,
    // and a frame runs before the next count.
    for (auto* go : DialogObjects()) engine::Destroy(go);
    BackkeyManager::Ins()->ClearDialog();
    eng.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MetaDialogsLookTest, ::testing::Values(Lang::Korean, Lang::English, Lang::Japanese),
                         [](const auto& info) { return std::string(info.param == Lang::Korean    ? "ko"
                                                                   : info.param == Lang::English ? "en"
                                                                                                 : "ja"); });

}  // namespace
