// The layouts of the hero dialog with its deploy strip and of the hero detail dialog.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/heroes/DeploySlot.h"
#include "screens/heroes/DialogHero.h"
#include "screens/heroes/DialogHeroInfo.h"
#include "screens/heroes/HeroEnchantBtn.h"
#include "screens/heroes/HeroIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

// Must match the path under which RegisterQuestLayouts registers the portrait builder, since
// Portrait instantiates it by this name.
constexpr const char* kHeroIcon = "Prefabs/Icons/HeroIcon";
constexpr Vector2 kTopAnchor{0.5f, 1};
constexpr Vector2 kBottomAnchor{0.5f, 0};
constexpr int kCells = 5;
// Distance from one slot centre to the next. Slots are 170 wide, so neighbours stand 14 apart.
constexpr float kCellWidth = 184;
constexpr engine::Color kEnchantFace{0.50f, 0.32f, 0.68f, 1};
constexpr engine::Color kUpgradeFace{0.22f, 0.56f, 0.36f, 1};
constexpr engine::Color kDeployFace{0.26f, 0.34f, 0.52f, 1};

// A portrait of the shared layout, placed and scaled inside parent.
HeroIcon* Portrait(Transform* parent, Vector2 anchor, Vector2 position, float scale) {
  // Without an instance there is nothing to place, so the caller gets null and its HeroIcon field
  // stays empty.
  GameObject* go = engine::Resources::Instantiate(kHeroIcon, parent);
  if (!go) return nullptr;
  Place(go, anchor, position, {160, 160});
  // Place has made the pivot equal to the anchor, so scaling grows the portrait away from that
  // point and position still holds. At 1.6 the 160 square covers 256 units.
  go->transform()->set_localScale({scale, scale, 1});
  return go->GetComponent<HeroIcon>();
}

// Takes its lower size from Label's shrink limit, so 44 may go down to 26. The text starts empty.
engine::Text* LeftLabel(GameObject* go, int size, engine::Color color, bool bold = false) {
  return Label(go, "", size, color, engine::TextAnchor::MiddleLeft, bold);
}

// Builds one cell of the strip and fills in the component's fields. The literal 2 is the middle
// index of five cells: index 0 lands at -368, index 2 at 0 and index 4 at 368. Changing kCells
// means changing that 2 as well, or the row is no longer centred.
DeploySlot* BuildDeploySlot(Transform* strip, int index) {
  auto* go = Place(Node("DeploySlot" + std::to_string(index + 1), strip), {0.5f, 0.5f},
                   {(static_cast<float>(index) - 2) * kCellWidth, 0}, {170, 330});
  auto* cell = go->AddComponent<DeploySlot>();
  auto* tr = go->transform();
  cell->HeroIcon = Portrait(tr, kTopAnchor, {0, -24}, 1);
  // Sits 40 above the cell's bottom edge and ends at 110, while the portrait ends 146 above that
  // edge, so the two stay apart.
  auto* number = Place(Node("SlotNoChip", tr), kBottomAnchor, {0, 40}, {96, 70});
  Panel(number, colors::Chip, colors::PanelEdge, false);
  cell->SlotNoText = FitLabel(Stretch(Node("SlotNoText", number->transform())), "", metrics::BodySize, 28,
                              colors::Title, true);
  // Over the portrait, so a tap in deploy mode reaches the deploy button.
  auto* btnGo = Stretch(Node("Btn", tr));
  // The fill is mostly transparent so the portrait shows through. It takes raycasts because it is
  // the surface the button is tapped on.
  auto* face = Panel(btnGo, {0.30f, 0.80f, 0.45f, 0.30f}, {0.45f, 0.95f, 0.55f, 1}, true);
  auto* btn = btnGo->AddComponent<engine::Button>();
  btn->targetGraphic = face;
  // Starts inactive, because an active button would cover the portrait and take its taps.
  btnGo->SetActive(false);
  cell->Btn = btn;
  // Above the strip; it bobs down towards the cell.
  auto* arrow = Place(Node("Arrow", tr), kTopAnchor, {0, 170}, {80, 80});
  Icon(arrow, "DeployArrow")->raycastTarget = false;
  arrow->SetActive(false);
  cell->Arrow = arrow;
  return cell;
}

