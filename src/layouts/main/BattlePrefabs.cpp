/*
 * Builds the battle's objects in code and registers the builders as prefabs, so that Resources can
 * instantiate them by path. Register covers the fixed kinds and one enemy per shape;
 * RegisterTablePrefabs adds projectiles, effects and backgrounds named in the tables. Both go
 * through RegisterOnce, which keeps the first builder for a path. A builder runs later, on
 * instantiation, creates the object tree under the given parent and links the components through
 * their fields. Tags double as object names, picture names and path endings, so these must stay in
 * step.
 */
#include "layouts/main/BattlePrefabs.h"

#include <algorithm>

#include "battle/BattleLayers.h"
#include "battle/CharacterAnchor.h"
#include "battle/EnemyBase.h"
#include "battle/EnemyHpLabel.h"
#include "battle/EnemySpawner.h"
#include "battle/EnemySpriteController.h"
#include "battle/HeroBase.h"
#include "battle/HeroTween.h"
#include "battle/HeroUi.h"
#include "battle/enemyskills/EnemyBuffController.h"
#include "battle/enemyskills/EnemySkillController.h"
#include "battle/minions/MinionAttackController.h"
#include "battle/minions/MinionBase.h"
#include "battle/minions/MinionFSM.h"
#include "battle/minions/MinionUi.h"
#include "battle/skills/BuffController.h"
#include "battle/skills/SkillController.h"
#include "battle/supplies/DropManager.h"
#include "battle/supplies/SuppliesBase.h"
#include "battle/joystick/JoystickUi.h"
#include "combat/AttackController.h"
#include "combat/AttackRange.h"
#include "combat/ProjectileController.h"
#include "combat/effects/FloatingNumber.h"
#include "combat/effects/FloatingTextManager.h"
#include "combat/effects/FxController.h"
#include "data/csv/EnumName.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "layouts/main/BattleLayoutKit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace battle_layout;

