/*
 * Assembles the battle scene in code: the camera, pools and managers, the field in world units and
 * the widgets in canvas units. BuildMainScene makes the StageManager early and hands it to the
 * helpers, which store their lines, moat, slots, banner and panels in it. Managers that depend on
 * widgets come back in a small struct and are completed once those widgets exist. Order matters:
 * table prefabs are registered before the pools that name them, and slots and bars are built
 * before the tutorial and the screens object look them up by name.
 */
#include "layouts/main/MainScene.h"

#include <string>
#include <vector>

#include "battle/AscensionSequence.h"
#include "battle/BattleLayers.h"
#include "battle/BattleView.h"
#include "battle/CameraController.h"
#include "battle/EnemySpawner.h"
#include "battle/LoseStagePanel.h"
#include "battle/NextStageSequence.h"
#include "battle/PlayerLine.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "battle/buffs/PlayerBuffManager.h"
#include "battle/input/BattleInputManager.h"
#include "battle/supplies/DropManager.h"
#include "combat/ProjectileSpawner.h"
#include "combat/hitresult/HitresultManager.h"
#include "combat/status/SEManager.h"
#include "data/csv/EnumName.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pool/ObjectPooler.h"
#include "layouts/dialogs/LayoutKit.h"
#include "layouts/main/BattleLayoutKit.h"
#include "layouts/main/BattlePrefabs.h"
#include "layouts/main/MainBars.h"
#include "layouts/main/TutorialLayout.h"
#include "layouts/title/ShellObjects.h"
#include "screens/bars/PlayerUi.h"
#include "screens/bars/TopBar.h"
#include "screens/main/MainScreens.h"
#include "screens/quest/QuestManager.h"
#include "screens/slots/SlotLvUpBtn.h"
#include "screens/tutorial/TutorialManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace battle_layout;

namespace {

// Canvas units (bottom-anchored) of the slot row: above the bottom bar.
constexpr float kSlotBottom = 220;
// With kSlotBottom at 220 a slot spans 220 to 520, which leaves 10 units above the 210-unit bottom
// bar.
constexpr Vector2 kSlotSize{210, 300};
// Leaves 6 units between slots; five of them span 4 * 216 + 210 = 1074 of the canvas's 1080 units.
constexpr float kSlotSpacing = 216;
// World y of the wall lines, top first, and of the moat in front of them.
constexpr float kLineY[] = {-4.2f, -4.6f, -5.0f};
// Lines sit 0.4 apart, so this height keeps a gap of 0.22 between neighbours and their trigger
// boxes never overlap.
constexpr float kLineHeight = 0.18f;
constexpr float kMoatY = -3.4f;
constexpr float kCanvasHeight = 2160;
// Must agree with the side walls in BuildField, whose inner faces are at x = -5 and 5.
constexpr float kFieldWidth = 10;
constexpr float kFieldHeight = 20;

// Pool sizes are per tag, not totals: each body shape gets 6 enemies.
constexpr int kEnemyPoolSize = 6;
constexpr int kBasicProjectilePoolSize = 24;
constexpr int kSkillProjectilePoolSize = 2;

// A pool for every tag the tables use.
std::vector<ObjectPooler::Pool> MainPools() {
  // Builds only the list; every path in it must belong to a prefab registered beforehand.
  std::vector<ObjectPooler::Pool> pools;
  for (const auto& entry : EnumInfo<Shape>::Entries)
    AddPool(pools, EnemySpawner::PoolTag(entry.value), BattlePrefabs::EnemyPath(entry.value), kEnemyPoolSize);
  // Basic attacks go first with the larger size; a tag that is also in ProjectileTags is passed to
  // AddPool again below with the smaller one.
  for (const auto& tag : BattlePrefabs::BasicProjectileTags())
    AddPool(pools, tag, BattlePrefabs::ProjectilePath(tag), kBasicProjectilePoolSize);
  for (const auto& tag : BattlePrefabs::ProjectileTags())
    AddPool(pools, tag, BattlePrefabs::ProjectilePath(tag), kSkillProjectilePoolSize);
  AddEffectPools(pools);
  // These tags are fixed strings that depend on no table, and their pools are given size 0.
  AddPool(pools, "MinionObj", BattlePrefabs::kMinion, 0);
  AddPool(pools, "Supplies", BattlePrefabs::kSupplies, 0);
  AddPool(pools, "Gold", BattlePrefabs::kGold, 0);
  AddPool(pools, "SoulStone", BattlePrefabs::kSoulStone, 0);
  return pools;
}

engine::Camera* BuildCamera() {
  engine::Camera* cam = MainCamera({0.12f, 0.16f, 0.14f, 1});
  cam->gameObject()->AddComponent<CameraController>();
  return cam;
}

// Makes an invisible collider box. The position is set in world space after parenting, so "at" is
// a world point whatever the parent's place.
void StaticBox(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const char* tag, int layer,
               bool trigger) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->set_position({at.x, at.y, 0});
  go->set_tag(tag);
  go->set_layer(layer);
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->set_size(size);
  box->set_isTrigger(trigger);
}

