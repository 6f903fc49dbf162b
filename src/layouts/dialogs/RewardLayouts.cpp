// The layouts of the reward dialogs: crate and quest reward, offline reward, attendance track
// and ascension offer.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/reward/DialogAdReward.h"
#include "screens/reward/DialogAscension.h"
#include "screens/reward/DialogAttendance.h"
#include "screens/reward/DialogOfflineReward.h"
#include "screens/reward/RewardIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

// A label box on the panel, its top edge fromTop below the panel's top.
engine::Text* Line(Transform* panel, const std::string& name, float fromTop, Vector2 size, int fontSize, engine::Color color,
                   bool bold = false) {
  auto* go = Place(Node(name, panel), kTop, {0, -fromTop - size.y / 2}, size);
  return FitLabel(go, "", fontSize, fontSize * 2 / 3, color, bold);
}

GameObject* BuildAdReward(Transform* parent) {
  auto* dialog = DialogRoot<DialogAdReward>("DialogAdReward", parent);
  auto* root = dialog->transform();
  // Dim and catching taps, but never closing: the dialog is left only by paying.
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {880, 900})->transform();
  dialog->Title = TitleLabel(panel, "Title");
  Divider(panel, 170);
  dialog->RewardIcon = BuildRewardIcon(panel, {0, 150}, 280);
  dialog->RewardDesc = Line(panel, "RewardDesc", 500, {780, 110}, metrics::BodySize, colors::Text, true);
  auto* get = BottomButton(panel, "GetBtn", "GetBtnText", colors::Neutral, -205);
  dialog->GetBtn = get;
  dialog->GetBtnText = ButtonLabel(get);
  auto* ad = BottomButton(panel, "AdBtn", "AdBtnText", colors::Confirm, 205);
  dialog->AdBtn = ad;
  dialog->AdBtnText = ButtonLabel(ad);
  return dialog->gameObject();
}

GameObject* BuildOfflineReward(Transform* parent) {
  auto* dialog = DialogRoot<DialogOfflineReward>("DialogOfflineReward", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {900, 1080})->transform();
  dialog->TitleText = TitleLabel(panel, "TitleText");
  Divider(panel, 170);
  dialog->OfflineTimeText = Line(panel, "OfflineTimeText", 200, {800, 80}, metrics::BodySize, colors::Text, true);
  dialog->OfflineRewardDesc = Line(panel, "OfflineRewardDesc", 290, {800, 70}, metrics::SmallSize, colors::SubText);
  dialog->RewardIcon = BuildRewardIcon(panel, {0, 25}, 260);
  dialog->RewardDesc = Line(panel, "RewardDesc", 690, {820, 110}, metrics::BodySize, colors::Title, true);
  auto* get = BottomButton(panel, "GetBtn", "GetBtnText", colors::Neutral, -210);
  dialog->GetBtn = get;
  dialog->GetBtnText = ButtonLabel(get);
  auto* ad = BottomButton(panel, "AdGetBtn", "AdGetBtnText", colors::Confirm, 210);
  dialog->AdGetBtn = ad;
  dialog->AdGetBtnText = ButtonLabel(ad);
  return dialog->gameObject();
}

