/*
 * Builds the power-up dialog in code: a box with title, description and help button, three
 * purchase bars and a refresh button with its price. BuildSlotPowerUp creates the frame and calls
 * BuildBar once per bar; both store the created parts in the fields of their component, which is
 * how the dialog's logic reaches them. Most texts start empty and the bars' pictures get no sprite
 * here. RegisterPowerUpLayouts has to run before the dialog is instantiated by its path.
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
#include "screens/powerup/DialogSlotPowerUp.h"
#include "screens/powerup/PowerUpBar.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

constexpr int kBars = 3;
constexpr float kBoxHeight = 1560;
constexpr Vector2 kBarSize{940, 270};
constexpr engine::Color kBuyFace{0.22f, 0.56f, 0.36f, 1};
constexpr engine::Color kRefreshFace{0.34f, 0.22f, 0.52f, 1};

// Goes through FitLabel to keep the caller's own minSize, then replaces the centred alignment
// FitLabel sets.
engine::Text* LeftLabel(GameObject* go, int size, int minSize, engine::Color color, bool bold) {
  auto* t = FitLabel(go, "", size, minSize, color, bold);
  t->alignment = engine::TextAnchor::MiddleLeft;
  return t;
}

PowerUpBar* BuildBar(Transform* box, int index) {
  // Bars follow each other every 270 + 26 = 296 units, so their tops lie at -300, -596 and -892.
  // The last ends at 1162, 48 above the refresh button in the 1560 high box; a fourth would not
  // fit.
  auto* go = Place(Node("PowerUpBar" + std::to_string(index + 1), box), {0.5f, 1}, {0.5f, 1},
                   {0, -300 - static_cast<float>(index) * (kBarSize.y + 26)}, kBarSize);
  Panel(go, colors::Bar, {0.32f, 0.30f, 0.40f, 1}, false);
  auto* bar = go->AddComponent<PowerUpBar>();
  auto* tr = go->transform();
  auto* iconBg = Place(Node("IconBg", tr), {0, 0.5f}, {0, 0.5f}, {22, 0}, {200, 200});
  Panel(iconBg, colors::Chip, colors::PanelEdge, false);
  bar->IconImg = Picture(Stretch(Node("IconImg", iconBg->transform()), 20, 20, 20, 20));
  // The text column starts 22 after the icon's end at 222 and stops at 664, short of the button,
  // whose left edge is at 940 - 20 - 240 = 680.
  bar->Name = LeftLabel(Place(Node("Name", tr), {0, 1}, {0, 1}, {244, -18}, {420, 70}), 46, 26, colors::Title, true);
  bar->Desc = LeftLabel(Place(Node("Desc", tr), {0, 1}, {0, 1}, {244, -96}, {420, 156}), 34, 20, colors::Text, false);

  auto* btn = MakeButton("PurchaseBtn", tr, kBuyFace);
  Place(btn->gameObject(), {1, 0.5f}, {1, 0.5f}, {-20, 0}, {240, 210});
  bar->PurchaseBtn = btn;
  auto* btnTr = btn->transform();
  bar->PurchaseBtnText =
      FitLabel(Place(Node("PurchaseBtnText", btnTr), {0.5f, 1}, {0.5f, 1}, {0, -14}, {220, 80}), "", 44, 24,
               colors::Text, true);
  // Holds the price below the caption: the caption ends 94 down the 210 high button, and the chip
  // starts at 126.
  auto* chip = Place(Node("CostChip", btnTr), {0.5f, 0}, {0.5f, 0}, {0, 14}, {216, 70});
  Panel(chip, colors::Chip, colors::Chip, false);
  bar->CostIcon = Picture(Place(Node("CostIcon", chip->transform()), {0, 0.5f}, {0, 0.5f}, {6, 0}, {58, 58}));
  // The left inset of 68 keeps the amount clear of the icon, which ends at 6 + 58 = 64.
  bar->CostText = FitLabel(Stretch(Node("CostText", chip->transform()), 68, 4, 8, 4), "", 38, 20, colors::Text, true);
  return bar;
}

GameObject* BuildSlotPowerUp(Transform* parent) {
  auto* dialog = DialogRoot<DialogSlotPowerUp>("DialogSlotPowerUp", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root);
  auto* box = ContentPanel(root, {1000, kBoxHeight}, kTallCentreY)->transform();
  dialog->Title = TitleLabel(box, "Title", 700);
  dialog->Desc = FitLabel(Place(Node("Desc", box), {0.5f, 1}, {0.5f, 1}, {0, -160}, {900, 110}), "",
                          metrics::BodySize - 4, 24, colors::SubText);

  auto* help = MakeButton("HelpBtn", box, colors::Neutral, "HelpBtnText", 48);
  Place(help->gameObject(), {1, 1}, {1, 1}, {-36, -44}, {96, 96});
  // Relies on the non-empty label name passed above; without a label child ButtonLabel would find
  // no text to write to.
  ButtonLabel(help)->text = "?";
  dialog->HelpBtn = help;

  // Bars keeps the order from top to bottom.
  for (int i = 0; i < kBars; ++i) dialog->Bars.emplace_back(BuildBar(box, i));

  auto* refresh = MakeButton("RefreshBtn", box, kRefreshFace);
  Place(refresh->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 200}, {420, 150});
  dialog->RefreshBtn = refresh;
  auto* rTr = refresh->transform();
  dialog->RefreshBtnText = FitLabel(Place(Node("RefreshBtnText", rTr), {0.5f, 1}, {0.5f, 1}, {0, -8}, {390, 66}), "",
                                    44, 24, colors::Text, true);
  auto* chip = Place(Node("CostChip", rTr), {0.5f, 0}, {0.5f, 0}, {0, 10}, {220, 62});
  Panel(chip, colors::Chip, colors::Chip, false);
  // The refresh price has a fixed currency picture, so the dialog keeps no reference to it, unlike
  // the bars' CostIcon.
  Icon(Place(Node("CostIcon", chip->transform()), {0, 0.5f}, {0, 0.5f}, {8, 0}, {52, 52}), "SoulStone");
  dialog->RefreshCostText =
      FitLabel(Stretch(Node("RefreshCostText", chip->transform()), 64, 4, 8, 4), "", 38, 22, colors::Text, true);

  CloseButton(dialog, box);

  // The help bubble lies over the bars below the help button; the help button toggles it.
  auto* bubble = Place(Node("HelpBubble", box), {1, 1}, {1, 1}, {-30, -150}, {760, 330});
  // It lies over the first bar: taps pass through to the bar below.
  Panel(bubble, {0.05f, 0.06f, 0.10f, 0.97f}, colors::PanelEdge, false);
  dialog->HelpBubble = bubble;
  auto* helpText = Stretch(Node("HelpText", box), 0, 0, 0, 0);
  // A sibling of the bubble, not its child: hiding the bubble object does not hide the text, so
  // both have to be switched. The offsets give it a margin of 30 at the sides and 20 above and
  // below inside the bubble.
  Place(helpText, {1, 1}, {1, 1}, {-60, -170}, {700, 290});
  dialog->HelpText = Label(helpText, "", 34, colors::Text, engine::TextAnchor::MiddleLeft);
  return dialog->gameObject();
}

}  // namespace

void RegisterPowerUpLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogSlotPowerUp", BuildSlotPowerUp);
}
