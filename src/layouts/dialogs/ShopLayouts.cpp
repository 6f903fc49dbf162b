#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/equipment/EquipmentGachaBar.h"
#include "screens/settings/DialogSetting.h"
#include "screens/shop/DialogShop.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

constexpr engine::Color kPackFace{0.34f, 0.22f, 0.52f, 1};
constexpr engine::Color kGachaFace{0.22f, 0.40f, 0.58f, 1};
constexpr engine::Color kOn{0.22f, 0.66f, 0.38f, 1};

engine::Text* LeftLabel(GameObject* go, int size, int minSize, engine::Color color, bool bold) {
  auto* t = FitLabel(go, "", size, minSize, color, bold);
  t->alignment = engine::TextAnchor::MiddleLeft;
  return t;
}

// A pack: its picture and amount are the pack's art; the price label is the store's.
engine::Button* Pack(Transform* box, int index, const char* amount, engine::Ref<engine::Text>& costText) {
  const float x = index % 2 == 0 ? -232 : 232;
  const float y = -170 - static_cast<float>(index / 2) * 290;
  auto* btn = MakeButton("SoulStone" + std::to_string(index + 1) + "Btn", box, kPackFace);
  Place(btn->gameObject(), {0.5f, 1}, {0.5f, 1}, {x, y}, {440, 280});
  auto* tr = btn->transform();
  Icon(Place(Node("PackArt", tr), {0.5f, 1}, {0.5f, 1}, {0, -12}, {110 + 12.0f * index, 110}), "SoulStone");
  Label(Place(Node("AmountArt", tr), {0.5f, 1}, {0.5f, 1}, {0, -124}, {400, 70}), amount, 48, colors::Title,
        engine::TextAnchor::MiddleCenter, true);
  auto* chip = Place(Node("CostChip", tr), {0.5f, 0}, {0.5f, 0}, {0, 12}, {400, 62});
  Panel(chip, colors::Chip, colors::Chip, false);
  costText = FitLabel(Stretch(Node("SoulStone" + std::to_string(index + 1) + "CostText", chip->transform()), 10, 4, 10, 4),
                      "-", 38, 22, colors::Text, true);
  return btn;
}

engine::Button* DrawButton(Transform* row, const std::string& name, float x, const char* caption, const char* price,
                           engine::Ref<engine::Text>& captionText) {
  auto* btn = MakeButton(name, row, kGachaFace);
  Place(btn->gameObject(), {1, 0}, {1, 0}, {x, 20}, {250, 150});
  auto* tr = btn->transform();
  captionText = FitLabel(Place(Node(name + "Text", tr), {0.5f, 1}, {0.5f, 1}, {0, -10}, {230, 64}), caption, 46, 26,
                         colors::Text, true);
  auto* chip = Place(Node("CostChip", tr), {0.5f, 0}, {0.5f, 0}, {0, 12}, {220, 62});
  Panel(chip, colors::Chip, colors::Chip, false);
  Icon(Place(Node("CostIcon", chip->transform()), {0, 0.5f}, {0, 0.5f}, {8, 0}, {52, 52}), "SoulStone");
  FitLabel(Stretch(Node("Cost", chip->transform()), 64, 4, 8, 4), price, 38, 22, colors::Text, true);
  return btn;
}

template <typename T>
T* GachaRow(Transform* box, const std::string& name, float y) {
  auto* go = Place(Node(name, box), {0.5f, 1}, {0.5f, 1}, {0, y}, {960, 300});
  Panel(go, colors::Bar, {0.32f, 0.30f, 0.40f, 1}, false);
  auto* row = go->AddComponent<T>();
  auto* tr = go->transform();
  row->TitleText = LeftLabel(Place(Node("TitleText", tr), {0, 1}, {0, 1}, {28, -16}, {520, 70}), 48, 28, colors::Title, true);
  auto* info = MakeButton("InfoBtn", tr, colors::Neutral, "InfoMark", 44);
  Place(info->gameObject(), {1, 1}, {1, 1}, {-20, -14}, {76, 76});
  ButtonLabel(info)->text = "i";
  row->InfoBtn = info;
  auto* lvLabel = Place(Node("LvLabel", tr), {0, 1}, {0, 1}, {28, -96}, {90, 64});
  Label(lvLabel, "Lv", 40, colors::SubText, engine::TextAnchor::MiddleLeft, true);
  row->LvText = LeftLabel(Place(Node("LvText", tr), {0, 1}, {0, 1}, {100, -100}, {100, 56}), 44, 28, colors::Text, true);
  auto* gauge = Place(Node("ExpGauge", tr), {0, 0}, {0, 0}, {28, 34}, {380, 56});
  Panel(gauge, colors::Chip, colors::Chip, false);
  auto* fill = Stretch(Node("ExpFill", gauge->transform()), 6, 6, 6, 6);
  row->ExpFill = Fill(fill, {0.30f, 0.72f, 0.95f, 1});
  row->ExpFill->type = engine::Image::Type::Filled;
  row->ExpFill->fillMethod = engine::Image::FillMethod::Horizontal;
  row->ExpText = FitLabel(Stretch(Node("ExpText", gauge->transform())), "", 36, 22, colors::Text, true);
  row->Gacha35Btn = DrawButton(tr, "Gacha35Btn", -20, "x35", "1000", row->Gacha35BtnText);
  row->Gacha15Btn = DrawButton(tr, "Gacha15Btn", -290, "x15", "500", row->Gacha15BtnText);
  return row;
}