// Builds the dialog from the back panel forward and stores each part in the DialogHero component.
// The portrait list is left empty here; only its grid and transform are prepared.
GameObject* BuildHero(Transform* parent) {
  auto* dialog = DialogRoot<DialogHero>("DialogHero", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1000, kTallHeight}, kTallCentreY)->transform();
  dialog->TitleText = TitleLabel(box, "TitleText");

  // Five portraits to a row, every hero of the tables.
  auto* list = Place(Node("HeroIconsTrf", box), kTopAnchor, {0, -170}, {920, 740});
  // Five cells and four gaps take 5 * 160 + 4 * 24 = 896 of the 920 width. Four rows take 712 of
  // the 740 height, so a fifth row would run past the list's rect.
  auto* grid = list->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {160, 160};
  grid->spacing = {24, 24};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 5;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  dialog->HeroIconsTrf = list->transform();

  auto* strip = Place(Node("DeployStrip", box), kBottomAnchor, {0, 190}, {960, 350});
  Panel(strip, colors::Chip, colors::PanelEdge, false);
  // The order of DeploySlots is the order from left to right, and each object's name counts from
  // 1.
  for (int i = 0; i < kCells; ++i) dialog->DeploySlots.emplace_back(BuildDeploySlot(strip->transform(), i));

  CloseButton(dialog, box);
  return dialog->gameObject();
}

// A button with its caption above a price chip (currency icon and amount).
engine::Button* PricedButton(Transform* box, const std::string& name, engine::Color face, float x,
                             engine::Text** caption, engine::Text** cost, engine::Image** icon,
                             const std::string& iconName) {
  // Made without a label of its own, since the caption has to share the face with the chip.
  // MakeButton gives no size, so Place must follow. caption and cost are written unconditionally
  // and must not be null; icon may be.
  auto* btn = MakeButton(name, box, face);
  Place(btn->gameObject(), kBottomAnchor, {x, 180}, {290, 170});
  auto* tr = btn->transform();
  *caption = FitLabel(Place(Node(name + "Text", tr), kTopAnchor, {0, -12}, {270, 76}), "", metrics::ButtonSize, 24,
                      colors::Text, true);
  // The chip fills the lower part: it reaches 78 up from the bottom of the 170 high button, and
  // the caption ends 82 above it.
  auto* chip = Place(Node("CostChip", tr), kBottomAnchor, {0, 12}, {260, 66});
  Panel(chip, colors::Chip, colors::Chip, false);
  auto* iconGo = Place(Node(name + "CostIcon", chip->transform()), {0, 0.5f}, {6, 0}, {56, 56});
  // An empty name makes a bare picture, meant for a caller that takes the image through icon and
  // chooses its sprite later.
  engine::Image* img = iconName.empty() ? Picture(iconGo) : Icon(iconGo, iconName);
  img->raycastTarget = false;
  if (icon) *icon = img;
  *cost = FitLabel(Stretch(Node(name + "Cost", chip->transform()), 66, 4, 8, 4), "", 38, 20, colors::Text, true);
  return btn;
}

