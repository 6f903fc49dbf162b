// The "Dungeon" scene: the boss over a background, the floor's title and the 30-second bar at
// the top, the boss's name and hit points under it, and one portrait per hero of the tables in
// rows along the bottom, with the dialog parent over everything.
#include <string>
#include <vector>

#include "battle/BattleLayers.h"
#include "data/tables/CsvData.h"
#include "dungeon/DungeonEnemyBase.h"
#include "dungeon/DungeonHeroBase.h"
#include "dungeon/DungeonHeroIcon.h"
#include "dungeon/DungeonManager.h"
#include "dungeon/DungeonScreens.h"
#include "dungeon/DungeonUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pool/ObjectPooler.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "layouts/main/BattleLayoutKit.h"
#include "layouts/main/BattlePrefabs.h"
#include "screens/dungeon/DungeonSceneScreens.h"
#include "screens/heroes/HeroIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

// The boss enters from above the view and stands at DungeonEnemyBase::kStandY.
constexpr float kBossStartY = 14;
// Applied to x and y of the boss's object, so its picture is drawn at 2.6 times its own size.
constexpr float kBossScale = 2.6f;
// Portraits: five to a row, canvas units from the bottom edge.
constexpr int kHeroesPerRow = 5;
constexpr float kHeroSide = 170;
// Wider than kHeroSide by 30, which is the gap between neighbours. The columns stand at -400,
// -200, 0, 200 and 400, so the outer portraits end 485 from the centre, within the canvas
// half-width of 540.
constexpr float kHeroSpacingX = 200;
constexpr float kHeroRowBottom = 200;
// The rows leave 50 units between portraits: row 0 is at y 200, row 1 at 420.
constexpr float kHeroRowSpacing = 220;

// Every effect of the table has its pool, as on the battlefield.
void BuildPools() {
  // The list is completed before it is handed to the pooler. AddEffectPools skips empty names and
  // tags already in the list, so effects that share a resource share one pool.
  std::vector<ObjectPooler::Pool> pools;
  battle_layout::AddEffectPools(pools);
  GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>()->pools = pools;
}

void BuildManagers() {
  battle_layout::BuildNumbersAndEffects();
  // One component serves as the dungeon's screens; Install takes it both as a reference and as a
  // pointer.
  auto* screens = GameObject::Create("DungeonScreens")->AddComponent<DungeonSceneScreens>();
  DungeonScreens::Install(*screens, screens);
}

// Leaves the sprite empty and the name and hit-point fields unset: BuildUi fills in the latter,
// because those widgets live on the canvas and not under the boss.
DungeonEnemyBase* BuildBoss() {
  auto* renderer = battle_layout::WorldSprite("Enemy", nullptr, "", 10);
  auto* go = renderer->gameObject();
  // The camera looks at y 0 and shows 21.6 units, so the view ends at y 10.8 and a start at 14 is
  // above it.
  go->transform()->set_position({0, kBossStartY, 0});
  go->transform()->set_localScale({kBossScale, kBossScale, 1});
  auto* boss = go->AddComponent<DungeonEnemyBase>();
  boss->EnemySprite = renderer;
  return boss;
}

engine::Text* TopLabel(Transform* parent, const std::string& name, float fromTop, Vector2 size, int fontSize,
                       engine::Color color) {
  // Turns a distance from the top edge to the label's upper side into the y of its centre: 1000
  // from the top with a height of 70 gives -1035.
  auto* go = Place(Node(name, parent), kTop, {0, -fromTop - size.y / 2}, size);
  // The multiplication comes first because these are whole numbers: 40 * 3 / 5 is 24, while 3 / 5
  // alone would be 0.
  return FitLabel(go, "", fontSize, fontSize * 3 / 5, color, true);
}

// Returns the fill and not the bar, since the fill is what changes later. Callers that need the
// bar itself take the fill's parent.
engine::Image* Bar(Transform* parent, const std::string& name, float fromTop, Vector2 size, engine::Color fillColor) {
  auto* bar = Place(Node(name, parent), kTop, {0, -fromTop - size.y / 2}, size);
  Panel(bar, colors::Chip, colors::PanelEdge, false);
  auto* fill = Fill(Stretch(Node(name + "Fill", bar->transform()), 8, 8, 8, 8), fillColor);
  // In Filled mode fillAmount decides how much of the picture shows along the horizontal, from 0
  // to 1, without resizing the object. The bar starts full.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 1;
  return fill;
}