GameObject* BuildShop(Transform* parent) {
  auto* dialog = DialogRoot<DialogShop>("DialogShop", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1020, kTallHeight}, kTallCentreY)->transform();
  dialog->TitleText = TitleLabel(box, "TitleText");
  dialog->SoulStone1Btn = Pack(box, 0, "1,500", dialog->SoulStone1CostText);
  dialog->SoulStone2Btn = Pack(box, 1, "4,200", dialog->SoulStone2CostText);
  dialog->SoulStone3Btn = Pack(box, 2, "9,000", dialog->SoulStone3CostText);
  dialog->SoulStone4Btn = Pack(box, 3, "22,000", dialog->SoulStone4CostText);
  dialog->WeaponGachaBar = GachaRow<WeaponGachaBar>(box, "WeaponGachaBar", -770);
  dialog->AccGachaBar = GachaRow<AccGachaBar>(box, "AccGachaBar", -1090);
  CloseButton(dialog, box);
  return dialog->gameObject();
}

// A switch: a dark track with a green knob while on.
engine::Toggle* Switch(Transform* box, const std::string& name, float y) {
  auto* go = Place(Node(name, box), {1, 1}, {1, 1}, {-60, y}, {190, 96});
  auto* track = Panel(go, colors::Chip, colors::PanelEdge, true);
  auto* toggle = go->AddComponent<engine::Toggle>();
  toggle->targetGraphic = track;
  auto* knob = Place(Node("Checkmark", go->transform()), {1, 0.5f}, {1, 0.5f}, {-8, 0}, {100, 80});
  toggle->graphic = Panel(knob, kOn, {0.12f, 0.36f, 0.20f, 1}, false);
  return toggle;
}

GameObject* BuildSetting(Transform* parent) {
  auto* dialog = DialogRoot<DialogSetting>("DialogSetting", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {900, 1000}, 0)->transform();
  dialog->Title = TitleLabel(box, "Title");
  auto row = [&](const std::string& labelName, float y) {
    return LeftLabel(Place(Node(labelName, box), {0, 1}, {0, 1}, {60, y}, {560, 96}), metrics::BodySize + 4, 28,
                     colors::Text, true);
  };
  dialog->BgmText = row("BgmText", -190);
  dialog->BgmToggle = Switch(box, "BgmToggle", -190);
  dialog->SfxText = row("SfxText", -320);
  dialog->SfxToggle = Switch(box, "SfxToggle", -320);
  dialog->DmgText = row("DmgText", -450);
  dialog->DmgTextToggle = Switch(box, "DmgTextToggle", -450);
  Fill(Place(Node("Divider", box), {0.5f, 1}, {0.5f, 1}, {0, -590}, {780, 4}), colors::PanelEdge);
  auto* desc = Place(Node("VelmorinDesc", box), {0.5f, 1}, {0.5f, 1}, {0, -620}, {780, 70});
  dialog->VelmorinDesc = FitLabel(desc, "", metrics::BodySize, 26, colors::SubText);
  auto* credit = MakeButton("VelmorinBtn", box, colors::Chip);
  Place(credit->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -710}, {780, 110});
  dialog->VelmorinBtn = credit;
  dialog->VelmorinBtnText = FitLabel(Stretch(Node("VelmorinBtnText", credit->transform()), 20, 10, 20, 10), "", 38, 18,
                                     {0.55f, 0.78f, 1.0f, 1});
  CloseButton(dialog, box);
  return dialog->gameObject();
}

}  // namespace

void RegisterShopLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogShop", BuildShop);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogSetting", BuildSetting);
}
