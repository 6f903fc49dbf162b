// The layouts of the quest board, its rows, the dispatch dialog and the hero portrait.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/Layouts.h"
#include "layouts/dialogs/DialogKit.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/heroes/HeroIcon.h"
#include "screens/quest/DialogQuest.h"
#include "screens/quest/DialogQuestInfo.h"
#include "screens/quest/QuestBar.h"
#include "screens/quest/QuestInfoIcons.h"
#include "screens/reward/RewardIcon.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

// The most levels, attribute requirements and heroes a quest of the tables asks for.
constexpr int kQuestLevels = 8;
// Sets the number of attribute icons as well as of hero slots. Both rows are laid out for four: a
// fifth attribute icon would span 520 to 630 and run into the grade box, which starts at 540.
constexpr int kMaxNeedAttr = 4;

// Returns the inner fill, not the bar, because the fill is what callers update. The inset of 6
// keeps the panel's edge visible around it. fillAmount runs from 0 to 1 and starts empty: on a 460
// wide bar the fill is 448 wide, so 0.5 would show 224.
engine::Image* FilledBar(GameObject* bar, engine::Color fillColor) {
  Panel(bar, colors::Chip, colors::PanelEdge, false);
  auto* fill = Fill(Stretch(Node("Fill", bar->transform()), 6, 6, 6, 6), fillColor);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  return fill;
}

// Builds the portrait that is shared through its prefab path. Children are created from back to
// front: background, picture, frame, then the stars and markers on top. The lock, selection frame
// and enchant label start hidden, so a fresh portrait shows none of these states.
GameObject* BuildHeroIcon(Transform* parent) {
  auto* go = Node("HeroIcon", parent);
  // A default size for use without Place; a grid or a later Place call may set another.
  go->rectTransform()->set_sizeDelta({160, 160});
  auto* icon = go->AddComponent<HeroIcon>();
  // The background, frame and picture come from the hero's row when the portrait is set up.
  auto* bg = Stretch(Node("IconBg", go->transform()), 10, 10, 10, 10)->AddComponent<engine::Image>();
  bg->preserveAspect = true;
  bg->raycastTarget = false;
  icon->IconBg = bg;
  // The deeper inset of 22 leaves a 116 square picture inside the 140 square background, with the
  // frame around both at the full 160.
  auto* picture = Stretch(Node("IconImg", go->transform()), 22, 22, 22, 22);
  auto* img = picture->AddComponent<engine::Image>();
  img->preserveAspect = true;
  img->raycastTarget = false;
  icon->IconImg = img;
  auto* frame = Stretch(Node("IconFrame", go->transform()));
  // Unlike the two images behind it, the frame is not taken out of raycasts. It spans the whole
  // portrait and serves as the button's target graphic.
  auto* frameImg = frame->AddComponent<engine::Image>();
  frameImg->preserveAspect = true;
  icon->IconFrame = frameImg;
  auto* stars = Place(Node("Stars", go->transform()), kBottom, {0, 4}, {150, 28});
  for (int i = 0; i < 5; ++i) {
    // Centres five stars around index 2: they sit at -56, -28, 0, 28 and 56, together 140 of the
    // 150 wide row.
    auto* star = Place(Node("Star" + std::to_string(i + 1), stars->transform()), {0.5f, 0.5f},
                       {static_cast<float>(i - 2) * 28, 0}, {28, 28});
    Icon(star, "Star_On");
    // Keeps the objects rather than their images, so the order in Stars is the order from left to
    // right and single stars can be switched off.
    icon->Stars.push_back(star);
  }
  auto* lock = Place(Node("LockIcon", go->transform()), kCentre, {0, 0}, {70, 70});
  Icon(lock, "Lock");
  lock->SetActive(false);
  icon->LockIcon = lock;
  // Negative insets make this frame reach 8 beyond the portrait on each side.
  auto* selected = Stretch(Node("SelectedFrame", go->transform()), -8, -8, -8, -8);
  Icon(selected, "SelectedFrameYellow");
  selected->SetActive(false);
  icon->SelectedFrame = selected;
  auto* enchant = Place(Node("EnchantLabelObj", go->transform()), {1, 1}, {-8, -8}, {70, 40});
  Panel(enchant, colors::Chip, colors::PanelEdge, false);
  icon->EnchantLvText = FitLabel(Stretch(Node("EnchantLvText", enchant->transform())), "", 28, 18, colors::Title, true);
  // Hides panel and text together, since the text is a child of this object.
  enchant->SetActive(false);
  icon->EnchantLabelObj = enchant;
  auto* btn = go->AddComponent<engine::Button>();
  btn->targetGraphic = frameImg;
  icon->Btn = btn;
  return go;
}