DungeonHeroBase* BuildHero(Transform* parent, int index) {
  // Index 7 gives column 2 and row 1, which is x 0 and y 420.
  const int col = index % kHeroesPerRow;
  const int row = index / kHeroesPerRow;
  // kHeroesPerRow / 2 is a whole-number 2, which puts column 2 in the middle. An even number per
  // row would leave the rows off centre by half a column.
  const float x = static_cast<float>(col - kHeroesPerRow / 2) * kHeroSpacingX;
  const float y = kHeroRowBottom + static_cast<float>(row) * kHeroRowSpacing;
  auto* go = Place(Node("DungeonHero" + std::to_string(index + 1), parent), kBottom, {x, y}, {kHeroSide, kHeroSide});
  auto* hero = go->AddComponent<DungeonHeroBase>();
  // The hero portrait of the screens, shown only: the dungeon's heroes take no taps.
  auto* iconObj = engine::Resources::Instantiate("Prefabs/Icons/HeroIcon", go->transform());
  // Without the prefab the hero still exists and keeps its place in the list, but has no images to
  // draw on.
  if (iconObj) {
    Stretch(iconObj);
    iconObj->AddComponent<DungeonHeroIcon>();
    // The hero takes over the icon's own images and stars, so what it sets appears on this
    // instance.
    if (auto* icon = iconObj->GetComponent<HeroIcon>()) {
      hero->IconBg = icon->IconBg;
      hero->IconFrame = icon->IconFrame;
      hero->IconImg = icon->IconImg;
      for (const auto& star : icon->Stars) hero->Stars.push_back(star);
      if (icon->Btn) icon->Btn->interactable = false;
      if (icon->IconFrame) icon->IconFrame->raycastTarget = false;
    }
  }
  // Switched off after the wiring is complete; a place stays hidden until other code activates it.
  go->SetActive(false);
  return hero;
}

// Fills the manager's and the boss's widget fields, so the manager has to exist before this runs.
void BuildUi(engine::Camera* camera, DungeonManager* manager) {
  auto* canvasObj = GameObject::CreateUI("Ui Canvas");
  canvasObj->AddComponent<engine::Canvas>()->worldCamera = camera;
  auto* uiObj = Stretch(Node("DungeonUi", canvasObj->transform()));
  uiObj->AddComponent<DungeonUi>();
  HudLayer(uiObj, sorting::Bars);
  Transform* ui = uiObj->transform();

  // A dark band behind the title and the timer, readable over any background.
  Panel(Place(Node("TopPanel", ui), kTop, {0, -12}, {1000, 190}), colors::Bar, colors::PanelEdge, false);
  manager->DungeonNameText = TopLabel(ui, "DungeonNameText", 24, {900, 80}, metrics::TitleSize - 8, colors::Title);
  manager->TimeFill = Bar(ui, "TimeBar", 112, {900, 62}, {0.95f, 0.62f, 0.20f, 1});
  // The text is attached to the bar, not to the fill, so it spans the bar's full width whatever
  // the fill shows.
  manager->TimeText = FitLabel(Stretch(Node("TimeText", manager->TimeFill->transform()->parent())), "",
                               metrics::BodySize, 28, colors::Text, true);

  auto* boss = BuildBoss();
  manager->Enemy = boss;
  // The name takes 1000 to 1070 from the top and the bar 1080 to 1136, which leaves 10 units
  // between them.
  boss->EnemyName = TopLabel(ui, "EnemyName", 1000, {800, 70}, metrics::BodySize, colors::Text);
  boss->HpFill = Bar(ui, "HpBar", 1080, {800, 56}, colors::Warning);
  boss->HpText = FitLabel(Stretch(Node("HpText", boss->HpFill->transform()->parent())), "", metrics::SmallSize, 22,
                          colors::Text, true);

  // One place per hero the tables can give the player.
  auto* heroes = Stretch(Node("Heroes", ui));
  // HeroChart is keyed by hero and holds several rows for one, so its size counts heroes and not
  // rows. Twelve heroes make two full rows and a third of two.
  const int count = static_cast<int>(CsvData::Ins()->HeroChart.size());
  for (int i = 0; i < count; ++i) manager->Heroes.emplace_back(BuildHero(heroes->transform(), i));

  HudLayer(Stretch(Node("Dialog", canvasObj->transform())), sorting::Dialogs);
}

// The camera comes before the UI because the canvas takes it as its worldCamera, and the manager
// before the UI because BuildUi writes into it.
void BuildDungeonScene() {
  BattleLayers::SetCollisionMatrix();
  engine::Camera* camera = battle_layout::MainCamera({0.08f, 0.07f, 0.12f, 1});
  // Order -100 keeps the background behind the boss at 10. The colour is used only if the picture
  // has no file.
  battle_layout::WorldArt("Background", nullptr, "Sprites/Bgs", "Bg_Crystal",
                          {battle_layout::kViewWidth, battle_layout::kViewHeight}, {0.20f, 0.16f, 0.30f, 1}, -100);
  BuildPools();
  BuildManagers();
  auto* manager = GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
  BuildUi(camera, manager);
}

}  // namespace

// Only stores the builder under the scene's name; the objects and the table reads wait until the
// builder is called.
void RegisterDungeonLayouts() { engine::SceneManager::RegisterScene("Dungeon", BuildDungeonScene); }