// Creates the world-space part of the battlefield and records the wall lines and the moat in the
// stage, which must therefore exist already.
void BuildField(StageManager* stage) {
  auto* field = GameObject::Create("Field");
  StaticBox("FieldArea", field->transform(), {0, 0}, {kFieldWidth, kFieldHeight}, BattleTags::Field,
            BattleLayers::Field, true);
  // The edges projectiles bounce off: beside the view, above the spawn band and below the wall.
  StaticBox("WallLeft", field->transform(), {-5.5f, 0}, {1, 40}, BattleTags::Wall, BattleLayers::Wall, false);
  // One unit thick and centred on 5.5, so the inner face is at 5, flush with the field's edge. The
  // top and bottom walls are 12 wide and reach the outer faces at -6 and 6, which closes the
  // corners.
  StaticBox("WallRight", field->transform(), {5.5f, 0}, {1, 40}, BattleTags::Wall, BattleLayers::Wall, false);
  StaticBox("WallTop", field->transform(), {0, 14.5f}, {12, 1}, BattleTags::Wall, BattleLayers::Wall, false);
  StaticBox("WallBottom", field->transform(), {0, -12.5f}, {12, 1}, BattleTags::Wall, BattleLayers::Wall, false);

  // Runs from the front line down, so PlayerLines keeps the order of kLineY: index 0 is
  // "PlayerLine1" at -4.2. Adding a height to kLineY adds a line, which also needs a "WallLine_"
  // picture with the next number.
  for (size_t i = 0; i < std::size(kLineY); ++i) {
    auto* img = WorldArt("PlayerLine" + std::to_string(i + 1), field->transform(), "Sprites/Bgs",
                         "WallLine_" + std::to_string(i + 1), {kFieldWidth, kLineHeight}, {0.72f, 0.55f, 0.33f, 1}, 5);
    auto* go = img->gameObject();
    go->transform()->set_position({0, kLineY[i], 0});
    go->set_tag(BattleTags::Player);
    go->set_layer(BattleLayers::PlayerLine);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->set_size({kFieldWidth, kLineHeight});
    box->set_isTrigger(true);
    auto* line = go->AddComponent<PlayerLine>();
    line->Img = img;
    stage->PlayerLines.emplace_back(line);
  }

  // The castle wall from its battlements just above the front line down to the bottom of the
  // view, under the lines and the slots.
  const float wallTop = kLineY[0] + 0.3f;
  // The height runs from wallTop, -4.2 + 0.3 = -3.9, to the view's bottom edge, and the centre
  // below is the midpoint of the two. With a view 20 high, for example, the wall is 6.1 high and
  // centred on -6.95, so it spans -3.9 to -10.
  auto* wall = WorldArt("Wall", field->transform(), "Sprites/Bgs", "Wall", {kViewWidth, wallTop + kViewHeight / 2},
                        {0.55f, 0.52f, 0.50f, 1}, -90);
  wall->transform()->set_position({0, (wallTop - kViewHeight / 2) / 2, 0});

  // One unit high around -3.4, so it covers -2.9 to -3.9 and its lower edge meets the top of the
  // wall. Moving kMoatY or the first line opens a gap or an overlap.
  auto* moat = WorldArt("Moat", field->transform(), "Sprites/Bgs", "Moat", {kFieldWidth, 1}, {0.2f, 0.45f, 0.8f, 0.45f},
                        4);
  auto* moatObj = moat->gameObject();
  moatObj->transform()->set_position({0, kMoatY, 0});
  moatObj->set_tag(BattleTags::Moat);
  moatObj->set_layer(BattleLayers::Moat);
  auto* moatBox = moatObj->AddComponent<engine::BoxCollider2D>();
  moatBox->set_size({kFieldWidth, 1});
  moatBox->set_isTrigger(true);
  // The moat starts switched off; the pointer kept in the stage is the handle for turning it on.
  moatObj->SetActive(false);
  stage->Moat = moatObj;
}

