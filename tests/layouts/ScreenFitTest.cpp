/*
 * Plays the whole game in three languages and checks that labels fit their boxes and that the HUD
 * and dialogs draw above the battle. Tests drive the game to a screen, let simulated time pass,
 * then measure live objects with the same text layout and sorting keys that drawing uses. One test
 * walks from the title through the battle, the dialogs and a dungeon fight; the other shows the
 * tutorial steps in turn. State carries over between the screens of a test, so the order of the
 * steps matters. Screenshots are optional and take no part in the checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/StageManager.h"
#include "data/clock/TimeManager.h"
#include "data/records/PlayerData.h"
#include "data/records/SlotData.h"
#include "data/tables/CsvData.h"
#include "dungeon/DungeonEnemyBase.h"
#include "dungeon/DungeonManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "layouts/Layouts.h"
#include "screens/bars/TopBar.h"
#include "screens/dialog/DialogController.h"
#include "screens/dialog/DialogManager.h"
#include "screens/heroes/DialogHero.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialStep.h"
#include "shell/scene/MySceneManager.h"
#include "support/WholeGame.h"
#include "support/ui/UiDriver.h"

namespace {

using engine::Rect;

// Builds the path from the object up to its root, putting parents in front, as in "Ui
// Canvas/TopBar". The result has the form that UiDriver's lookups take, so it can be passed
// straight to ExpectHudOnTop.
std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name();
  for (const engine::GameObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// A rect of local points mapped to the world (axis-aligned; the UI is never rotated here).
Rect WorldRect(const engine::RectTransform* rt, const Rect& local) {
  // Two opposite corners are enough without rotation. The minimum and absolute value below keep
  // the size positive even if a negative scale swaps the corners.
  const engine::Vector3 a = rt->TransformPoint({local.xMin(), local.yMin(), 0});
  const engine::Vector3 b = rt->TransformPoint({local.xMax(), local.yMax(), 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Comparisons are strict, so rects that just share an edge do not overlap: 0 to 10 and 10 to 20
// fail the test 10 < 10. A positive margin demands an overlap deeper than the margin on both axes.
bool Overlap(const Rect& a, const Rect& b, float margin = 0) {
  return a.xMin() + margin < b.xMax() && b.xMin() + margin < a.xMax() && a.yMin() + margin < b.yMax() &&
         b.yMin() + margin < a.yMax();
}

// Where the label's laid-out lines sit inside its rect, in world units.
Rect InkRect(const engine::Text& t, const engine::TextLayoutResult& lay) {
  const Rect r = t.rectTransform()->rect();
  const int anchor = static_cast<int>(t.alignment);
  // The alignment value counts through a grid of three columns, row by row from the top left. A
  // value of 5 gives column 2 and row 1: right-aligned, in the middle.
  const int col = anchor % 3, row = anchor / 3;
  // The free space goes to the side the alignment leaves open. In a rect from 0 to 100, a text 40
  // wide starts at 0, 30 or 60 for left, centre or right.
  const float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - lay.width / 2 : r.xMax() - lay.width;
  // The y axis points up, so the text's top edge is found first and the rect's lower corner is one
  // text height below it.
  const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + lay.height / 2 : r.yMin() + lay.height;
  return WorldRect(t.rectTransform(), {x, top - lay.height, lay.width, lay.height});
}

// Collects enabled, non-empty labels that have a rect, from the whole world or, when an object is
// given, from its subtree. Empty labels are left out because they draw nothing that could
// overflow.
std::vector<engine::Text*> LiveTexts(const engine::GameObject* under = nullptr) {
  std::vector<engine::Text*> out;
  for (auto* t : engine::World::FindObjectsOfType<engine::Text>()) {
    if (!t->isActiveAndEnabled() || t->text.empty() || !t->rectTransform()) continue;
    if (under) {
      bool inside = false;
      // The walk starts at the label's own object, so a label sitting directly on the given object
      // counts as inside.
      for (const engine::GameObject* p = t->gameObject(); p && !inside; p = p->parent()) inside = p == under;
      if (!inside) continue;
    }
    out.push_back(t);
  }
  return out;
}

// Sorting key of a draw batch or of a world renderer: what the renderer orders them by.
using SortKey = std::pair<int, int>;
// Pairs compare layer first and order second, so {1, 99} sorts below {2, 0}: a high order cannot
// lift an item out of a lower layer.
SortKey KeyOf(const engine::Canvas* c) { return {c->effectiveSortingLayer(), c->effectiveSortingOrder()}; }

// Without bounds the rect is meaningless and must not be tested for overlap; hasBounds tells the
// two kinds apart.
struct WorldItem {
  std::string path;
  SortKey key;
  bool hasBounds;
  Rect bounds;
};

// Everything drawn in the world rather than on a screen canvas: sprites, particles, trails and
// world-space canvases (the enemies' hit-point labels).
std::vector<WorldItem> WorldItems() {
  std::vector<WorldItem> out;
  // A renderer without a sprite shows nothing and is skipped. Sprites are the one kind here whose
  // bounds are recorded, so they alone can be ruled out by position.
  for (auto* s : engine::World::FindObjectsOfType<engine::SpriteRenderer>())
    if (s->isActiveAndEnabled() && s->sprite)
      out.push_back({PathOf(s->gameObject()), {engine::SortingLayer::IndexOf(s->sortingLayerName), s->sortingOrder},
                     true, s->bounds()});
  // Particles move and spread, so they are listed without bounds and later compared with a HUD
  // object wherever they are.
  for (auto* p : engine::World::FindObjectsOfType<engine::ParticleSystem>())
    if (p->isActiveAndEnabled())
      out.push_back({PathOf(p->gameObject()), {engine::SortingLayer::IndexOf(p->sortingLayerName), p->sortingOrder},
                     false, {}});
  for (auto* t : engine::World::FindObjectsOfType<engine::TrailRenderer>())
    if (t->isActiveAndEnabled())
      out.push_back({PathOf(t->gameObject()), {engine::SortingLayer::IndexOf(t->sortingLayerName), t->sortingOrder},
                     false, {}});
  // Nested canvases are left out, as are screen canvases, which belong to the UI that the world
  // items are compared with.
  for (auto* c : engine::World::FindObjectsOfType<engine::Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas() && c->renderMode == engine::Canvas::RenderMode::WorldSpace)
      out.push_back({PathOf(c->gameObject()), KeyOf(c), false, {}});
  return out;
}

// The whole game on the shipped data, drawn into an offscreen target so that labels are measured
// with the real font, in one language.
class ScreenFitTest : public WholeGameTest<::testing::TestWithParam<const char*>> {
 protected:
  // The base class is built first with the language of this run, so a current render system exists
  // by the next line. Whether the target could be made is stored rather than asserted, because a
  // fatal assertion cannot be used in a constructor; the tests assert it first thing.
  ScreenFitTest() : WholeGameTest(GetParam()) {
    render = engine::RenderSystem::current();
    offscreen = render->CreateOffscreen(540, 1080);
    render->set_drawOnlyForScreenshots(true);
    engine::Debug::ClearCapture();
  }

  // Every live label fits its rect at the size it is drawn, without a word cut in two.
  static void ExpectTextsFit(const std::string& screen) {
    // Counts the labels measured, so that a screen with none fails instead of passing with nothing
    // checked.
    int checked = 0;
    for (engine::Text* t : LiveTexts()) {
      const Rect r = t->rectTransform()->rect();
      const auto lay = engine::TextLayout::LayoutLabel(*t, t->color);
      ++checked;
      // Half a unit of slack absorbs rounding in the measured size. A broken word fails even when
      // the lines fit, since wrapping inside a word can hide that the box is too narrow.
      const bool fits = lay.width <= r.width + 0.5f && lay.height <= r.height + 0.5f && !lay.brokeWord;
      EXPECT_TRUE(fits) << screen << ": \"" << t->text << "\" in " << PathOf(t->gameObject()) << " needs "
                        << lay.width << " x " << lay.height << " at size " << lay.fontSize << " in " << r.width
                        << " x " << r.height << (lay.brokeWord ? ", cutting a word" : "");
    }
    EXPECT_GT(checked, 0) << screen;
  }

  // No two labels of a bar run into each other.
  static void ExpectNoLabelsTouch(const std::string& screen, const engine::GameObject* bar) {
    ASSERT_NE(bar, nullptr) << screen;
    const auto texts = LiveTexts(bar);
    std::vector<Rect> ink;
    // Compares the space the lines really take, not the label rects, which may overlap harmlessly
    // where they are empty. The rects stay in the same order as the texts, so one index serves
    // both.
    for (auto* t : texts) ink.push_back(InkRect(*t, engine::TextLayout::LayoutLabel(*t, t->color)));
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(Overlap(ink[i], ink[j])) << screen << ": \"" << texts[i]->text << "\" ("
                                              << PathOf(texts[i]->gameObject()) << ") runs into \"" << texts[j]->text
                                              << "\" (" << PathOf(texts[j]->gameObject()) << ")";
  }

  // No world sprite, effect or label over a HUD object's rect draws after it. Returns how many
  // world items were compared, so the caller can tell the check saw the battle.
  static int ExpectHudOnTop(const std::string& screen, const std::string& hudPath) {
    // A fatal assertion needs a function returning void, so failures here are recorded and the
    // function leaves with 0.
    engine::GameObject* hud = UiDriver::TryFind(hudPath);
    EXPECT_NE(hud, nullptr) << screen << ": " << hudPath;
    if (!hud) return 0;
    // The canvas that holds the object decides when it is drawn, so its key stands for the object
    // in the comparison.
    const engine::Canvas* batch = hud->GetComponentInParent<engine::Canvas>();
    EXPECT_NE(batch, nullptr) << hudPath;
    if (!batch) return 0;
    const SortKey hudKey = KeyOf(batch);
    const Rect hudRect = WorldRect(hud->rectTransform(), hud->rectTransform()->rect());
    int compared = 0;
    for (const WorldItem& item : WorldItems()) {
      // An item with bounds away from the HUD cannot cover it and is not counted. One without
      // bounds is compared in any case.
      if (item.hasBounds && !Overlap(item.bounds, hudRect)) continue;
      ++compared;
      // Equal keys fail too: with the same layer and order, the drawing sequence would not be
      // settled by the key.
      EXPECT_LT(item.key, hudKey) << screen << ": " << item.path << " draws over " << hudPath;
    }
    return compared;
  }

  // A picture of the screen, for a person to look at, when IC_SCREEN_SHOTS names a folder.
  void Shot(const std::string& name) {
    // An unset or empty variable turns pictures off, and then no extra frame is stepped either.
    const char* dir = std::getenv("IC_SCREEN_SHOTS");
    if (!dir || !*dir) return;
    // The request is served by the frame stepped after it. The language in the name, as in
    // "battle-en.png", keeps the runs from overwriting one another.
    render->RequestScreenshot((std::filesystem::path(dir) / (name + "-" + GetParam() + ".png")).string());
    eng.Step();
  }

  void ToMainDuringAWave() {
    TapToMain();
    // A fatal failure inside TapToMain ends that function but not this one, so it has to be looked
    // for here before waiting on a battle that did not start.
    if (HasFatalFailure()) return;
    // Waits up to 30 simulated seconds for two enemies, so that the HUD checks have world items to
    // compare against.
    ASSERT_TRUE(eng.RunUntil([] { return EnemyBase::Enemies.size() >= 2; }, 30));
    eng.RunFor(1.5);
    // Dialogs the first run opens by itself (the offline reward, say) close first.
    CloseDialogs(2);
  }

  engine::RenderSystem* render = nullptr;
  bool offscreen = false;
};

TEST_P(ScreenFitTest, TextsFitTheirBoxesAndTheHudDrawsAboveTheBattle) {
  ASSERT_TRUE(offscreen);
  // Without a font the label measurements would say nothing about the real text, so the test stops
  // here.
  ASSERT_TRUE(render->text() && render->text()->hasFont()) << "install fonts-noto-cjk";

  ToTitle();
  eng.RunFor(1);
  Shot("title");
  ExpectTextsFit("title");

  ToMainDuringAWave();
  Shot("battle");
  ExpectTextsFit("battle");
  ExpectNoLabelsTouch("battle", UiDriver::TryFind("Ui Canvas/TopBar"));
  ExpectNoLabelsTouch("battle", UiDriver::TryFind("Ui Canvas/PlayerUi"));
  // A count above zero shows that the comparison really met battle items and did not pass on an
  // empty world.
  for (const char* bar : {"Ui Canvas/TopBar", "Ui Canvas/PlayerUi"})
    EXPECT_GT(ExpectHudOnTop("battle", bar), 0) << "the enemies' labels at least are compared";

  // Holds the opener as a function, so the game state it needs is prepared just before its dialog
  // opens and not while the table is built.
  struct DialogCase {
    const char* prefab;
    std::function<void()> open;
    const char* shot = nullptr;  // the screenshot's name when not the prefab's
  };
  // Runs from top to bottom on one game, so changes to the player, such as added currency or a
  // hero marked as owned, are still there for later entries. Keep that in mind when moving an
  // entry. A prefab may appear more than once to show different states, and then a separate shot
  // name keeps the pictures apart.
  const std::vector<DialogCase> dialogs = {
      {"Prefabs/Dialogs/DialogConfirmAndCancel",
       [] { DialogManager::Ins()->OpenConfirmAndCancel("QuitGame", "QuitGameDesc", [] {}); }},
      {"Prefabs/Dialogs/DialogCautionBar", [] { DialogManager::Ins()->OpenCautionBar("notice_dungeon_closed"); }},
      {"Prefabs/Dialogs/DialogReceiveReward",
       [] { DialogManager::Ins()->OpenReceiveReward(RewardType::SoulStone, 123456789); }},
      {"Prefabs/Dialogs/DialogBossWarning", [] { DialogManager::Ins()->OpenBossWarning(); }},
      {"Prefabs/Dialogs/DialogHero", [] { DialogManager::Ins()->OpenHero(); }},
      {"Prefabs/Dialogs/DialogHeroInfo",
       [] {
         // A hero to summon, with the soul stones for it.
         PlayerData& player = StageManager::Ins()->PlayerData;
         player.ChangeSoulStone(300);
         DialogManager::Ins()->OpenHero();
         DialogManager::Ins()->OpenHeroInfo(player.FindHero("10008"));
       }},
      {"Prefabs/Dialogs/DialogHeroInfo",
       [] {
         PlayerData& player = StageManager::Ins()->PlayerData;
         HeroData* hero = player.FindHero("10006");
         // Ownership is set on the player's live hero record, so the info dialog shows the state
         // of a hero already owned, unlike the entry before it.
         hero->IsOwn = true;
         hero->EnchantLv = 12;
         player.ChangeMagicite(1000);
         DialogManager::Ins()->OpenHero();
         DialogManager::Ins()->OpenHeroInfo(hero);
       },
       "DialogHeroInfoOwned"},
      {"Prefabs/Dialogs/DialogHero",
       [] {
         HeroData* hero = StageManager::Ins()->PlayerData.FindHero("10006");
         hero->IsOwn = true;
         DialogManager::Ins()->OpenHero();
         // Needs the hero dialog opened on the line above, since the deploy state is set on that
         // open instance.
         DialogHero::_DialogHero->SetDeployState(hero);
       },
       "DialogHeroDeploy"},
      {"Prefabs/Dialogs/DialogRelic", [] { DialogManager::Ins()->OpenRelic(); }},
      {"Prefabs/Dialogs/DialogCastle", [] { DialogManager::Ins()->OpenCastle(); }},
      {"Prefabs/Dialogs/DialogAscension", [] { DialogManager::Ins()->OpenAscension(); }},
      {"Prefabs/Dialogs/DialogQuest", [] { DialogManager::Ins()->OpenQuest(); }},
      {"Prefabs/Dialogs/DialogSetting", [] { DialogManager::Ins()->OpenSetting(); }},
      {"Prefabs/Dialogs/DialogOfflineReward",
       [] {
         // An hour away, so the reward has gold to show and stays open.
         StageManager::Ins()->PlayerData.OfflineStartTime = TimeManager::Now().AddHours(-1);
         DialogManager::Ins()->OpenOfflineReward();
       }},
      {"Prefabs/Dialogs/DialogAdReward",
       [] { DialogManager::Ins()->OpenAdReward(*CsvData::Ins()->SuppliesChart.Find("3")); }},
      {"Prefabs/Dialogs/DialogAdReward",
       [] { DialogManager::Ins()->OpenAdReward(*CsvData::Ins()->QuestChart.Find("106")); }},
      {"Prefabs/Dialogs/DialogQuestInfo",
       [] { DialogManager::Ins()->OpenQuestInfo(StageManager::Ins()->PlayerData.Quests[0].get()); }},
      {"Prefabs/Dialogs/DialogSlotPowerUp",
       [] {
         PlayerData* player = StageManager::Ins()->LivePlayerData();
         player->ChangeSoulStone(100);
         DialogManager::Ins()->OpenSlotPowerUp(player->Slots.front().get());
       }},
      {"Prefabs/Dialogs/DialogAttendance", [] { DialogManager::Ins()->OpenAttendance(); }},
      {"Prefabs/Dialogs/DialogShop", [] { DialogManager::Ins()->OpenShop(); }},
      {"Prefabs/Dialogs/DialogEquipment", [] { DialogManager::Ins()->OpenEquipment(); }},
      {"Prefabs/Dialogs/DialogDungeon", [] { DialogManager::Ins()->OpenDungeon(); }},
      {"Prefabs/Dialogs/DialogDungeonInfo",
       [] { DialogManager::Ins()->OpenDungeonInfo(*CsvData::Ins()->DungeonChart.Find("10")); }},
      {"Prefabs/Dialogs/DialogDungeonWin", [] { DialogManager::Ins()->OpenDungeonWin(1300, 123456789); }},
  };
  int opened = 0;
  for (const auto& d : dialogs) {
    // A dialog whose prefab is not registered is passed over. The minimum of four after the loop
    // keeps these skips from emptying the test.
    if (!engine::Resources::HasPrefab(d.prefab)) continue;
    const std::string name = d.shot ? d.shot : std::filesystem::path(d.prefab).filename().string();
    SCOPED_TRACE(name);
    d.open();
    // Simulated time for the dialog to open and lay itself out before it is measured.
    eng.RunFor(0.3);
    const auto open = OpenDialogs();
    ASSERT_FALSE(open.empty()) << name << " did not open";
    ++opened;
    Shot(name);
    ExpectTextsFit(name);
    // Several dialogs can be open together, such as the hero list under the hero info, and each
    // one must be above the world.
    for (auto* dialog : open) ExpectHudOnTop(name, PathOf(dialog->gameObject()));
    // Closed before the next entry, or its labels would be measured again under the next dialog's
    // name.
    CloseDialogs(2);
  }
  EXPECT_GE(opened, 4);

  // Into the dungeon through the loading screen: the fight, then the victory over it.
  DialogManager::Ins()->OpenDungeonInfo(*CsvData::Ins()->DungeonChart.Find("1"));
  eng.RunFor(0.3);
  ui.Click("Ui Canvas/Dialog/DialogDungeonInfo/Panel/EnterBtn");
  // The tests are ordered so that the manager exists before its row is read. The loading screen
  // must also be gone, or its labels would be measured with the dungeon's.
  ASSERT_TRUE(eng.RunUntil(
      [] { return DungeonManager::Ins() && DungeonManager::Ins()->Row() && !MySceneManager::Ins()->Loading->activeSelf(); },
      15));
  // Hit points below the maximum show that the fight is under way, so the HUD is checked against a
  // battle in progress.
  ASSERT_TRUE(eng.RunUntil([] { return DungeonManager::Ins()->Enemy->CurHp < DungeonManager::Ins()->Enemy->MaxHp; }, 5));
  eng.RunFor(0.3);
  Shot("dungeon");
  ExpectTextsFit("dungeon");
  for (const char* hud : {"Ui Canvas/DungeonUi/TimeBar", "Ui Canvas/DungeonUi/HpBar", "Ui Canvas/DungeonUi/Heroes"})
    ExpectHudOnTop("dungeon", hud);
  // A blow meant to be far beyond the enemy's hit points ends the fight at once. The time after it
  // lets the victory dialog appear.
  DungeonManager::Ins()->Enemy->TakeDmg(1e15, Attr::None);
  eng.RunFor(1.3);
  const auto open = OpenDialogs();
  // Exactly one is required, so the first entry used below is the victory dialog and no other is
  // left underneath.
  ASSERT_EQ(open.size(), 1u);
  Shot("DialogDungeonWin-dungeon");
  ExpectTextsFit("DialogDungeonWin in the dungeon");
  ExpectHudOnTop("DialogDungeonWin in the dungeon", PathOf(open[0]->gameObject()));
}

TEST_P(ScreenFitTest, TutorialStepsFitTheirBoxesAndLeaveTheBarsAndSlotsClear) {
  ASSERT_TRUE(offscreen);
  ToTitle();
  ToMainDuringAWave();
  auto* tutorial = engine::FindObjectOfType<TutorialManager>();
  ASSERT_NE(tutorial, nullptr);
  // The loop below indexes steps 1 to 6 as entries 0 to 5, so the count is settled before it
  // starts.
  ASSERT_EQ(tutorial->StepsObj.size(), 6u);
  std::vector<std::string> hud = {"Ui Canvas/TopBar", "Ui Canvas/PlayerUi"};
  // The five hero slots join the bars as areas that a tutorial box must leave clear.
  for (int i = 1; i <= 5; ++i) hud.push_back("Ui Canvas/Slots/Slot" + std::to_string(i));
  for (int no = 1; no <= 6; ++no) {
    const std::string name = "tutorial-step-" + std::to_string(no);
    SCOPED_TRACE(name);
    // Switches off the overlay of the previous round and whichever one the game had shown, so a
    // single step is measured at a time.
    for (const auto& step : tutorial->StepsObj) step->SetActive(false);
    engine::GameObject* overlay = tutorial->StepsObj[no - 1].Get();
    overlay->SetActive(true);
    auto* step = overlay->GetComponent<TutorialStep>();
    step->SetStep(no);
    // A description still equal to its key would mean that no text was found for it, and a short
    // key could fit where the real text does not.
    EXPECT_NE(step->StepDesc->text, "desc_tutorial_step_" + std::to_string(no)) << "the shipped text";
    // One frame lets the new text and active state take effect before sizes are read.
    eng.Step();
    Shot(name);
    ExpectTextsFit(name);
    const std::string box = PathOf(overlay) + "/Box";
    ExpectHudOnTop(name, box);
    const auto* boxRt = UiDriver::Find(box)->rectTransform();
    const Rect boxRect = WorldRect(boxRt, boxRt->rect());
    for (const auto& path : hud) {
      // Both rects are mapped to world units first, so objects under different parents can be
      // compared directly.
      const auto* rt = UiDriver::Find(path)->rectTransform();
      EXPECT_FALSE(Overlap(boxRect, WorldRect(rt, rt->rect()))) << name << ": the box lies over " << path;
    }
  }
}

// Runs both tests once per language. The name function puts the language code in the test name
// instead of a bare index, so a failure tells at once which translation is too long.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenFitTest, ::testing::Values("ko", "en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