GameObject* BuildAttendance(Transform* parent) {
  auto* dialog = DialogRoot<DialogAttendance>("DialogAttendance", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {1020, 1640})->transform();
  dialog->TitleText = TitleLabel(panel, "TitleText");
  Divider(panel, 170);
  dialog->DescText = Line(panel, "DescText", 190, {900, 120}, metrics::SmallSize, colors::SubText);

  // The level badge and the check-in bar.
  auto* lvBg = Place(Node("LvBadge", panel), kTop, {-380, -390}, {120, 120});
  Panel(lvBg, colors::Neutral, colors::PanelEdge, false);
  dialog->LvText = FitLabel(Stretch(Node("LvText", lvBg->transform()), 8, 8, 8, 8), "", 56, 30, colors::Title, true);
  auto* bar = Place(Node("ExpBar", panel), kTop, {70, -390}, {700, 56});
  Panel(bar, colors::Chip, colors::PanelEdge, false);
  auto* fill = Stretch(Node("ExpFill", bar->transform()), 8, 8, 8, 8);
  auto* fillImg = Fill(fill, colors::Confirm);
  fillImg->type = engine::Image::Type::Filled;
  fillImg->fillMethod = engine::Image::FillMethod::Horizontal;
  fillImg->fillAmount = 0;
  dialog->ExpFill = fillImg;
  dialog->ExpText = FitLabel(Stretch(Node("ExpText", bar->transform())), "", metrics::SmallSize, 24, colors::Text, true);

  // Fifteen days in three rows of five.
  auto* track = Place(Node("Track", panel), kTop, {0, -500}, {960, 780});
  track->transform();
  for (int i = 0; i < DialogAttendance::kDaysPerLevel; ++i) {
    const float x = -368 + static_cast<float>(i % 5) * 184;
    const float y = 260 - static_cast<float>(i / 5) * 260;
    auto* icon = BuildRewardIcon(track->transform(), {x, y}, 150);
    icon->gameObject()->set_name("RewardIcon" + std::to_string(i + 1));
    auto* day = Place(Node("Day", icon->transform()), kTop, {0.5f, 0}, {0, 8}, {170, 44});
    Label(day, std::to_string(i + 1), 30, colors::SubText, engine::TextAnchor::MiddleCenter, true);
    dialog->RewardIcons.push_back(icon);
  }

  dialog->ClaimTimeText = Line(panel, "ClaimTimeText", 1290, {400, 64}, metrics::BodySize, colors::Title, true);
  auto* close = BottomButton(panel, "CloseBtn", "CloseBtnText", colors::Cancel, -205);
  dialog->CloseBtn = close;
  dialog->CloseBtnText = ButtonLabel(close);
  auto* claim = BottomButton(panel, "ClaimBtn", "ClaimBtnText", colors::Confirm, 205);
  dialog->ClaimBtn = claim;
  dialog->ClaimBtnText = ButtonLabel(claim);
  dialog->ClaimTimeText->rectTransform()->set_anchoredPosition({205, -1290 - 32});
  return dialog->gameObject();
}

GameObject* BuildAscension(Transform* parent) {
  auto* dialog = DialogRoot<DialogAscension>("DialogAscension", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {920, 1300})->transform();
  dialog->Title = TitleLabel(panel, "Title");
  Divider(panel, 170);
  dialog->Desc = Line(panel, "Desc", 200, {820, 230}, metrics::SmallSize + 2, colors::Text);
  dialog->Desc->alignment = engine::TextAnchor::UpperCenter;
  dialog->RewardTitle = Line(panel, "RewardTitle", 460, {800, 70}, metrics::BodySize, colors::Title, true);
  auto* reward = Place(Node("Reward", panel), kTop, {0, -640}, {820, 160});
  Panel(reward, colors::Chip, colors::PanelEdge, false);
  Icon(Place(Node("MagiciteIcon", reward->transform()), {0, 0.5f}, {100, 0}, {110, 110}), "Magicite");
  dialog->RewardAmount = FitLabel(Stretch(Node("RewardAmount", reward->transform()), 180, 10, 30, 10), "", 64, 36,
                                  colors::Text, true);
  dialog->StartStageDesc = Line(panel, "StartStageDesc", 750, {800, 80}, metrics::BodySize - 4, colors::SubText);

  auto* ascend = BottomButton(panel, "AscensionBtn", "AscensionBtnText", colors::Neutral, -210);
  ascend->gameObject()->rectTransform()->set_sizeDelta({380, 170});
  dialog->AscensionBtn = ascend;
  dialog->AscensionBtnText = ButtonLabel(ascend);
  auto* ad = MakeButton("AdAscensionBtn", panel, colors::Confirm);
  Place(ad->gameObject(), kBottom, {210, metrics::PanelPadding}, {380, 170});
  dialog->AdAscensionBtn = ad;
  dialog->AdAscensionBtnText =
      FitLabel(Stretch(Node("AdAscensionBtnText", ad->transform()), 16, 80, 16, 10), "", metrics::ButtonSize, 26,
               colors::Text, true);
  dialog->AdAscensionBtnRewardText =
      FitLabel(Stretch(Node("AdAscensionBtnRewardText", ad->transform()), 16, 14, 16, 94), "", metrics::SmallSize, 22,
               colors::Title, true);

  auto* close = MakeButton("CloseBtn", panel, colors::Cancel, "CloseBtnText", metrics::SmallSize);
  Place(close->gameObject(), {1, 1}, {-30, -30}, {170, 84});
  dialog->CloseBtn = close;
  dialog->CloseBtnText = ButtonLabel(close);
  return dialog->gameObject();
}

}  // namespace

void RegisterRewardLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogAdReward", BuildAdReward);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogOfflineReward", BuildOfflineReward);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogAttendance", BuildAttendance);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogAscension", BuildAscension);
}
