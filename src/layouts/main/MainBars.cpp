#include "layouts/main/MainBars.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layouts/dialogs/LayoutKit.h"
#include "screens/bars/AutoLvUpBtn.h"
#include "screens/bars/PlayerMenu.h"
#include "screens/bars/PlayerUi.h"
#include "screens/bars/TopBar.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace layout;

namespace {

// The bars' footprint on the 1080 x 2160 canvas; the battlefield's layout keeps clear of them.
constexpr int kBottomButtons = 9;
constexpr float kCell = 1080.0f / kBottomButtons;
constexpr Vector2 kButtonSize{kCell - 10, 180};
constexpr float kLabelGap = 14;  // between two buttons' labels

constexpr engine::Color kMetaFace{0.24f, 0.30f, 0.46f, 1};
constexpr engine::Color kGrowthFace{0.36f, 0.27f, 0.50f, 1};
constexpr engine::Color kMenuFace{0.30f, 0.33f, 0.38f, 1};

// The centre of bottom-bar cell i, from the bar's bottom centre.
Vector2 CellCentre(int i) { return {kCell * static_cast<float>(i) - 540 + kCell / 2, kBottomBarHeight / 2}; }

// A small round mark (notice dot) on a button's corner.
GameObject* Dot(const std::string& name, Transform* parent) {
  auto* go = Place(Node(name, parent), {1, 1}, {-14, -14}, {44, 44});
  Icon(go, "Notice");
  return go;
}

// A tall bar button: picture on top, label below. The label child is "<name>Text".
engine::Button* BarButton(const std::string& name, Transform* parent, const std::string& sprite, engine::Color face) {
  auto* btn = MakeButton(name, parent, face);
  auto* tr = btn->transform();
  Icon(Place(Node("Icon", tr), {0.5f, 1}, {0, -18}, {80, 80}), sprite);
  // Nearly the whole cell, with a gap to the next button's label; two lines where a word
  // break allows, else it shrinks.
  auto* label = Place(Node(name + "Text", tr), {0.5f, 0}, {0, 10}, {kCell - kLabelGap, 68});
  FitLabel(label, "", 30, 18, colors::Text, true);
  label->GetComponent<engine::Text>()->lineSpacing = 0.85f;
  return btn;
}

engine::Text* LabelOf(engine::Button* btn, const std::string& name) {
  return btn->transform()->Find(name + "Text")->gameObject()->GetComponent<engine::Text>();
}

// One currency chip of the top bar: icon and amount. Returns the amount label.
engine::Text* CurrencyChip(Transform* bar, const std::string& name, float x,
                           engine::Ref<engine::RectTransform>& iconTrf) {
  auto* chip = Place(Node(name + "Chip", bar), {0.5f, 1}, {0.5f, 1}, {x, -22}, {332, 92});
  Panel(chip, colors::Chip, {0.30f, 0.34f, 0.44f, 1}, false);
  auto* icon = Place(Node(name + "Icon", chip->transform()), {0, 0.5f}, {14, 0}, {76, 76});
  Icon(icon, name);
  iconTrf = icon->rectTransform();
  auto* amount = Stretch(Node(name + "Text", chip->transform()), 100, 6, 20, 6);
  return Label(amount, "0", 44, colors::Text, engine::TextAnchor::MiddleLeft, true);
}

// One buff timer: the buff's picture and its time label, hidden until the buff runs.
GameObject* BuffTimer(Transform* bar, const std::string& name, const std::string& sprite, float x,
                      engine::Ref<engine::Text>& label) {
  auto* obj = Place(Node(name + "BuffObj", bar), {0, 0}, {0, 0}, {x, 24}, {150, 96});
  Panel(obj, colors::Chip, {0.30f, 0.85f, 0.45f, 1}, false);
  Icon(Place(Node("Icon", obj->transform()), {0, 0.5f}, {0, 0.5f}, {8, 0}, {56, 56}), sprite);
  auto* time = Place(Node(name + "TimeText", obj->transform()), {1, 0.5f}, {1, 0.5f}, {-6, 0}, {80, 64});
  label = FitLabel(time, "", 28, 14, colors::Text, true);
  obj->SetActive(false);
  return obj;
}

AutoLvUpBtn* BuildAutoLvUpBtn(Transform* bar) {
  auto* go = Place(Node("AutoLvUpBtn", bar), {1, 0}, {1, 0}, {-22, 24}, {190, 96});
  auto* toggle = go->AddComponent<AutoLvUpBtn>();
  auto* frame = Stretch(Node("Frame", go->transform()));
  toggle->Frame = Panel(frame, {0.16f, 0.20f, 0.28f, 1}, {0.55f, 0.60f, 0.70f, 1});
  auto* on = Stretch(Node("OnObj", go->transform()), 6, 6, 6, 6);
  Panel(on, {0.20f, 0.62f, 0.34f, 1}, {0.55f, 0.95f, 0.60f, 1}, false);
  on->SetActive(false);
  toggle->OnObj = on;
  auto* image = Place(Node("Image", go->transform()), {0, 0.5f}, {0, 0.5f}, {10, 0}, {64, 64});
  toggle->Image = Icon(image, "GameSpeed");
  // Switch art: the word is part of the picture.
  Label(Stretch(Node("AutoArt", go->transform()), 74, 8, 8, 8), "AUTO", 34, colors::Text,
        engine::TextAnchor::MiddleCenter, true);
  auto* btn = go->AddComponent<engine::Button>();
  btn->targetGraphic = toggle->Frame;
  toggle->Btn = btn;
  // Shown by the status effects once automatic level-up is granted.
  go->SetActive(false);
  return toggle;
}

GameObject* BuildTopBar(Transform* canvas) {
  auto* go = Node("TopBar", canvas);
  auto* rt = go->rectTransform();
  rt->SetAnchors({0, 1}, {1, 1});
  rt->set_pivot({0.5f, 1});
  rt->set_sizeDelta({0, kTopBarHeight});
  rt->set_anchoredPosition({0, 0});
  Fill(go, colors::Bar, true);
  auto* bar = go->AddComponent<TopBar>();
  auto* tr = go->transform();
  bar->GoldText = CurrencyChip(tr, "Gold", -356, bar->GoldTrf);
  bar->SoulStoneText = CurrencyChip(tr, "SoulStone", 0, bar->SoulStoneTrf);
  bar->MagiciteText = CurrencyChip(tr, "Magicite", 356, bar->MagiciteTrf);
  // Second row, left to right: stage, the three buff timers, the level-up switch.
  auto* stage = Place(Node("StageText", tr), {0, 0}, {0, 0}, {28, 24}, {300, 96});
  bar->StageText = Label(stage, "", 50, colors::Title, engine::TextAnchor::MiddleLeft, true);
  bar->StageText->resizeTextForBestFit = true;
  bar->StageText->resizeTextMaxSize = 50;
  bar->StageText->resizeTextMinSize = 28;
  bar->GameSpeedBuffObj = BuffTimer(tr, "GameSpeed", "GameSpeed", 348, bar->GameSpeedTimeText);
  bar->GainGoldBuffObj = BuffTimer(tr, "GainGold", "GainGold", 510, bar->GainGoldTimeText);
  bar->AutoUseSkillBuffObj = BuffTimer(tr, "AutoUseSkill", "UseAutoSkill", 672, bar->AutoUseSkillTimeText);
  bar->AutoLvUpBtn = BuildAutoLvUpBtn(tr);
  return go;
}

// The menu sits on the Menu button, behind the bottom bar: its items slide up out of the bar
// and park below the screen's edge when closed.
PlayerMenu* BuildMenu(Transform* canvas) {
  auto* go = Place(Node("PlayerMenu", canvas), {0.5f, 0}, {0.5f, 0.5f}, CellCentre(kBottomButtons - 1), kButtonSize);
  auto* menu = go->AddComponent<PlayerMenu>();
  struct Item {
    const char* name;
    const char* sprite;
    engine::Ref<engine::Button>* btn;
    engine::Ref<engine::Text>* label;
  };
  const Item items[] = {
      {"SettingBtn", "Setting", &menu->SettingBtn, &menu->SettingBtnText},
      {"RankBtn", "Rank", &menu->RankBtn, &menu->RankBtnText},
      {"AttendanceBtn", "Attendance", &menu->AttendanceBtn, &menu->AttendanceBtnText},
  };
  for (const auto& item : items) {
    auto* btn = BarButton(item.name, go->transform(), item.sprite, kMenuFace);
    Place(btn->gameObject(), {0.5f, 0.5f}, {0, PlayerMenu::kParkedY}, kButtonSize);
    *item.btn = btn;
    *item.label = LabelOf(btn, item.name);
    menu->MenusTrf.emplace_back(btn->gameObject()->rectTransform());
  }
  return menu;
}

GameObject* BuildBottomBar(Transform* canvas, PlayerMenu* menu) {
  auto* go = Node("PlayerUi", canvas);
  auto* rt = go->rectTransform();
  rt->SetAnchors({0, 0}, {1, 0});
  rt->set_pivot({0.5f, 0});
  rt->set_sizeDelta({0, kBottomBarHeight});
  rt->set_anchoredPosition({0, 0});
  Fill(go, colors::Bar, true);
  auto* ui = go->AddComponent<PlayerUi>();
  ui->Menu = menu;
  struct Entry {
    const char* name;
    engine::Color face;
    engine::Ref<engine::Button>* btn;
    engine::Ref<engine::Text>* label;
  };
  const Entry entries[] = {
      {"Hero", kMetaFace, &ui->HeroBtn, &ui->HeroBtnText},
      {"Relic", kGrowthFace, &ui->RelicBtn, &ui->RelicBtnText},
      {"Castle", kGrowthFace, &ui->CastleBtn, &ui->CastleBtnText},
      {"Equipment", kMetaFace, &ui->EquipmentBtn, &ui->EquipmentBtnText},
      {"Ascension", kGrowthFace, &ui->AscensionBtn, &ui->AscensionBtnText},
      {"Quest", kMetaFace, &ui->QuestBtn, &ui->QuestBtnText},
      {"Dungeon", kMetaFace, &ui->DungeonBtn, &ui->DungeonBtnText},
      {"Shop", kGrowthFace, &ui->ShopBtn, &ui->ShopBtnText},
      {"Menu", kMenuFace, &ui->MenuBtn, &ui->MenuBtnText},
  };
  for (int i = 0; i < kBottomButtons; ++i) {
    const auto& e = entries[i];
    const std::string name = std::string(e.name) + "Btn";
    auto* btn = BarButton(name, go->transform(), e.name, e.face);
    Place(btn->gameObject(), {0.5f, 0}, {0.5f, 0.5f}, CellCentre(i), kButtonSize);
    *e.btn = btn;
    *e.label = LabelOf(btn, name);
  }
  auto* lock = Place(Node("QuestLockObj", ui->QuestBtn->transform()), {0.5f, 1}, {0, -60}, {72, 72});
  Icon(lock, "Lock");
  lock->SetActive(false);
  ui->QuestLockObj = lock;
  auto* ascensionDot = Dot("AscensionNotify", ui->AscensionBtn->transform());
  ascensionDot->SetActive(false);
  ui->AscensionNotify = ascensionDot;
  auto* questDot = Dot("QuestNotify", ui->QuestBtn->transform());
  questDot->SetActive(false);
  ui->QuestNotify = questDot;
  return go;
}

}  // namespace

void BuildMainBars(Transform* uiCanvas) {
  GameObject* top = BuildTopBar(uiCanvas);
  // Made before the bottom bar so the bar covers the folded items.
  PlayerMenu* menu = BuildMenu(uiCanvas);
  GameObject* bottom = BuildBottomBar(uiCanvas, menu);
  // The bars draw under every dialog: keep them in front of an existing dialog parent.
  if (Transform* dialogs = uiCanvas->Find("Dialog"))
      for (GameObject* bar : {top, menu->gameObject(), bottom})
      bar->transform()->SetSiblingIndex(dialogs->GetSiblingIndex());
  HudLayer(top, sorting::Bars);
  HudLayer(menu->gameObject(), sorting::BarsBack);
  HudLayer(bottom, sorting::Bars);
}
