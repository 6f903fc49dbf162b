// Every reward dialog drawn offscreen in the three languages. The pictures are written to the
// temporary folder for a look; the test checks that each dialog's panel carries drawing and that
// no label of it overflows its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "screens/RewardFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "screens/heroes/HeroIcon.h"
#include "screens/quest/DialogQuestInfo.h"
#include "screens/quest/QuestManager.h"
#include "support/PixelColours.h"

namespace {

// The label's laid-out text (after best fit) stays inside its rect.
bool Fits(const engine::Text& t) {
  // One unit of slack on each axis: a rect 100 wide passes text of 101 and fails 101.5.
  const engine::Rect r = t.rectTransform()->rect();
  const engine::TextLayoutResult l = engine::TextLayout::LayoutLabel(t, t.color);
  return l.width <= r.width + 1 && l.height <= r.height + 1;
}

class RewardScreensDrawTest : public RewardTest {
 protected:
  // Calls open once per language, so the callback must be repeatable and must itself restore any
  // state that showing or closing the dialog could alter. A failed ASSERT ends this Draw call and
  // skips its remaining languages, but the test body carries on with the next Draw.
  void Draw(const std::string& name, const std::function<void()>& open) {
    for (auto lang : {LanguageManager::LanguageType::Korean, LanguageManager::LanguageType::English,
                      LanguageManager::LanguageType::Japanese}) {
      SCOPED_TRACE(name + " " + std::to_string(static_cast<int>(lang)));
      // Set before open, so that the dialog is built in the language under test.
      LanguageManager::Ins()->currentLanguageType = lang;
      open();
      eng.Step();
      ASSERT_FALSE(DialogObjects().empty());
      auto* render = engine::RenderSystem::current();
      const auto path = (std::filesystem::temp_directory_path() /
                         ("ic-" + name + "-" + std::to_string(static_cast<int>(lang)) + ".png"))
                            .string();
      // The request has to come before the step, since the frame that follows is the one that
      // writes the picture.
      render->RequestScreenshot(path);
      eng.Step();
      ASSERT_TRUE(render->screenshotWritten());
      const engine::PixelImage img = render->ReadPixels();
      // Looks only at rows 300 to 800 of the 1080 high picture, where the panel is expected. A
      // result of exactly 20 still fails.
      EXPECT_GT(ColoursInRows(img, 300, 800), 20u);
      for (auto* go : DialogObjects()) {
        // Inactive labels are gathered too, then dropped by the activeInHierarchy test, so hidden
        // or empty text cannot fail the check.
        for (auto* text : go->GetComponentsInChildren<engine::Text>(true)) {
          if (text->gameObject()->activeInHierarchy() && !text->text.empty()) {
            EXPECT_TRUE(Fits(*text)) << text->gameObject()->name() << ": " << text->text;
          }
        }
      }
      // Closes through the controller so that the dialog's own closing code runs, then steps a
      // frame before the next language opens it again.
      for (auto* go : DialogObjects())
        if (auto* d = go->GetComponent<DialogController>()) d->CloseDialog(true);
      eng.Step();
    }
  }
};

TEST_F(RewardScreensDrawTest, EveryRewardDialogDrawsAndItsTextsFit) {
  auto* render = engine::RenderSystem::current();
  ASSERT_NE(render, nullptr);
  ASSERT_TRUE(render->CreateOffscreen(540, 1080));
  ASSERT_TRUE(render->text() && render->text()->hasFont()) << "install fonts-noto-cjk";
  Player().Stage = 45;
  Stat().AscensionReward = 10;
  Stat().OfflineRewardAdd = 20;
  Draw("crate", [&] { DialogManager::Ins()->OpenAdReward(*Tables().SuppliesChart.Find("4")); });
  Draw("quest-reward", [&] { DialogManager::Ins()->OpenAdReward(*Tables().QuestChart.Find("102")); });
  // The start time is set inside the callback, so each language opens on the same 95 minutes away,
  // however far the clock has moved by then.
  Draw("offline", [&] {
    Player().OfflineStartTime = clock->GetCurrentTime().AddMinutes(-95);
    DialogManager::Ins()->OpenOfflineReward();
  });
  Draw("attendance", [&] {
    Player().CheckLv = 2;
    Player().CheckCount = 6;
    Player().CheckStartTime = clock->GetCurrentTime().AddHours(-3);
    DialogManager::Ins()->OpenAttendance();
  });
  Draw("ascension", [&] { DialogManager::Ins()->OpenAscension(); });
}

TEST_F(RewardScreensDrawTest, TheQuestBoardAndTheDispatchDialogDrawAndTheirTextsFit) {
  auto* render = engine::RenderSystem::current();
  ASSERT_NE(render, nullptr);
  ASSERT_TRUE(render->CreateOffscreen(540, 1080));
  // The reward fixture creates no QuestManager, so the quest dialogs get theirs here.
  engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
  Player().QuestLv = 3;
  Player().ClearQuestCount = 12;
  auto& quests = Player().Quests;
  // Slot 0 is left undispatched because the quest-info dialog below sends a hero to it. Slots 1
  // and 2 are dispatched 12 minutes and 2 hours in the past, with different heroes, so the board
  // shows quests at different points.
  quests[0]->ChangeQuest(*Tables().QuestChart.Find("303"));
  quests[1]->ChangeQuest(*Tables().QuestChart.Find("203"));
  quests[1]->Dispatch(clock->GetCurrentTime().AddMinutes(-12), {Player().FindHero("10002")});
  quests[2]->ChangeQuest(*Tables().QuestChart.Find("105"));
  quests[2]->Dispatch(clock->GetCurrentTime().AddHours(-2), {Player().FindHero("10005")});
  Player().QuestResetStartTime = clock->GetCurrentTime().AddSeconds(-40);
  Draw("quest", [&] { DialogManager::Ins()->OpenQuest(); });
  Draw("quest-info", [&] {
    // The dialog must be open before QuestInfo is read. Picking the first icon's hero then draws
    // the dialog with a choice made instead of its initial state.
    DialogManager::Ins()->OpenQuestInfo(quests[0].get());
    auto* info = DialogQuestInfo::QuestInfo.Get();
    info->DispatchHero(info->HeroIcons[0].Get(), info->HeroIcons[0]->Data);
  });
}

}  // namespace