namespace {

constexpr float kHeroIconSize = BattlePrefabs::kHeroIconSize;
// Placeholder character sprites are 128 pixels: 1.28 world units at scale 1.
constexpr float kSpriteToUnit = 1.0f / 1.28f;

// The root carries the game components, while the visible portrait is the Icon child. Stars,
// cool-down and the READY text hang on the root, so moving or scaling Icon does not affect them.
GameObject* BuildDeployHeroIcon(Transform* parent) {
  auto* root = UiNode("DeployHeroIcon", parent, {0.5f, 0}, {0, BattlePrefabs::kHeroCentreInSlot},
                      {kHeroIconSize, kHeroIconSize});
  root->set_tag(BattleTags::Hero);
  auto* icon = UiNode("Icon", root->transform(), {0.5f, 0.5f}, {0, 0}, {kHeroIconSize, kHeroIconSize});
  // The background image sits on the same object as the button and stays a raycast target, so it
  // catches the taps. The pictures above it are switched off as targets so they do not take them.
  auto* bg = icon->AddComponent<engine::Image>();
  auto* button = icon->AddComponent<engine::Button>();
  auto* heroImg = UiNode("HeroImg", icon->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
  auto* img = heroImg->AddComponent<engine::Image>();
  img->raycastTarget = false;
  auto* frameObj = Stretch("Frame", icon->transform());
  auto* frame = frameObj->AddComponent<engine::Image>();
  frame->raycastTarget = false;
  // Anchored to the middle of the icon's upper edge, so shots start there; Top lies 20 units
  // higher.
  auto* projectileAnchor = UiNode("ProjectileAnchor", icon->transform(), {0.5f, 1}, {0, 0}, {10, 10});
  auto* top = UiNode("Top", icon->transform(), {0.5f, 1}, {0, 20}, {10, 10});

  auto* coolObj = Stretch("SkillCoolTimeFrame", root->transform());
  auto* cool = coolObj->AddComponent<engine::Image>();
  cool->type = engine::Image::Type::Filled;
  cool->fillMethod = engine::Image::FillMethod::Radial360;
  // At 0 the dark overlay covers nothing, and raising it towards 1 covers the icon in a full turn.
  cool->fillAmount = 0;
  cool->color = {0, 0, 0, 0.35f};
  cool->raycastTarget = false;
  auto* readyObj = UiNode("SkillReadyText", root->transform(), {0.5f, 0.5f}, {0, 0}, {150, 50});
  AddText(readyObj, "READY", 34, {1, 0.95f, 0.4f, 1});
  // Hidden until the skill is ready. The text component on it can still be fetched and kept while
  // the object is inactive.
  readyObj->SetActive(false);

  auto* ui = root->AddComponent<HeroUi>();
  ui->IconBtn = button;
  ui->IconBg = bg;
  ui->IconImg = img;
  ui->IconFrame = frame;
  ui->SkillCoolTimeFrame = cool;
  ui->SkillReadyText = readyObj->GetComponent<engine::Text>();
  for (int i = 0; i < 5; ++i) {
    // The stars stand at x -48, -24, 0, 24 and 48, centred on the root. At 26 wide they overlap
    // their neighbours by 2.
    auto* star = UiNode("Star" + std::to_string(i + 1), root->transform(), {0.5f, 0},
                        {-48.0f + 24.0f * static_cast<float>(i), 8}, {26, 26});
    AddImage(star, "Star")->raycastTarget = false;
    ui->Stars.emplace_back(star);
  }

  auto* tween = root->AddComponent<HeroTween>();
  tween->Icon = icon->rectTransform();
  tween->HeroImg = heroImg->rectTransform();
  auto* anchors = root->AddComponent<CharacterAnchor>();
  // These names are the keys by which a point on the character is looked up. Center is the icon
  // itself, so it follows the icon when that moves.
  anchors->Anchors.push_back({"Center", engine::Ref<Transform>(icon->transform())});
  anchors->Anchors.push_back({"Top", engine::Ref<Transform>(top->transform())});
  root->AddComponent<AttackController>();
  root->AddComponent<AttackRange>();
  root->AddComponent<SkillController>();
  root->AddComponent<BuffController>();
  auto* hero = root->AddComponent<HeroBase>();
  hero->ProjectileAnchor = projectileAnchor->transform();
  hero->Anchor = anchors;
  return root;
}

// Body, collider and logic are on the root, and the three pictures are children, so they can be
// scaled without changing the collider.
GameObject* BuildEnemy(Transform* parent, Shape shape) {
  // The pool's tag names the object and also ends the path in EnemyPath.
  auto* root = GameObject::Create(EnemySpawner::PoolTag(shape), parent);
  root->set_tag(BattleTags::Enemy);
  root->set_layer(BattleLayers::Enemy);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Without this, contacts with other bodies would spin the enemy and its pictures with it.
  body->set_freezeRotation(true);
  auto* collider = root->AddComponent<engine::CircleCollider2D>();
  // Gives a circle one world unit across, the width of a 128-pixel picture at kSpriteToUnit.
  collider->set_radius(0.5f);
  // The orders 10, 11 and 12 put the background lowest, then the frame, and the model on top,
  // whatever the order of creation.
  auto* bg = WorldSprite("Bg", root->transform(), "", 10);
  auto* model = WorldSprite("Model", root->transform(), "", 12);
  auto* frame = WorldSprite("Frame", root->transform(), "", 11);
  for (auto* r : {bg, model, frame}) r->transform()->set_localScale({kSpriteToUnit, kSpriteToUnit, 1});
  // Overrides the scale the loop has just set: the model is 0.8 units wide inside a frame of 1, a
  // scale of 0.8 / 1.28 = 0.625.
  model->transform()->set_localScale({0.8f * kSpriteToUnit, 0.8f * kSpriteToUnit, 1});

  // The label lives on the scene's shared hit-point canvas and follows the body.
  engine::Text* hpText = nullptr;
  // The canvas has to exist before an enemy is built. If it is not found, the enemy is still made,
  // but with a null HpText.
  if (GameObject* hpCanvas = GameObject::Find(BattlePrefabs::kEnemyHpCanvas)) {
    auto* label = UiNode("HpText", hpCanvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 50});
    // Brings canvas sizes down to world units: on an unscaled canvas the 200 x 50 box measures 1.2
    // x 0.3 units.
    label->transform()->set_localScale({0.006f, 0.006f, 1});
    hpText = AddText(label, "", 40);
    hpText->raycastTarget = false;
    auto* follow = label->AddComponent<EnemyHpLabel>();
    // The label is no child of the enemy, so it needs this reference to know whose position to
    // follow.
    follow->target = root->transform();
  }

  auto* sprites = root->AddComponent<EnemySpriteController>();
  sprites->Model = model;
  sprites->Frame = frame;
  sprites->Bg = bg;
  auto* skills = root->AddComponent<EnemySkillController>();
  auto* buffs = root->AddComponent<EnemyBuffController>();
  auto* enemy = root->AddComponent<EnemyBase>();
  enemy->Model = model->gameObject();
  enemy->SpriteCon = sprites;
  enemy->SkillCon = skills;
  enemy->BuffCon = buffs;
  enemy->HpText = hpText;
  return root;
}

// The tag selects the picture in the atlas, so one builder serves all projectiles and they differ
// only in looks here.
GameObject* BuildProjectile(Transform* parent, const std::string& tag) {
  auto* root = GameObject::Create(tag, parent);
  root->set_layer(BattleLayers::Projectile);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->set_freezeRotation(true);
  auto* trigger = root->AddComponent<engine::CircleCollider2D>();
  trigger->set_radius(0.15f);
  // A trigger reports what it meets without pushing it, so a shot does not shove enemies aside.
  trigger->set_isTrigger(true);
  // Fast across a crowd: found by a query at each step rather than kept in contact with every
  // enemy on its path. It meets the enemies and the walls.
  trigger->set_queryTrigger(true);
  auto* model = WorldSprite("Model", root->transform(), "", 15);
  model->sprite = engine::SpriteAtlas::Get("Sprites/Fx")->GetSprite(tag);
  // Narrow and tall, 0.35 x 0.6 units for a 128-pixel picture, so the projectile's long axis is y.
  model->transform()->set_localScale({0.35f * kSpriteToUnit, 0.6f * kSpriteToUnit, 1});
  // The trail is on the model's object and starts from its position; order 14 draws it just
  // beneath the model at 15.
  auto* trail = model->gameObject()->AddComponent<engine::TrailRenderer>();
  trail->time = 0.15f;
  trail->startWidth = 0.12f;
  trail->sortingOrder = 14;
  auto* projectile = root->AddComponent<ProjectileController>();
  projectile->ModelTrf = model->transform();
  projectile->Trail.emplace_back(trail);
  projectile->Rb = body;
  return root;
}

// The dots of an effect take the colour its resource name suggests.
engine::Color FxColour(const std::string& tag) {
  // A case-sensitive search anywhere in the name, so a word counts at the start, middle or end.
  auto has = [&](const char* word) { return tag.find(word) != std::string::npos; };
  // The groups are tried from top to bottom and the first hit decides: a name with both Ice and
  // Explosion turns orange, and one with Slow and Buff turns blue.
  if (has("Red") || has("Fire") || has("Flame") || has("Boom") || has("Explosion")) return {1, 0.45f, 0.2f, 1};
  if (has("Green") || has("Leaf") || has("Heal") || has("Wind")) return {0.45f, 1, 0.4f, 1};
  if (has("Blue") || has("Ice") || has("Frost") || has("Blizzard") || has("Slow")) return {0.45f, 0.75f, 1, 1};
  if (has("Thunder") || has("Lightning") || has("Spark") || has("Buff") || has("Gold")) return {1, 0.9f, 0.35f, 1};
  // Names without any of the words get a near-white.
  return {0.95f, 0.95f, 0.95f, 1};
}

// An effect: its picture from "Sprites/Fx" and a burst of dots that sets its running time.
GameObject* BuildEffect(Transform* parent, const std::string& tag) {
  auto* root = GameObject::Create(tag, parent);
  // The picture has an object of its own because it is scaled, while the dots and the controller
  // on the root keep scale 1.
  auto* picture = GameObject::Create("Model", root->transform());
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::SpriteAtlas::Get("Sprites/Fx")->GetSprite(tag);
  renderer->sortingOrder = 30;
  picture->transform()->set_localScale({kSpriteToUnit, kSpriteToUnit, 1});
  auto* dots = root->AddComponent<engine::ParticleSystem>();
  dots->duration = 0.5f;
  dots->startLifetime = 0.4f;
  dots->startSpeed = 2.5f;
  dots->startSize = 0.16f;
  // A burst of ten fits well under the limit of 24, so none of its dots are dropped.
  dots->burstCount = 10;
  dots->maxParticles = 24;
  dots->startColor = FxColour(tag);
  // One above the picture's order of 30, so the dots show in front of it.
  dots->sortingOrder = 31;
  root->AddComponent<FxController>();
  return root;
}

// A floating-number template: a label on the numbers' canvas that rises and fades.
GameObject* BuildFloatingText(Transform* parent, const std::string& path, int fontSize, engine::Color colour,
                              float lifetime) {
  // The name is what follows the last slash. A path without a slash is used whole, because rfind
  // then gives npos and adding 1 wraps it to 0.
  auto* root = UiNode(path.substr(path.rfind('/') + 1), parent, {0.5f, 0.5f}, {0, 0}, {400, 90});
  // Turns canvas sizes into world sizes: a font size of 44 comes to about 0.26 units.
  root->transform()->set_localScale({0.006f, 0.006f, 1});
  engine::Text* label = AddText(root, "", fontSize, colour);
  label->raycastTarget = false;
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  auto* number = root->AddComponent<FloatingNumber>();
  number->Label = label;
  number->Lifetime = lifetime;
  return root;
}

// A pooled object with the one component that returns it to its pool when it is switched off.
template <typename T>
GameObject* BuildPooled(Transform* parent, const char* name) {
  auto* go = GameObject::Create(name, parent);
  go->AddComponent<T>();
  return go;
}

GameObject* BuildBackground(Transform* parent, const std::string& name) {
  // Only the colour of this look is used, as the fallback when the background has no picture.
  auto look = engine::SpriteAtlas::PlaceholderFor("Prefabs/Bgs", name);
  const Vector2 view{10.8f, 21.6f};
  auto* bg = WorldArt(name, parent, "Sprites/Bgs", name, view, look.color, -100);
  // The generated picture is toned down with a grey tint; real art keeps its own colours.
  if (!bg->sprite->hasFile()) bg->color = {0.55f, 0.55f, 0.55f, 1};
  return bg->gameObject();
}

// The winged crate: a pickable trigger on the supplies layer, its body with the wings, and the
// reward's icon bobbing in front.
GameObject* BuildSupplies(Transform* parent) {
  auto* root = GameObject::Create("Supplies", parent);
  root->set_tag(BattleTags::Supplies);
  root->set_layer(BattleLayers::Supplies);
  // A kinematic body is moved by code and does not react to gravity or collisions, so the crate
  // keeps to the course it is given.
  root->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  auto* box = root->AddComponent<engine::BoxCollider2D>();
  box->set_size({1.6f, 1.4f});
  box->set_isTrigger(true);
  auto* body = WorldSprite("Body", root->transform(), "", 30);
  body->sprite = engine::SpriteAtlas::Get("Sprites/Fx")->GetSprite("Supplies");
  body->transform()->set_localScale({1.6f * kSpriteToUnit, 1.6f * kSpriteToUnit, 1});
  // The wings are empty objects placed symmetrically, 0.55 to either side. They have no renderer;
  // SuppliesBase receives their transforms.
  auto* right = GameObject::Create("RightWing", root->transform());
  right->transform()->set_localPosition({0.55f, 0.2f, 0});
  auto* left = GameObject::Create("LeftWing", root->transform());
  left->transform()->set_localPosition({-0.55f, 0.2f, 0});
  // The holder is what SuppliesBase gets to move. The picture below it has its own scale, which a
  // change to the holder's position leaves alone.
  auto* iconHolder = GameObject::Create("Icon", root->transform());
  auto* icon = WorldSprite("IconImg", iconHolder->transform(), "", 31);
  icon->transform()->set_localScale({0.6f * kSpriteToUnit, 0.6f * kSpriteToUnit, 1});
  auto* crate = root->AddComponent<SuppliesBase>();
  crate->IconTrf = iconHolder->transform();
  crate->IconImg = icon;
  crate->RightWing = right->transform();
  crate->LeftWing = left->transform();
  return root;
}

// The floating joystick on a canvas of its own: its drag area over the whole view, the base
// and its lever, and the listener. No scene places it.
GameObject* BuildJoystick(Transform* parent) {
  auto* root = GameObject::CreateUI("JoystickCanvas", parent);
  root->AddComponent<engine::Canvas>();
  auto* area = Stretch("Joystick", root->transform());
  // Fully transparent, yet still needed: the image makes the area a raycast target over the whole
  // view. Base and lever are switched off as targets so that touches reach the area.
  AddImage(area, "", {1, 1, 1, 0});
  auto* base = UiNode("Base", area->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260});
  AddImage(base, "", {1, 1, 1, 0.25f})->raycastTarget = false;
  auto* lever = UiNode("Lever", base->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
  AddImage(lever, "", {1, 1, 1, 0.6f})->raycastTarget = false;
  auto* ui = area->AddComponent<JoystickUi>();
  // The lever is a child of the base, so moving the base to a new spot takes the lever along.
  ui->joystick = base->rectTransform();
  ui->lever = lever->rectTransform();
  ui->radio = 1.2f;
  root->AddComponent<JoystickManager>()->_joystick = ui;
  return root;
}

// A drop icon flying from a kill to the top bar, drawn above the field.
template <typename T>
GameObject* BuildDrop(Transform* parent, const char* name) {
  // The name is also the sprite's name in the atlas, so it has to match the art; T decides how the
  // drop behaves.
  auto* root = GameObject::Create(name, parent);
  auto* model = WorldSprite("Model", root->transform(), "", 32);
  model->sprite = engine::SpriteAtlas::Get("Sprites/Fx")->GetSprite(name);
  model->transform()->set_localScale({0.45f * kSpriteToUnit, 0.45f * kSpriteToUnit, 1});
  root->AddComponent<T>();
  return root;
}

// A minion: its portrait (background, picture and frame sharing the frame's material) on a model
// that bobs and turns, and the anchor its projectiles start from, drawn above the enemies.
GameObject* BuildMinion(Transform* parent) {
  auto* root = GameObject::Create("MinionObj", parent);
  root->set_layer(BattleLayers::Minion);
  auto* model = GameObject::Create("Model", root->transform());
  // Here the frame at 22 lies over the portrait at 21, unlike the enemy, whose model is drawn over
  // its frame.
  auto* bg = WorldSprite("Bg", model->transform(), "", 20);
  auto* img = WorldSprite("MinionImg", model->transform(), "", 21);
  auto* frame = WorldSprite("Frame", model->transform(), "", 22);
  for (auto* r : {bg, frame}) r->transform()->set_localScale({kSpriteToUnit, kSpriteToUnit, 1});
  // The portrait is 0.8 units wide, which leaves a margin inside the frame of 1 unit.
  img->transform()->set_localScale({0.8f * kSpriteToUnit, 0.8f * kSpriteToUnit, 1});
  // A child of the model and not of the root, so the starting point of shots moves and turns with
  // the portrait.
  auto* anchor = GameObject::Create("ProjectileAnchor", model->transform());
  anchor->transform()->set_localPosition({0, 0.4f, 0});
  auto* ui = model->AddComponent<MinionUi>();
  ui->Bg = bg;
  ui->MinionImg = img;
  ui->Frame = frame;
  root->AddComponent<MinionFSM>();
  auto* attack = root->AddComponent<MinionAttackController>();
  auto* minion = root->AddComponent<MinionBase>();
  minion->Ui = ui;
  minion->AttackCon = attack;
  minion->ModelTrf = model->transform();
  minion->ProjectileAnchor = anchor->transform();
  return root;
}

// Makes registration repeatable: a second call for the same path is ignored, so the first builder
// stays even if a later one differs.
void RegisterOnce(const std::string& path, engine::Resources::PrefabBuilder builder) {
  if (!engine::Resources::HasPrefab(path)) engine::Resources::RegisterPrefab(path, std::move(builder));
}

}  // namespace