// Builds one wall slot and fills in the widget references of its Slot component. Index 2 is the
// middle one at x = 0; indices 0 and 4 sit at -432 and 432.
Slot* BuildSlot(Transform* parent, int index) {
  const float x = (static_cast<float>(index) - 2) * kSlotSpacing;
  // The name is one higher than the index and is part of a lookup path: the tutorial finds the
  // middle slot as "Slots/Slot3".
  auto* go = UiNode("Slot" + std::to_string(index + 1), parent, {0.5f, 0}, {x, kSlotBottom + kSlotSize.y / 2},
                    kSlotSize);
  auto* slot = go->AddComponent<Slot>();
  Transform* t = go->transform();
  // Most parts hang from the slot's bottom edge, and their heights leave room for the hero icon,
  // which spans 125 to 275 (centre 200, size 150). The button fills 0 to 90, the level label 90 to
  // 126, and the attack text 265 to 299, just inside the slot's 300.
  const Vector2 bottom{0.5f, 0};

  auto* btn = UiNode("LvUpBtn", t, bottom, {0, 45}, {200, 90});
  AddImage(btn, "Btn_Brown");
  slot->LvUpBtn = btn->AddComponent<engine::Button>();
  // The helper sits on the button's own object and needs the link back to know which slot it
  // serves.
  btn->AddComponent<SlotLvUpBtn>()->Slot = slot;
  auto* caption = UiNode("LvUpBtnText", btn->transform(), {0.5f, 1}, {0, -22}, {190, 40});
  slot->LvUpBtnText = AddText(caption, "", 26);
  auto* goldIcon = UiNode("GoldIconImg", btn->transform(), {0, 0}, {32, 26}, {34, 34});
  slot->GoldIconImg = AddImage(goldIcon, "Gold");
  // Left out of hit testing, so a tap on the coin lands on the button's image behind it.
  slot->GoldIconImg->raycastTarget = false;
  auto* cost = UiNode("LvUpCostText", btn->transform(), {0.5f, 0}, {16, 26}, {150, 40});
  slot->LvUpCostText = AddText(cost, "", 30, {1, 0.9f, 0.5f, 1});

  auto* lvObj = UiNode("LvObj", t, bottom, {0, 108}, {140, 36});
  slot->LvObj = lvObj;
  auto* lvText = Stretch("LvText", lvObj->transform());
  slot->LvText = AddText(lvText, "1", 30);

  auto* enchant = UiNode("EnchantLabelObj", t, bottom, {-62, 250}, {64, 36});
  AddImage(enchant, "", {0.45f, 0.2f, 0.6f, 0.9f})->raycastTarget = false;
  slot->EnchantLabelObj = enchant;
  slot->EnchantLvText = AddText(Stretch("EnchantLvText", enchant->transform()), "", 26);
  enchant->SetActive(false);

  auto* atk = UiNode("AtkText", t, bottom, {0, 282}, {210, 34});
  slot->AtkText = AddText(atk, "", 26, {1, 0.75f, 0.7f, 1});

  // The tutorial looks this button up by name, as it does LvUpBtn, so renaming either leaves a
  // finger without its target. It starts inactive, like the enchant label.
  auto* power = UiNode("PowerUpBtn", t, bottom, {70, 250}, {64, 64});
  AddImage(power, "PowerUp");
  slot->PowerUpBtn = power->AddComponent<engine::Button>();
  auto* frame = Stretch("PowerUpBtnFrame", power->transform());
  slot->PowerUpBtnFrame = AddImage(frame, "Frame_PowerUp");
  slot->PowerUpBtnFrame->raycastTarget = false;
  power->SetActive(false);
  return slot;
}

// Adds the slot row and the stage banner to the canvas and stores both in the stage.
void BuildBattleUi(Transform* canvas, StageManager* stage) {
  auto* slots = Stretch("Slots", canvas);
  // Slots are appended left to right, so stage->Slots[i] is the object named "Slot" plus i + 1.
  for (int i = 0; i < 5; ++i) stage->Slots.emplace_back(BuildSlot(slots->transform(), i));

  // The start position comes from the sequence's own constant, so the layout and the animation
  // code cannot disagree about where the banner rests.
  auto* banner = UiNode("NextStage", canvas, {0.5f, 0.5f}, {NextStageSequence::kRestX, 300}, {700, 140});
  AddImage(banner, "", {0, 0, 0, 0.55f})->raycastTarget = false;
  auto* bannerText = Stretch("StageText", banner->transform());
  layout::HudLayer(banner, layout::sorting::BarsBack);
  auto* seq = banner->AddComponent<NextStageSequence>();
  seq->ObjRect = banner->rectTransform();
  seq->StageText = AddText(bannerText, "", 64);
  stage->NextStageSeq = seq;
}

