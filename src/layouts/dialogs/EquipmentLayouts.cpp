/*
 * Builds the equipment list, the details of one item and the result of an equipment draw, and
 * registers the three under their resource paths. The list and the details share
 * BuildEquipmentIcon, while the draw has a lighter cell of its own; both kinds of cell use the
 * local Picture for background, item and frame. Cells are created once in a fixed number and kept
 * in the dialog's Icons in reading order, so an index there also gives the place on screen.
 * Positions are mostly measured from the top left or top centre, with y negative going down, and
 * the sizes are worked out to fit together, so a change to one usually moves its neighbours.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/equipment/DialogEquipment.h"
#include "screens/equipment/DialogEquipmentInfo.h"
#include "screens/equipment/DialogGachaEquipment.h"
#include "screens/equipment/EquipmentIcon.h"
#include "screens/equipment/EquipmentRewardIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

// Cells per tab of the equipment dialog: one per item of a type in the shipped table.
constexpr int kEquipmentCells = 25;
// Divides the 25 cells into 5 full rows; the grid's size in BuildEquipment is worked out from
// this.
constexpr int kEquipmentColumns = 5;
// The largest draw.
constexpr int kResultCells = 35;
// Makes 5 rows of 7 from the 35 cells; BuildGachaResult sizes its grid for that.
constexpr int kResultColumns = 7;

constexpr engine::Color kTabFace{0.24f, 0.30f, 0.46f, 1};
constexpr engine::Color kAction{0.22f, 0.50f, 0.36f, 1};

engine::Text* LeftLabel(GameObject* go, int size, int minSize, engine::Color color, bool bold) {
  auto* t = FitLabel(go, "", size, minSize, color, bold);
  t->alignment = engine::TextAnchor::MiddleLeft;
  return t;
}

// The picture of an item on its grade's background inside its frame, filling the object.
void Picture(Transform* tr, engine::Ref<engine::Image>& bg, engine::Ref<engine::Image>& image,
             engine::Ref<engine::Image>& frameImg) {
  // Background, item and frame are made in this order because later siblings draw on top. The
  // grade 1 sprites are starting pictures, replaceable through the references handed back.
  bg = Icon(Stretch(Node("Bg", tr)), "Equipment_Bg_1");
  // The background and the frame must stretch with the cell, which need not be square; the item
  // between them keeps its proportions.
  bg->preserveAspect = false;
  // The qualified name picks the shared helper, which adds an empty image that ignores taps. The
  // inset of 22 keeps the item inside the frame's border.
  image = layout::Picture(Stretch(Node("Image", tr), 22, 22, 22, 22));
  frameImg = Icon(Stretch(Node("Frame", tr)), "Equipment_Frame_1");
  frameImg->preserveAspect = false;
}

EquipmentIcon* BuildEquipmentIcon(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pivot,
                                  Vector2 position, Vector2 size) {
  auto* go = Place(Node(name, parent), anchor, pivot, position, size);
  auto* icon = go->AddComponent<EquipmentIcon>();
  auto* tr = go->transform();
  // The count bar takes the lowest fifth of the cell and the picture ends 4 units above it. A cell
  // of 180 by 212 gives a bar of 42.4 and a picture 165.6 high.
  const float countHeight = size.y * 0.2f;
  auto* pic = Stretch(Node("Picture", tr), 0, countHeight + 4, 0, 0);
  // The icon's root has no image of its own, so this clear one receives the taps and later serves
  // as the button's target graphic.
  Fill(pic, colors::Clear, true);
  Picture(pic->transform(), icon->Bg, icon->Image, icon->Frame);
  auto* enchant = Place(Node("EnchantLvText", pic->transform()), {0, 1}, {0, 1}, {8, -4}, {size.x * 0.5f, size.y * 0.2f});
  icon->EnchantLvText = LeftLabel(enchant, 34, 18, colors::Title, true);
  auto* lv = Place(Node("LvText", pic->transform()), {1, 0}, {1, 0}, {-8, 4}, {size.x * 0.7f, size.y * 0.2f});
  icon->LvText = FitLabel(lv, "", 30, 16, colors::Text, true);
  icon->LvText->alignment = engine::TextAnchor::MiddleRight;
  auto* gauge = Place(Node("Count", tr), {0.5f, 0}, {0.5f, 0}, {0, 0}, {size.x, countHeight});
  Panel(gauge, colors::Chip, colors::Chip, false);
  auto* fill = Stretch(Node("CountFill", gauge->transform()), 4, 4, 4, 4);
  icon->CountFill = Fill(fill, {0.30f, 0.72f, 0.95f, 1});
  // A filled image shows only part of itself, so the bar's progress is set through its fill amount
  // without resizing the object.
  icon->CountFill->type = engine::Image::Type::Filled;
  icon->CountFill->fillMethod = engine::Image::FillMethod::Horizontal;
  icon->CountText = FitLabel(Stretch(Node("CountText", gauge->transform())), "", 30, 16, colors::Text, true);
  // Made after the item and its texts so that the shade covers them. It stays active, so a new
  // icon looks locked until its LockObj is switched off.
  auto* lock = Stretch(Node("LockObj", pic->transform()));
  Fill(lock, {0, 0, 0, 0.55f});
  Icon(Place(Node("Lock", lock->transform()), {0.5f, 0.5f}, {0, 0}, {size.x * 0.45f, size.x * 0.45f}), "Lock");
  icon->LockObj = lock;
  // Comes after the lock, so the mark would draw above the shade; it starts hidden, unlike the
  // lock.
  auto* equip = Place(Node("EquipObj", pic->transform()), {1, 1}, {1, 1}, {-4, -4}, {size.x * 0.3f, size.x * 0.3f});
  Icon(equip, "CheckGreen");
  equip->SetActive(false);
  icon->EquipObj = equip;
  icon->Btn = go->AddComponent<engine::Button>();
  icon->Btn->targetGraphic = pic->GetComponent<engine::Image>();
  return icon;
}

// Makes one tab and returns its selection outline through selected. The name also chooses the art
// and the outline's name: "WeaponBtn" gets the weapon versions and any other name the accessory
// ones.
engine::Button* Tab(Transform* box, const std::string& name, float x, engine::Ref<GameObject>& selected) {
  auto* btn = MakeButton(name, box, kTabFace);
  // With centres at -230 and 230, two tabs of 440 leave a gap of 20 between them.
  Place(btn->gameObject(), {0.5f, 1}, {0.5f, 1}, {x, -160}, {440, 110});
  // The tab's picture names it in every language.
  Icon(Place(Node("TabArt", btn->transform()), {0.5f, 0.5f}, {0, 0}, {96, 96}), name == "WeaponBtn" ? "Weapon_1" : "Acc_1");
  // The outline reaches 6 units past the button on every side, and its clear face keeps the tab's
  // art visible. It is left active, so the screen has to hide the one that is not selected.
  auto* mark = Stretch(Node(name == "WeaponBtn" ? "WeaponSelectedObj" : "AccSelectedObj", btn->transform()), -6, -6, -6, -6);
  Panel(mark, colors::Clear, colors::Title, false);
  selected = mark;
  return btn;
}

GameObject* BuildEquipment(Transform* parent) {
  auto* dialog = DialogRoot<DialogEquipment>("DialogEquipment", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1020, kTallHeight}, kTallCentreY)->transform();
  dialog->TitleText = TitleLabel(box, "TitleText");
  dialog->WeaponBtn = Tab(box, "WeaponBtn", -230, dialog->WeaponSelectedObj);
  dialog->AccBtn = Tab(box, "AccBtn", 230, dialog->AccSelectedObj);
  // The size is exactly that of the cells: 5 * 180 + 4 * 12 = 948 wide and 5 * 212 + 4 * 10 = 1100
  // high. Change it together with kCell, the gaps or the cell count.
  auto* grid = Place(Node("Icons", box), {0.5f, 1}, {0.5f, 1}, {0, -300}, {948, 1100});
  constexpr Vector2 kCell{180, 212};
  for (int i = 0; i < kEquipmentCells; ++i) {
    // The remainder gives the column and the whole-number quotient the row. Cell 7 is in column 2
    // of row 1, so x = 2 * 192 = 384 and y = -222.
    const float x = static_cast<float>(i % kEquipmentColumns) * (kCell.x + 12);
    const float y = -static_cast<float>(i / kEquipmentColumns) * (kCell.y + 10);
    dialog->Icons.emplace_back(
        BuildEquipmentIcon(grid->transform(), "EquipmentIcon" + std::to_string(i), {0, 1}, {0, 1}, {x, y}, kCell));
  }
  CloseButton(dialog, box);
  return dialog->gameObject();
}

engine::Button* ActionButton(Transform* box, const std::string& name, float x, engine::Ref<engine::Text>& caption) {
  auto* btn = MakeButton(name, box, kAction);
  // Buttons 260 wide at -280, 0 and 280 stand 20 apart.
  Place(btn->gameObject(), {0.5f, 1}, {0.5f, 1}, {x, -1130}, {260, 170});
  // The caption is a label of its own, held to the upper part of the button: it ends 82 below the
  // top edge, which leaves the lower 88 units free for a cost chip.
  caption = FitLabel(Place(Node(name + "Text", btn->transform()), {0.5f, 1}, {0.5f, 1}, {0, -12}, {240, 70}), "", 44, 24,
                     colors::Text, true);
  return btn;
}

GameObject* BuildEquipmentInfo(Transform* parent) {
  auto* dialog = DialogRoot<DialogEquipmentInfo>("DialogEquipmentInfo", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {900, 1500}, 0)->transform();
  dialog->NameText = TitleLabel(box, "NameText");
  // The icon ends 440 below the top of the box, just above the first text block at 470.
  dialog->EquipmentIcon = BuildEquipmentIcon(box, "EquipmentIcon", {0, 1}, {0, 1}, {60, -170}, {230, 270});
  auto* stones = Place(Node("EnchantStone", box), {1, 1}, {1, 1}, {-60, -180}, {300, 90});
  Panel(stones, colors::Chip, colors::Chip, false);
  Icon(Place(Node("Icon", stones->transform()), {0, 0.5f}, {0, 0.5f}, {10, 0}, {70, 70}), "EnchantStone");
  // The left inset of 90 clears the stone picture, which ends at 80.
  dialog->EnchantStoneText = FitLabel(Stretch(Node("EnchantStoneText", stones->transform()), 90, 6, 12, 6), "", 42, 24,
                                      colors::Text, true);
  // Lays out one effect as a label and two descriptions, starting top units below the box's upper
  // edge. The rows begin at top, top + 66 and top + 148 and the last ends at top + 208, so the
  // block at 470 ends at 678, before the next one at 700.
  auto block = [&](float top, const std::string& prefix, engine::Ref<engine::Text>& label,
                   engine::Ref<engine::Text>& desc1, engine::Ref<engine::Text>& desc2) {
    label = LeftLabel(Place(Node(prefix + "LabelText", box), {0, 1}, {0, 1}, {60, -top}, {780, 64}), 44, 26,
                      colors::Title, true);
    desc1 = LeftLabel(Place(Node(prefix + "Desc1", box), {0, 1}, {0, 1}, {60, -(top + 66)}, {780, 80}), 36, 20,
                      colors::Text, false);
    desc2 = LeftLabel(Place(Node(prefix + "Desc2", box), {0, 1}, {0, 1}, {60, -(top + 148)}, {780, 60}), 40, 22,
                      {0.55f, 0.90f, 0.60f, 1}, true);
  };
  block(470, "Ee", dialog->EeLabelText, dialog->EeDesc1, dialog->EeDesc2);
  block(700, "Ce", dialog->CeLabelText, dialog->CeDesc1, dialog->CeDesc2);
  // Fits between the second block, which ends at 908, and the action buttons at 1130: it covers
  // 940 to 1090.
  dialog->FusionDescText = FitLabel(Place(Node("FusionDescText", box), {0.5f, 1}, {0.5f, 1}, {0, -940}, {780, 150}), "",
                                    34, 20, colors::SubText);
  dialog->EquipBtn = ActionButton(box, "EquipBtn", -280, dialog->EquipBtnText);
  dialog->FusionBtn = ActionButton(box, "FusionBtn", 0, dialog->FusionBtnText);
  dialog->EnchantBtn = ActionButton(box, "EnchantBtn", 280, dialog->EnchantBtnText);
  // The chip is a child of the enchant button, so that button must exist first. It reaches from 14
  // to 78 above the button's bottom edge, under the caption, and takes no raycasts, so a tap on
  // the cost still presses the button.
  auto* chip = Place(Node("CostChip", dialog->EnchantBtn->transform()), {0.5f, 0}, {0.5f, 0}, {0, 14}, {230, 64});
  Panel(chip, colors::Chip, colors::Chip, false);
  dialog->EnchantCostIconImg =
      Icon(Place(Node("EnchantCostIconImg", chip->transform()), {0, 0.5f}, {0, 0.5f}, {8, 0}, {52, 52}), "EnchantStone");
  dialog->EnchantCostText =
      FitLabel(Stretch(Node("EnchantCostText", chip->transform()), 64, 4, 8, 4), "", 38, 20, colors::Text, true);
  CloseButton(dialog, box);
  return dialog->gameObject();
}

EquipmentRewardIcon* BuildRewardCell(Transform* parent, int index, Vector2 position, Vector2 size) {
  // The centre pivot makes position the middle of the cell, measured from the parent's top left
  // corner, unlike the equipment icons, which are placed by their own corner.
  auto* go = Place(Node("EquipmentRewardIcon" + std::to_string(index), parent), {0, 1}, {0.5f, 0.5f}, position, size);
  auto* icon = go->AddComponent<EquipmentRewardIcon>();
  auto* tr = go->transform();
  // The shine behind the rare ones.
  auto glow = [&](const std::string& name, engine::Color c) {
    // The glow reaches 10 units past the cell. Both glows are made before the picture so that they
    // lie behind it, and both start hidden.
    auto* fx = Stretch(Node(name, tr), -10, -10, -10, -10);
    Panel(fx, {c.r, c.g, c.b, 0.55f}, c, false);
    fx->SetActive(false);
    return fx;
  };
  icon->Grade4Fx = glow("Grade4Fx", {0.75f, 0.35f, 0.95f, 1});
  icon->Grade5Fx = glow("Grade5Fx", {1.0f, 0.82f, 0.25f, 1});
  // The bottom inset of 36 keeps a strip for the level text, which is 34 high, so the two do not
  // overlap.
  auto* pic = Stretch(Node("Picture", tr), 0, 36, 0, 0);
  Picture(pic->transform(), icon->Bg, icon->Image, icon->Frame);
  icon->GradeText = FitLabel(Place(Node("GradeText", pic->transform()), {0.5f, 1}, {0.5f, 1}, {0, -2}, {size.x, 34}), "",
                             26, 14, colors::Title, true);
  icon->LvText = FitLabel(Place(Node("LvText", tr), {0.5f, 0}, {0.5f, 0}, {0, 0}, {size.x, 34}), "", 28, 14,
                          colors::Text, true);
  return icon;
}

GameObject* BuildGachaResult(Transform* parent) {
  auto* dialog = DialogRoot<DialogGachaEquipment>("DialogGachaEquipment", parent);
  auto* root = dialog->transform();
  // No back panel of its own: only the close button closes it.
  BackPanel(root)->interactable = false;
  auto* box = ContentPanel(root, {1020, 1500}, 0)->transform();
  // Seven columns need 7 * 126 + 6 * 14 = 966, the full width. Five rows need 5 * 176 + 4 * 30 =
  // 1000, which leaves 40 to spare before the grid ends at 1100, above the buttons at 1130.
  auto* grid = Place(Node("Icons", box), {0.5f, 1}, {0.5f, 1}, {0, -60}, {966, 1040});
  constexpr Vector2 kCell{126, 176};
  for (int i = 0; i < kResultCells; ++i) {
    // Half a cell is added because the cells are placed by their centres. Cell 8 is in column 1 of
    // row 1, so x = 63 + 140 = 203 and y = -88 - 206 = -294.
    const float x = kCell.x / 2 + static_cast<float>(i % kResultColumns) * (kCell.x + 14);
    const float y = -kCell.y / 2 - static_cast<float>(i / kResultColumns) * (kCell.y + 30);
    dialog->Icons.emplace_back(BuildRewardCell(grid->transform(), i, {x, y}, kCell));
  }
  // Makes one of the two draw buttons and hands its label back through caption; 400 wide at -220
  // and 220, they stand 40 apart.
  auto button = [&](const std::string& name, float x, engine::Ref<engine::Text>& caption) {
    auto* btn = MakeButton(name, box, colors::Neutral, name + "Text", 44);
    Place(btn->gameObject(), {0.5f, 1}, {0.5f, 1}, {x, -1130}, {400, 120});
    caption = ButtonLabel(btn);
    return btn;
  };
  dialog->Gacha15Btn = button("Gacha15Btn", -220, dialog->Gacha15BtnText);
  dialog->Gacha35Btn = button("Gacha35Btn", 220, dialog->Gacha35BtnText);
  CloseButton(dialog, box);
  return dialog->gameObject();
}

}  // namespace

// Runs as part of RegisterDialogLayouts and passes on only the builders, so no cell is created at
// this point.
void RegisterEquipmentLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogEquipment", BuildEquipment);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogEquipmentInfo", BuildEquipmentInfo);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogGachaEquipment", BuildGachaResult);
}