std::string BattlePrefabs::EnemyPath(Shape shape) { return "Prefabs/Battle/" + EnemySpawner::PoolTag(shape); }

std::string BattlePrefabs::ProjectilePath(const std::string& tag) { return "Prefabs/Battle/Projectiles/" + tag; }

// AddEffectPools builds its pool paths with this same function, so a pool finds the prefab that
// RegisterTablePrefabs registered.
std::string BattlePrefabs::EffectPath(const std::string& tag) { return "Prefabs/Battle/Effects/" + tag; }

// Uses constants and the Shape entries only, so it does not depend on the data tables.
void BattlePrefabs::Register() {
  RegisterOnce(kDeployHeroIcon, BuildDeployHeroIcon);
  for (const auto& entry : EnumInfo<Shape>::Entries) {
    const Shape shape = entry.value;
    // The shape is captured by value because the builder is kept and called long after the loop
    // has ended.
    RegisterOnce(EnemyPath(shape), [shape](Transform* parent) { return BuildEnemy(parent, shape); });
  }
  RegisterOnce(kEffect, [](Transform* parent) { return BuildPooled<FxController>(parent, "Effect"); });
  struct NumberLook {
    const char* path;
    int size;
    engine::Color colour;
    float lifetime;
  };
  // The size and lifetime grow with the weight of a hit: 44 for normal damage, 56 and 68 for the
  // two critical kinds, which also stay 0.1 and 0.2 longer.
  const NumberLook looks[] = {
      {FloatingTextManager::Dmg, 44, {1, 1, 1, 1}, 0.7f},
      {FloatingTextManager::CritDmg, 56, {1, 0.85f, 0.2f, 1}, 0.8f},
      {FloatingTextManager::CritDmg2, 68, {1, 0.35f, 0.25f, 1}, 0.9f},
      {FloatingTextManager::Heal, 48, {0.4f, 1, 0.45f, 1}, 0.8f},
      {FloatingTextManager::Buff, 44, {0.6f, 0.85f, 1, 1}, 0.8f},
      {FloatingTextManager::Gold, 44, {1, 0.85f, 0.3f, 1}, 0.8f},
      {FloatingTextManager::SoulStone, 44, {0.75f, 0.55f, 1, 1}, 0.8f},
      {FloatingTextManager::RedDmg, 50, {1, 0.4f, 0.35f, 1}, 0.8f},
      {FloatingTextManager::BlueDmg, 50, {0.4f, 0.65f, 1, 1}, 0.8f},
      {FloatingTextManager::GreenDmg, 50, {0.45f, 1, 0.45f, 1}, 0.8f},
  };
  // The lambda copies the look, but the copy holds just a pointer to the path, so the path
  // constants have to outlive the registered builder.
  for (const NumberLook& look : looks)
    RegisterOnce(look.path,
                 [look](Transform* parent) { return BuildFloatingText(parent, look.path, look.size, look.colour, look.lifetime); });
  RegisterOnce(kMinion, BuildMinion);
  RegisterOnce(kSupplies, BuildSupplies);
  RegisterOnce(kJoystick, BuildJoystick);
  RegisterOnce(kGold, [](Transform* parent) { return BuildDrop<DropGold>(parent, "Gold"); });
  RegisterOnce(kSoulStone, [](Transform* parent) { return BuildDrop<DropSoulStone>(parent, "SoulStone"); });
}