// Builds one quest row with its top at y. A row has alternative parts that share a place: time
// text or progress bar on the left, achieve or dispatch button on the right. The progress bar and
// the achieve button start hidden, so the row begins with its time text and the dispatch button.
QuestBar* BuildQuestBar(Transform* parent, int index, float y) {
  auto* go = Place(Node("QuestBar" + std::to_string(index + 1), parent), kTop, {0, y}, {940, 290});
  Panel(go, colors::Bar, colors::PanelEdge, false);
  auto* bar = go->AddComponent<QuestBar>();
  auto* row = go->transform();
  bar->RewardIcon = BuildRewardIcon(row, {-370, 20}, 150);
  bar->Name = Label(Place(Node("Name", row), {0, 1}, {0, 1}, {190, -24}, {470, 64}), "", metrics::BodySize, colors::Text,
                    engine::TextAnchor::MiddleLeft, true);
  bar->Name->resizeTextForBestFit = true;
  bar->Name->resizeTextMaxSize = metrics::BodySize;
  bar->Name->resizeTextMinSize = 26;
  auto* stars = Place(Node("Stars", row), {0, 1}, {0, 1}, {190, -96}, {400, 40});
  for (int i = 0; i < kQuestLevels; ++i) {
    // A step of 44 puts the eighth star at 308 to 346, inside the 400 wide row.
    auto* star = Place(Node("Star" + std::to_string(i + 1), stars->transform()), {0, 0.5f}, {0, 0.5f},
                       {static_cast<float>(i) * 44, 0}, {38, 38});
    // Every star starts unlit, and the images are kept so that a level can be shown by changing
    // sprites.
    bar->Stars.push_back(Icon(star, "Star_Off"));
  }
  auto* time = Place(Node("QuestTimeText", row), {0, 0}, {0, 0}, {190, 36}, {460, 70});
  bar->QuestTimeText = FitLabel(time, "", metrics::SmallSize, 22, colors::SubText);
  bar->QuestTimeText->alignment = engine::TextAnchor::MiddleLeft;
  // Covers nearly the same area as QuestTimeText, 40 to 104 up from the row's bottom against 36 to
  // 106. Showing both at once would print one over the other.
  auto* progress = Place(Node("QuestProgressBar", row), {0, 0}, {0, 0}, {190, 40}, {460, 64});
  bar->QuestProgressBarFill = FilledBar(progress, colors::Neutral);
  bar->QuestProgressText =
      FitLabel(Stretch(Node("QuestProgressText", progress->transform())), "", metrics::SmallSize, 22, colors::Text, true);
  progress->SetActive(false);
  bar->QuestProgressBar = progress;
  auto* achieve = MakeButton("AchieveBtn", row, colors::Confirm, "AchieveBtnText", metrics::SmallSize + 4);
  Place(achieve->gameObject(), {1, 0.5f}, {-24, 0}, {230, 120});
  bar->AchieveBtn = achieve;
  bar->AchieveBtnText = ButtonLabel(achieve);
  achieve->gameObject()->SetActive(false);
  // Has the same position and size as the achieve button and is created after it, so with both
  // active it would cover the other. Whoever shows one should hide the other.
  auto* dispatch = MakeButton("DisPatchBtn", row, colors::Neutral, "DispatchBtnText", metrics::SmallSize + 4);
  Place(dispatch->gameObject(), {1, 0.5f}, {-24, 0}, {230, 120});
  bar->DisPatchBtn = dispatch;
  bar->DispatchBtnText = ButtonLabel(dispatch);
  return bar;
}

