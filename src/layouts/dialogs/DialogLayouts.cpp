/*
 * Holds the builders of four general dialogs and the registration that covers every dialog family.
 * A builder makes the dialog's root under the given parent, adds the back panel first so that the
 * content lies over it, stores the parts in the dialog's fields and returns the root object. Texts
 * that depend on the language stay empty for the screen to fill. RegisterDialogLayouts ties these
 * builders to their resource paths, calls the other families and installs the shell's dialogs
 * last.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/dialog/DialogBossWarning.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "screens/dialog/DialogReceiveReward.h"
#include "screens/dialog/DialogsForShell.h"
#include "screens/reward/RewardIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

GameObject* BuildCautionBar(Transform* parent) {
  auto* dialog = DialogRoot<DialogCautionBar>("DialogCautionBar", parent);
  auto* root = dialog->transform();
  // Clear: the battle stays in view while a tap anywhere dismisses the caution.
  dialog->BackPanelBtn = BackPanel(root, colors::Clear);
  // Above the centred dialogs, so a caution never hides the dialog it is about.
  auto* bg = Place(Node("Bg", root), {0.5f, 0.76f}, {0, 0}, {980, 190});
  // The panel takes no raycasts, so a tap on the bar itself also reaches the back panel and
  // dismisses it.
  dialog->Bg = Panel(bg, {0.16f, 0.07f, 0.07f, 0.92f}, colors::Warning, false);
  // The insets leave 884 by 142 of the 980 by 190 bar for the text, which shrinks to fit.
  auto* text = Stretch(Node("CautionText", bg->transform()), 48, 24, 48, 24);
  dialog->CautionText = FitLabel(text, "", metrics::BodySize, metrics::SmallSize - 6, colors::Text, true);
  return dialog->gameObject();
}

GameObject* BuildConfirmAndCancel(Transform* parent) {
  auto* dialog = DialogRoot<DialogConfirmAndCancel>("DialogConfirmAndCancel", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {880, 680})->transform();
  dialog->Title = TitleLabel(panel, "Title");
  Divider(panel, 170);
  auto* desc = Place(Node("Desc", panel), kCentre, {0, 10}, {760, 240});
  dialog->Desc = Label(desc, "", metrics::BodySize, colors::Text);
  // Cancelling fills the same CloseBtn fields that a plain close button would, so only the confirm
  // button needs fields of its own. The pair spans -380 to 380 in a panel 880 wide, which leaves
  // 60 at either side.
  auto* cancel = BottomButton(panel, "CloseBtn", "CloseBtnText", colors::Cancel, -200);
  dialog->CloseBtn = cancel;
  dialog->CloseBtnText = ButtonLabel(cancel);
  auto* confirm = BottomButton(panel, "ConfirmBtn", "ConfirmBtnText", colors::Confirm, 200);
  dialog->ConfirmBtn = confirm;
  dialog->ConfirmBtnText = ButtonLabel(confirm);
  return dialog->gameObject();
}

GameObject* BuildBossWarning(Transform* parent) {
  auto* dialog = DialogRoot<DialogBossWarning>("DialogBossWarning", parent);
  auto* root = dialog->transform();
  // The group sits on the root, so one alpha value covers the back panel, the banner and its art
  // together.
  dialog->_CanvasGroup = dialog->gameObject()->AddComponent<engine::CanvasGroup>();
  dialog->BackPanelBtn = BackPanel(root, colors::Clear);
  auto* banner = Place(Node("BossWarningObj", root), {0.5f, 0.64f}, {0, 0}, {1080, 340});
  Fill(banner, {0.30f, 0.02f, 0.02f, 0.82f});
  dialog->BossWarningObj = banner;
  for (float edge : {1.0f, 0.0f}) {
    // The edge serves as both anchor and pivot, so each stripe lies inside the banner: 1 puts it
    // against the top edge and 0 against the bottom one.
    auto* stripe = Place(Node("Stripe", banner->transform()), {0.5f, edge}, {0.5f, edge}, {0, 0}, {1080, 18});
    Fill(stripe, colors::Warning);
  }
  // Banner art: the word is part of the picture, the same in every language.
  auto* word = Place(Node("WarningArt", banner->transform()), kCentre, {0, 30}, {1000, 180});
  Label(word, "WARNING", 132, {1.0f, 0.88f, 0.80f, 1}, engine::TextAnchor::MiddleCenter, true);
  // Measured from the banner's centre, the word above covers 120 down to -60 and this line -60
  // down to -130, so they meet without overlapping and stay clear of the stripes, which begin at
  // 152 either way.
  auto* sub = Place(Node("BossArt", banner->transform()), kCentre, {0, -95}, {1000, 70});
  Label(sub, "- BOSS -", 52, colors::Title, engine::TextAnchor::MiddleCenter, true);
  return dialog->gameObject();
}

GameObject* BuildReceiveReward(Transform* parent) {
  auto* dialog = DialogRoot<DialogReceiveReward>("DialogReceiveReward", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  // Taps on the content pass to the back panel: the pop-up closes wherever the player taps.
  auto* panel = ContentPanel(root, {780, 940}, kContentCentreY, false)->transform();
  dialog->Title = TitleLabel(panel, "Title");
  Divider(panel, 170);
  // The icon covers y -80 to 220 from the panel's centre, and its amount hangs below it from -92
  // to -176. That ends 294 above the panel's bottom edge, so the close text has to stay under that
  // height.
  dialog->RewardIcon = BuildRewardIcon(panel, {0, 70});
  auto* closeText = Place(Node("CloseText", panel), kBottom, {0, 232}, {700, 60});
  dialog->CloseText = Label(closeText, "", metrics::SmallSize, colors::SubText);
  auto* close = BottomButton(panel, "CloseBtn", "CloseBtnText", colors::Neutral, 0);
  dialog->CloseBtn = close;
  dialog->CloseBtnText = ButtonLabel(close);
  return dialog->gameObject();
}

}  // namespace

void RegisterDialogLayouts() {
  // Each path gets the builder function itself, not a finished dialog, so registering creates no
  // objects here.
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogCautionBar", BuildCautionBar);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogConfirmAndCancel", BuildConfirmAndCancel);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogBossWarning", BuildBossWarning);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogReceiveReward", BuildReceiveReward);
  RegisterRelicLayouts();
  RegisterShopLayouts();
  RegisterPowerUpLayouts();
  RegisterHeroLayouts();
  RegisterEquipmentLayouts();
  RegisterRewardLayouts();
  RegisterQuestLayouts();
  RegisterDungeonDialogLayouts();
  // The shell opens these dialogs from any scene.
  ShellDialogs::Install(&DialogsForShell::Instance());
}
