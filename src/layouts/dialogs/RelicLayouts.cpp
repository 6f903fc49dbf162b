#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/relic/DialogCastle.h"
#include "screens/relic/DialogRelic.h"
#include "screens/relic/RelicBar.h"
#include "screens/relic/RelicIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

constexpr Vector2 kRowSize{960, 260};
constexpr float kTextLeft = 236;
constexpr float kTextWidth = 430;

engine::Text* RowLabel(Transform* row, const std::string& name, float top, float height, int size, int minSize,
                       engine::Color color, bool bold) {
  auto* go = Place(Node(name, row), {0, 1}, {0, 1}, {kTextLeft, -top}, {kTextWidth, height});
  auto* text = FitLabel(go, "", size, minSize, color, bold);
  text->alignment = engine::TextAnchor::MiddleLeft;
  return text;
}

::RelicIcon* BuildIcon(Transform* row) {
  auto* go = Place(Node("RelicIcon", row), {0, 0.5f}, {0, 0.5f}, {22, 0}, {196, 196});
  auto* icon = go->AddComponent<::RelicIcon>();
  Panel(Stretch(Node("Bg", go->transform())), colors::Chip, colors::PanelEdge, false);
  icon->IconImg = Picture(Stretch(Node("IconImg", go->transform()), 18, 30, 18, 14));
  auto* lv = Place(Node("LvText", go->transform()), {0.5f, 0}, {0.5f, 0}, {0, 2}, {190, 44});
  icon->LvText = FitLabel(lv, "", 34, 20, colors::Text, true);
  auto* lockObj = Stretch(Node("LockObj", go->transform()));
  Fill(lockObj, {0, 0, 0, 0.45f});
  Icon(Place(Node("Lock", lockObj->transform()), {0.5f, 0.5f}, {0, 0}, {96, 96}), "Lock");
  icon->LockObj = lockObj;
  return icon;
}

GameObject* BuildRelicBar(Transform* parent) {
  auto* go = Node("RelicBar", parent);
  go->rectTransform()->set_sizeDelta(kRowSize);
  Panel(go, colors::Bar, {0.32f, 0.30f, 0.40f, 1}, false);
  auto* bar = go->AddComponent<RelicBar>();
  auto* tr = go->transform();
  bar->RelicIcon = BuildIcon(tr);
  bar->Name = RowLabel(tr, "Name", 16, 64, 46, 26, colors::Title, true);
  bar->Desc = RowLabel(tr, "Desc", 84, 100, 32, 18, colors::Text, false);
  bar->Desc2 = RowLabel(tr, "Desc2", 190, 54, 34, 20, {0.55f, 0.90f, 0.60f, 1}, true);

  auto* btn = MakeButton("LvUpBtn", tr, {0.50f, 0.32f, 0.68f, 1});
  Place(btn->gameObject(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {260, 200});
  bar->LvUpBtn = btn;
  bar->LvUpBtnImg = btn->gameObject()->GetComponent<engine::Image>();
  auto* btr = btn->transform();
  auto* caption = Place(Node("LvUpBtnText", btr), {0.5f, 1}, {0.5f, 1}, {0, -14}, {236, 76});
  bar->LvUpBtnText = FitLabel(caption, "", 44, 24, colors::Text, true);
  auto* chip = Place(Node("CostChip", btr), {0.5f, 0}, {0.5f, 0}, {0, 16}, {236, 84});
  Panel(chip, colors::Chip, colors::Chip, false);
  bar->CostIcon = Icon(Place(Node("CostIcon", chip->transform()), {0, 0.5f}, {0, 0.5f}, {8, 0}, {64, 64}), "Gold");
  auto* cost = Stretch(Node("Cost", chip->transform()), 76, 4, 8, 4);
  bar->Cost = FitLabel(cost, "", 40, 22, colors::Text, true);
  return go;
}

template <typename T>
GameObject* BuildList(Transform* parent, const std::string& className) {
  auto* dialog = DialogRoot<T>(className, parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1020, kTallHeight}, kTallCentreY)->transform();
  dialog->TitleText = TitleLabel(box, "TitleText");
  dialog->ListTrf = ScrollList(box, 170, 190);
  CloseButton(dialog, box);
  return dialog->gameObject();
}

}  // namespace

void RegisterRelicLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Bars/RelicBar", BuildRelicBar);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogRelic",
                                    [](Transform* p) { return BuildList<DialogRelic>(p, "DialogRelic"); });
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogCastle",
                                    [](Transform* p) { return BuildList<DialogCastle>(p, "DialogCastle"); });
}