// Builds the board from the top down: title, description, player level with its bar, three quest
// rows and the bottom buttons. Texts are empty and the level bar is at zero until DialogQuest's
// fields are filled.
GameObject* BuildQuest(Transform* parent) {
  auto* dialog = DialogRoot<DialogQuest>("DialogQuest", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {1020, 1620})->transform();
  dialog->Title = TitleLabel(panel, "Title");
  Divider(panel, 170);
  auto* desc = Place(Node("Desc", panel), kTop, {0, -250}, {920, 110});
  dialog->Desc = FitLabel(desc, "", metrics::SmallSize, 24, colors::SubText);

  // The badge ends at -350 and the level bar, centred at 70 and 740 wide, starts at -300, which
  // leaves 50 between them.
  auto* lv = Place(Node("QuestPlayerLvBadge", panel), kTop, {-400, -365}, {100, 100});
  Panel(lv, colors::Neutral, colors::PanelEdge, false);
  dialog->QuestPlayerLv = FitLabel(Stretch(Node("QuestPlayerLv", lv->transform()), 8, 8, 8, 8), "", 56, 30, colors::Title, true);
  auto* bar = Place(Node("QuestPlayerLvBar", panel), kTop, {70, -370}, {740, 56});
  dialog->QuestPlayerLvFill = FilledBar(bar, colors::Confirm);
  dialog->QuestPlayerLvCount =
      FitLabel(Stretch(Node("QuestPlayerLvCount", bar->transform())), "", metrics::SmallSize, 22, colors::Text, true);

  // Rows start at -480, -785 and -1090. With a height of 290 the step of 305 leaves 15 between
  // them.
  for (int i = 0; i < 3; ++i) dialog->QuestBars.push_back(BuildQuestBar(panel, i, -480 - static_cast<float>(i) * 305));

  auto* close = BottomButton(panel, "CloseBtn", "CloseBtnText", colors::Cancel, -205);
  dialog->CloseBtn = close;
  dialog->CloseBtnText = ButtonLabel(close);
  // Made without a label because it carries two texts. Its x of 205 mirrors the close button's
  // -205.
  auto* reset = MakeButton("ResetBtn", panel, colors::Neutral);
  Place(reset->gameObject(), kBottom, {205, metrics::PanelPadding}, {360, metrics::ButtonHeight});
  dialog->ResetBtn = reset;
  // The insets split the 132 high button: 50 below and 8 above leave the caption 74 units in the
  // upper part, while 6 below and 78 above leave the time 48 in the lower part.
  dialog->ResetBtnText = FitLabel(Stretch(Node("ResetBtnText", reset->transform()), 16, 50, 16, 8), "", metrics::ButtonSize - 4,
                                  24, colors::Text, true);
  dialog->ResetBtnTimeText = FitLabel(Stretch(Node("ResetBtnTimeText", reset->transform()), 16, 6, 16, 78), "",
                                      metrics::SmallSize - 4, 20, colors::Title, true);
  return dialog->gameObject();
}