// Creates the two full-canvas panels for a lost stage and for ascension, both on the Panels layer,
// and gives each sequence the image it works on.
void BuildPanels(Transform* canvas, StageManager* stage) {
  auto* lose = Stretch("LoseStagePanel", canvas);
  auto* loseImg = AddImage(lose, "", Color::black());
  loseImg->SetMaterialFloat("_FadeAmount", 1);
  layout::HudLayer(lose, layout::sorting::Panels);
  auto* panel = lose->AddComponent<LoseStagePanel>();
  panel->Img = loseImg;
  stage->LoseStagePanel = panel;

  auto* ascension = Stretch("AscensionSequence", canvas);
  // White with zero alpha: the image covers the canvas but shows nothing until its colour changes.
  auto* ascensionImg = AddImage(ascension, "", {1, 1, 1, 0});
  auto* effect = UiNode("Effect", ascension->transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
  AddImage(effect, "Star")->raycastTarget = false;
  effect->SetActive(false);
  layout::HudLayer(ascension, layout::sorting::Panels);
  auto* seq = ascension->AddComponent<AscensionSequence>();
  seq->Img = ascensionImg;
  seq->effect = effect;
  stage->AscensionSequence = seq;
}

// Puts the component on a new parentless object and returns it, so that callers can install it as
// a port or complete it later.
template <typename T>
T* AddManager(const char* name) {
  return GameObject::Create(name)->AddComponent<T>();
}

// The managers the rest of the layout fills in.
struct Managers {
  // Receives its icon targets after the top bar is built.
  DropManager* drops = nullptr;
  // Receives its steps after the slots and bars are built.
  TutorialManager* tutorial = nullptr;
};

// The scene's managers, each on an object of its own, and the ports through which the battle
// reaches those of combat and the screens.
Managers BuildManagers() {
  // A port is installed directly after its manager is created, so the field and widgets built
  // later find it in place.
  auto* se = AddManager<SEManager>("SEManager");
  StatusRebuild::Install(*se, se);
  auto* results = AddManager<HitresultManager>("HitresultManager");
  SkillResults::Install(*results, results);
  BuildNumbersAndEffects();
  AddManager<PlayerBuffManager>("PlayerBuffManager");
  auto* drops = AddManager<DropManager>("DropManager");
  AddManager<BattleInputManager>("BattleInputManager");
  auto* launcher = AddManager<ProjectileSpawner>("ProjectileSpawner");
  ProjectileLauncher::Install(*launcher, launcher);
  auto* tutorial = AddManager<TutorialManager>("TutorialManager");
  FirstPlayTutorial::Install(*tutorial, tutorial);
  AddManager<QuestManager>("QuestManager");
  return {drops, tutorial};
}

}  // namespace

void BuildMainScene() {
  BattleLayers::SetCollisionMatrix();
  // The top bar's share of the canvas, 250 / 2160 or about 0.116, keeps the battlefield view clear
  // of it.
  BattleView::SetTopInset(kTopBarHeight / kCanvasHeight);
  // Has to precede MainPools, whose projectile and effect entries refer to prefabs named by the
  // tables.
  BattlePrefabs::RegisterTablePrefabs();
  engine::Camera* camera = BuildCamera();
  // Before the pooler: the enemy templates put their labels on it.
  WorldCanvas(BattlePrefabs::kEnemyHpCanvas, 20);
  // The list is assigned after AddComponent has returned, so the pooler cannot rely on it while it
  // is being added.
  GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>()->pools = MainPools();
  auto* stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
  const Managers managers = BuildManagers();
  DropManager* drops = managers.drops;
  BuildField(stage);

  auto* canvasObj = GameObject::CreateUI("Ui Canvas");
  auto* canvas = canvasObj->AddComponent<engine::Canvas>();
  canvas->worldCamera = camera;
  BuildBattleUi(canvasObj->transform(), stage);
  BuildMainBars(canvasObj->transform());
  auto* screens = canvasObj->AddComponent<MainScreens>();
  // The lookup depends on the object name given in BuildTopBar. If it is not found, the field
  // stays unset and the drop targets below are skipped.
  if (Transform* bar = canvasObj->transform()->Find("TopBar")) screens->TopBar = bar->GetComponent<TopBar>();
  // Drop icons fly to the top bar's currency icons.
  if (screens->TopBar) {
    drops->GoldTrf = screens->TopBar->GoldTrf.Get();
    drops->SoulStoneTrf = screens->TopBar->SoulStoneTrf.Get();
  }
  if (Transform* bar = canvasObj->transform()->Find("PlayerUi")) screens->PlayerUi = bar->GetComponent<PlayerUi>();
  // Installed after both bars are looked up, so whoever reaches the screens through the port sees
  // those fields filled.
  StageScreens::Install(*screens, screens);
  // The tutorial's fingers are aimed at widgets by their place on the canvas.
  canvas->UpdatePlacement();
  // Slots and bottom bar must already be under the canvas: each step finds its widget by path and
  // turns its corners into a finger position once, here. A missing widget logs an error and gets a
  // fallback position.
  BuildTutorial(canvasObj->transform(), managers.tutorial);
  BuildPanels(canvasObj->transform(), stage);
  // Created after BuildMainBars, which therefore finds no "Dialog" child in this scene and skips
  // its reordering; the later place and the Dialogs layer put dialogs over the bars.
  layout::HudLayer(Stretch("Dialog", canvasObj->transform()), layout::sorting::Dialogs);
  AddShellManagersToMain();
}