// Stacks the dialog from top to bottom: portrait with stats, skill, the CE texts, then one row of
// buttons. Texts are created empty and the action buttons hidden, so the dialog shows little until
// DialogHeroInfo's fields are filled.
GameObject* BuildHeroInfo(Transform* parent) {
  auto* dialog = DialogRoot<DialogHeroInfo>("DialogHeroInfo", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1000, kTallHeight}, kTallCentreY)->transform();
  dialog->HeroName = TitleLabel(box, "HeroName");

  // Scaled to 256 units, the portrait spans 70 to 326 from the left, clear of the stats that begin
  // at 380.
  dialog->HeroIcon = Portrait(box, {0, 1}, {70, -170}, 1.6f);

  // Attack, speed and attribute beside the portrait.
  const float statX = 380;
  // Writes the title label through titleRef but returns only the bare value object, so the caller
  // can put a text or a picture there. The value begins at 380 + 290 = 670, 10 after the title's
  // end.
  const auto statRow = [&](const char* title, const char* value, float y, engine::Ref<engine::Text>& titleRef) {
    titleRef = LeftLabel(Place(Node(title, box), {0, 1}, {0, 0.5f}, {statX, y}, {280, 76}), metrics::BodySize - 4,
                         colors::SubText);
    return Place(Node(value, box), {0, 1}, {0, 0.5f}, {statX + 290, y}, {280, 76});
  };
  dialog->Atk = LeftLabel(statRow("AtkTitle", "Atk", -220, dialog->AtkTitle), metrics::BodySize, colors::Text, true);
  dialog->Spd = LeftLabel(statRow("SpdTitle", "Spd", -310, dialog->SpdTitle), metrics::BodySize, colors::Text, true);
  auto* attr = statRow("AttrTitle", "AttrIconSlot", -400, dialog->AttrTitle);
  // A square child at the slot's left end, so the icon lines up with the values above instead of
  // spreading over the 280 wide slot.
  dialog->AttrIcon = Picture(Place(Node("AttrIcon", attr->transform()), {0, 0.5f}, {0, 0}, {76, 76}));

  dialog->SkillName = LeftLabel(Place(Node("SkillName", box), kTopAnchor, {0, -560}, {900, 70}), metrics::BodySize,
                                colors::Title, true);
  dialog->SkillDesc = Label(Place(Node("SkillDesc", box), kTopAnchor, {0, -640}, {900, 200}), "", metrics::SmallSize,
                            colors::Text, engine::TextAnchor::UpperLeft);

  dialog->CEName = LeftLabel(Place(Node("CEName", box), kTopAnchor, {0, -870}, {900, 70}), metrics::BodySize,
                             colors::Title, true);
  dialog->CEDesc = Label(Place(Node("CEDesc", box), kTopAnchor, {0, -950}, {900, 130}), "", metrics::SmallSize,
                         colors::Text, engine::TextAnchor::UpperLeft);
  dialog->CEDesc2 = LeftLabel(Place(Node("CEDesc2", box), kTopAnchor, {0, -1090}, {900, 80}), metrics::SmallSize + 2,
                              colors::Title);

  // Shared by the three calls below. Each call overwrites caption and cost, so they must be copied
  // into the dialog before the next one.
  engine::Text* caption = nullptr;
  engine::Text* cost = nullptr;
  engine::Image* icon = nullptr;
  dialog->EnchantBtn = PricedButton(box, "EnchantBtn", kEnchantFace, -310, &caption, &cost, nullptr, "Magicite");
  dialog->EnchantBtnText = caption;
  dialog->EnchantCost = cost;
  dialog->EnchantBtn->gameObject()->AddComponent<HeroEnchantBtn>();
  dialog->UpgradeBtn = PricedButton(box, "UpgradeBtn", kUpgradeFace, 0, &caption, &cost, nullptr, "SoulStone");
  dialog->UpgradeBtnText = caption;
  dialog->UpgradeCost = cost;
  // Occupies the same rectangle as the upgrade button, so at most one of the two should be active
  // at a time. Its currency icon is kept because no sprite is chosen here.
  dialog->PurchaseBtn = PricedButton(box, "PurchaseBtn", kUpgradeFace, 0, &caption, &cost, &icon, "");
  dialog->PurchaseBtnText = caption;
  dialog->PurchaseCost = cost;
  dialog->PurchaseCostIcon = icon;
  for (engine::Button* b : {dialog->EnchantBtn.Get(), dialog->UpgradeBtn.Get(), dialog->PurchaseBtn.Get()})
    b->gameObject()->SetActive(false);

  // Completes the row of columns at -310, 0 and 310; a width of 290 leaves 20 between them. It has
  // no price, so its caption fills the whole face.
  auto* deploy = MakeButton("DeployBtn", box, kDeployFace);
  Place(deploy->gameObject(), kBottomAnchor, {310, 180}, {290, 170});
  dialog->DeployBtnText =
      FitLabel(Stretch(Node("DeployBtnText", deploy->transform()), 10, 10, 10, 10), "", metrics::ButtonSize, 24,
               colors::Text, true);
  deploy->gameObject()->SetActive(false);
  dialog->DeployBtn = deploy;

  CloseButton(dialog, box);
  return dialog->gameObject();
}

}  // namespace

// Must run before either dialog is instantiated by path. The portraits inside them also need the
// path registered by RegisterQuestLayouts.
void RegisterHeroLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogHero", BuildHero);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogHeroInfo", BuildHeroInfo);
}