// Builds the dispatch dialog: reward, requirements, hero slots, the list of free heroes and two
// buttons. The attribute icons, the grade box and the slots are all made up front for the largest
// quest and hidden, so a quest only has to activate as many as it needs.
GameObject* BuildQuestInfo(Transform* parent) {
  auto* dialog = DialogRoot<DialogQuestInfo>("DialogQuestInfo", parent);
  auto* root = dialog->transform();
  dialog->BackPanelBtn = BackPanel(root, colors::Dim);
  auto* panel = ContentPanel(root, {1020, 1600})->transform();
  dialog->Title = TitleLabel(panel, "Title");
  Divider(panel, 170);
  dialog->RewardIcon = BuildRewardIcon(panel, {-360, 500}, 150);

  // The requirements: the attributes and the grade.
  auto* needs = Place(Node("Needs", panel), kTop, {90, -290}, {760, 130});
  for (int j = 0; j < kMaxNeedAttr; ++j) {
    auto* go = Place(Node("AttrIcon" + std::to_string(j + 1), needs->transform()), {0, 0.5f}, {0, 0.5f},
                     {static_cast<float>(j) * 130, 0}, {110, 110});
    auto* req = go->AddComponent<QuestInfoAttrIcon>();
    req->AttrImg = Icon(Stretch(Node("AttrImg", go->transform())), "None");
    // A child of the attribute icon, so it can only be seen while its icon is active. It hangs in
    // the bottom right corner and has its own switch.
    auto* check = Place(Node("CheckObj", go->transform()), {1, 0}, {-6, 6}, {56, 56});
    Icon(check, "CheckGreen");
    check->SetActive(false);
    req->CheckObj = check;
    // Hidden icons keep their fixed places 130 apart, so they should be activated from index 0 to
    // leave no gap on the left.
    go->SetActive(false);
    dialog->AttrIcons.push_back(req);
  }
  // Right-aligned in the 760 wide row, so it starts at 540, 40 after the fourth attribute icon
  // ends at 390 + 110 = 500.
  auto* grade = Place(Node("GradeIcon", needs->transform()), {1, 0.5f}, {1, 0.5f}, {0, 0}, {220, 120});
  Panel(grade, colors::Chip, colors::PanelEdge, false);
  auto* gradeIcon = grade->AddComponent<QuestInfoGradeIcon>();
  Icon(Place(Node("StarImg", grade->transform()), {0, 0.5f}, {0, 0.5f}, {10, 18}, {60, 60}), "Star_On");
  gradeIcon->GradeText =
      FitLabel(Place(Node("GradeText", grade->transform()), {0, 0.5f}, {0, 0.5f}, {70, 18}, {60, 60}), "", 44, 24,
               colors::Title, true);
  gradeIcon->CountText =
      FitLabel(Place(Node("CountText", grade->transform()), {1, 0.5f}, {1, 0.5f}, {-10, 0}, {90, 80}), "", 40, 22,
               colors::Text, true);
  grade->SetActive(false);
  dialog->GradeIcon = gradeIcon;

  // The hero slots of the quest.
  auto* slots = Place(Node("Slots", panel), kTop, {0, -500}, {900, 200});
  Panel(slots, colors::Chip, colors::PanelEdge, false);
  // Slots sit at -300, -100, 100 and 300. The positions are fixed, so a quest with fewer heroes
  // shows its slots left of centre if the first ones are used.
  for (int j = 0; j < kMaxNeedAttr; ++j) {
    auto* go = Place(Node("EmptyIcon" + std::to_string(j + 1), slots->transform()), kCentre,
                     {-300 + static_cast<float>(j) * 200, 0}, {160, 160});
    auto* slot = go->AddComponent<DispatchEmptyIcon>();
    auto* img = Icon(go, "EmptySlot");
    auto* btn = go->AddComponent<engine::Button>();
    btn->targetGraphic = img;
    slot->Btn = btn;
    // Stays hidden until the quest needs this slot; the component is kept in EmptyIcons under the
    // same index.
    go->SetActive(false);
    dialog->EmptyIcons.push_back(slot);
  }

  // The free heroes: five to a row.
  auto* list = Place(Node("HeroListTrf", panel), kTop, {0, -740}, {900, 560});
  // Five cells and four gaps take 5 * 160 + 4 * 25 = 900, exactly the list's width, so a wider gap
  // or cell needs a wider list. Three rows take 520 of the 560 height.
  auto* grid = list->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {160, 160};
  grid->spacing = {25, 20};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 5;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  // Only the container is kept; the portraits to be parented to it are not created here.
  dialog->HeroListTrf = list->transform();

  auto* close = BottomButton(panel, "CloseBtn", "CloseBtnText", colors::Cancel, -205);
  dialog->CloseBtn = close;
  dialog->CloseBtnText = ButtonLabel(close);
  auto* dispatch = BottomButton(panel, "DispatchBtn", "DispatchBtnText", colors::Confirm, 205);
  dialog->DispatchBtn = dispatch;
  dialog->DispatchBtnText = ButtonLabel(dispatch);
  return dialog->gameObject();
}

}  // namespace

// Besides the two quest dialogs this registers the hero portrait, which the hero dialogs
// instantiate by the same path. It therefore has to run before those are built, not just before
// the quest screens.
void RegisterQuestLayouts() {
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogQuest", BuildQuest);
  engine::Resources::RegisterPrefab("Prefabs/Dialogs/DialogQuestInfo", BuildQuestInfo);
  engine::Resources::RegisterPrefab("Prefabs/Icons/HeroIcon", BuildHeroIcon);
}
