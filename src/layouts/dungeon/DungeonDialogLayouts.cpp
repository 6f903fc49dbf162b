// The layouts of the dungeon dialogs: the floor list with its rows, a floor's information and
// the victory dialog.
#include <string>

#include "data/localisation/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/dungeon/DialogDungeon.h"
#include "screens/dungeon/DialogDungeonInfo.h"
#include "screens/dungeon/DialogDungeonWin.h"
#include "screens/dungeon/DungeonBar.h"
#include "screens/reward/RewardIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

constexpr Vector2 kRowSize{960, 220};

// A label box on a panel, its top edge fromTop below the panel's top.
engine::Text* Line(Transform* panel, const std::string& name, float fromTop, Vector2 size, int fontSize,
                   engine::Color color, bool bold = false) {
  auto* go = Place(Node(name, panel), kTop, {0, -fromTop - size.y / 2}, size);
  return FitLabel(go, "", fontSize, metrics::ShrinkLimit(fontSize), color, bold);
}

engine::Text* RowLabel(Transform* row, const std::string& name, float top, float height, int size,
                       engine::Color color, bool bold) {
  auto* go = Place(Node(name, row), {0, 1}, {0, 1}, {230, -top}, {440, height});
  auto* text = FitLabel(go, "", size, metrics::ShrinkLimit(size), color, bold);
  text->alignment = engine::TextAnchor::MiddleLeft;
  return text;
}

GameObject* BuildDungeonBar(Transform* parent) {
  auto* go = Node("DungeonBar", parent);
  go->rectTransform()->set_sizeDelta(kRowSize);
  Panel(go, colors::Bar, {0.32f, 0.30f, 0.40f, 1}, false);
  auto* bar = go->AddComponent<DungeonBar>();
  auto* tr = go->transform();
  auto* portrait = Place(Node("EnemyBg", tr), {0, 0.5f}, {0, 0.5f}, {20, 0}, {184, 184});
  Panel(portrait, colors::Chip, colors::PanelEdge, false);
  bar->EnemyImg = Picture(Stretch(Node("EnemyImg", portrait->transform()), 12, 12, 12, 12));
  bar->FloorText = RowLabel(tr, "FloorText", 28, 70, metrics::BodySize, colors::Title, true);
  bar->NameText = RowLabel(tr, "NameText", 112, 70, metrics::SmallSize, colors::Text, false);
  auto* btn = MakeButton("DispatchBtn", tr, colors::Confirm, "DispatchBtnText");
  Place(btn->gameObject(), {1, 0.5f}, {1, 0.5f}, {-24, 0}, {250, 130});
  bar->DispatchBtn = btn;
  bar->DispatchBtnText = ButtonLabel(btn);
  return go;
}

GameObject* BuildDungeon(Transform* parent) {
  auto* dialog = DialogRoot<DialogDungeon>("DialogDungeon", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1020, kTallHeight}, kTallCentreY)->transform();
  dialog->TitleText = TitleLabel(box, "TitleText");
  dialog->DescText = Line(box, "DescText", 160, {900, 110}, metrics::SmallSize, colors::SubText);
  auto* tickets = Place(Node("Tickets", box), kTop, {0, -330}, {620, 84});
  Panel(tickets, colors::Chip, colors::PanelEdge, false);
  dialog->DungeonTicketText =
      FitLabel(Stretch(Node("DungeonTicketText", tickets->transform()), 16, 4, 16, 4), "", metrics::BodySize, 26,
               colors::Text, true);
  dialog->DungeonBarTrf = ScrollList(box, 400, 190);
  CloseButton(dialog, box);
  return dialog->gameObject();
}

GameObject* BuildDungeonInfo(Transform* parent) {
  auto* dialog = DialogRoot<DialogDungeonInfo>("DialogDungeonInfo", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {920, 1400})->transform();
  dialog->NameText = TitleLabel(panel, "NameText");
  Divider(panel, 170);
  auto* portrait = Place(Node("EnemyBg", panel), kTop, {0, -200}, {400, 400});
  Panel(portrait, colors::Chip, colors::PanelEdge, false);
  dialog->EnemyImg = Picture(Stretch(Node("EnemyImg", portrait->transform()), 20, 20, 20, 20));
  for (int i = 0; i < 2; ++i) {
    auto* icon = BuildRewardIcon(panel, {i == 0 ? -160.0f : 160.0f, -60}, 240);
    icon->gameObject()->set_name("RewardIcon" + std::to_string(i + 1));
    dialog->RewardIcons.emplace_back(icon);
  }
  dialog->DescText = Line(panel, "DescText", 930, {820, 160}, metrics::SmallSize, colors::SubText);
  auto* enter = BottomButton(panel, "EnterBtn", "EnterBtnText", colors::Confirm, 0);
  dialog->EnterBtn = enter;
  dialog->EnterBtnText = ButtonLabel(enter);
  dialog->EnterBtnText->text = LanguageManager::Ins()->SetString("Enter");
  auto* close = MakeButton("CloseBtn", panel, colors::Cancel, "CloseBtnText", metrics::SmallSize);
  Place(close->gameObject(), {1, 1}, {-30, -30}, {170, 84});
  dialog->CloseBtn = close;
  dialog->CloseBtnText = ButtonLabel(close);
  return dialog->gameObject();
}

GameObject* BuildDungeonWin(Transform* parent) {
  auto* dialog = DialogRoot<DialogDungeonWin>("DialogDungeonWin", parent);
  auto* root = dialog->transform();
  // Dim and catching taps, but never closing: the dialog leaves by its button or by itself.
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {900, 1180})->transform();
  dialog->TitleText = TitleLabel(panel, "TitleText");
  Divider(panel, 170);
  dialog->DescText = Line(panel, "DescText", 200, {800, 170}, metrics::BodySize, colors::Text, true);
  for (int i = 0; i < 2; ++i) {
    auto* icon = BuildRewardIcon(panel, {i == 0 ? -160.0f : 160.0f, 10}, 260);
    icon->gameObject()->set_name("RewardIcon" + std::to_string(i + 1));
    dialog->RewardIcons.emplace_back(icon);
  }
  dialog->ReturnDescText = Line(panel, "ReturnDescText", 860, {800, 70}, metrics::SmallSize, colors::SubText);
  auto* back = BottomButton(panel, "ReturnBtn", "ReturnBtnText", colors::Confirm, 0);
  dialog->ReturnBtn = back;
  dialog->ReturnBtnText = ButtonLabel(back);
  return dialog->gameObject();
}

}  // namespace

void RegisterDungeonDialogLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Bars/DungeonBar", BuildDungeonBar);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogDungeon", BuildDungeon);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogDungeonInfo", BuildDungeonInfo);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogDungeonWin", BuildDungeonWin);
}