// Reads the tables at the time of the call, so they must hold their rows by then; rows added later
// get no prefab until it is called again.
void BattlePrefabs::RegisterTablePrefabs() {
  for (const std::string& tag : ProjectileTags())
    RegisterOnce(ProjectilePath(tag), [tag](Transform* parent) { return BuildProjectile(parent, tag); });
  for (const auto& [id, row] : CsvData::Ins()->FxChart) {
    if (row.FxResource.empty()) continue;
    // A copy of the name goes into the builder, which therefore does not refer to the table row
    // later.
    const std::string tag = row.FxResource;
    RegisterOnce(EffectPath(tag), [tag](Transform* parent) { return BuildEffect(parent, tag); });
  }
  for (const auto& [key, row] : CsvData::Ins()->StageChart) {
    // Stages without a background are passed over. Stages that share one lead to the same path,
    // and the first registration serves them all.
    if (row.Bg.empty()) continue;
    const std::string name = row.Bg;
    RegisterOnce("Prefabs/Bgs/" + name, [name](Transform* parent) { return BuildBackground(parent, name); });
  }
}

// Lists the projectiles of basic attacks over all rows of all heroes, in the order they are first
// met. Empty names are left out and repeats are found by searching the list so far.
std::vector<std::string> BattlePrefabs::BasicProjectileTags() {
  std::vector<std::string> tags;
  for (const auto& [id, rows] : CsvData::Ins()->HeroChart)
    for (const auto& row : rows)
      if (!row.BasicAtkProjectile.empty() && std::find(tags.begin(), tags.end(), row.BasicAtkProjectile) == tags.end())
        tags.push_back(row.BasicAtkProjectile);
  return tags;
}

// Starts from the basic-attack tags and appends the models of the projectile table that are not
// there yet. With A and B from the heroes and B and C in the table, the result is A, B, C.
std::vector<std::string> BattlePrefabs::ProjectileTags() {
  std::vector<std::string> tags = BasicProjectileTags();
  for (const auto& [id, rows] : CsvData::Ins()->ProjectileChart)
    for (const auto& row : rows)
      if (!row.Model.empty() && std::find(tags.begin(), tags.end(), row.Model) == tags.end()) tags.push_back(row.Model);
  return tags;
}
