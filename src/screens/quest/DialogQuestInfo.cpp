/*
 * Lets the player place heroes on a waiting quest and start it. OpenDialog copies the quest's
 * table row into chart, and that copy drives the requirement icons, the hero slots and the checks.
 * A tap on a hero icon goes to DispatchHero, which fills or empties a slot; AddDispatchHero and
 * RemoveDispatchHero keep the list of placed heroes and rerun CheckCondition after each change.
 * RunDispatch needs fillCondition, locks the dialog, waits for the clock, checks again and only
 * then starts the quest, redraws the board and saves.
 */
#include "screens/quest/DialogQuestInfo.h"

#include <algorithm>

#include "battle/HeroStat.h"
#include "data/clock/TimeManager.h"
#include "data/localisation/LanguageManager.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/heroes/HeroIcon.h"
#include "screens/quest/DialogQuest.h"
#include "screens/quest/QuestInfoIcons.h"
#include "screens/reward/RewardIcon.h"
#include "screens/reward/RewardPayment.h"
#include "shell/sound/SoundManager.h"

namespace {
std::string Str(std::string_view key) { return LanguageManager::Ins()->SetString(key); }

// Quests keep their heroes by id, while this dialog's DispatchHeroes holds record pointers, so the
// lookup here goes by id. Empty quest entries are skipped.
bool OnAnyQuest(const PlayerData& player, const std::string& heroId) {
  return std::any_of(player.Quests.begin(), player.Quests.end(), [&](const auto& q) {
    return q && std::find(q->DispatchHeroes.begin(), q->DispatchHeroes.end(), heroId) != q->DispatchHeroes.end();
  });
}
}  // namespace

void DialogQuestInfo::OpenDialog(QuestData* quest) {
  data = quest;
  // The row is copied, so later checks work on the dialog's own chart. If no row is found, chart
  // keeps its former content, and the id comparison in StillDispatchable then blocks the dispatch.
  if (const QuestChart* row = quest ? CsvData::Ins()->QuestChart.Find(quest->Id) : nullptr) {
    chart = *row;
  } else {
    engine::Debug::LogError("DialogQuestInfo: the quest is not in the quest table");
  }
  Title->text = Str(chart.Name);
  RewardIcon->SetIcon(chart);
  DispatchBtnText->text = Str("Dispatch");
  SetEmptyIcons();
  SetConditions();
  SetHeroes();
  engine::Ref<DialogQuestInfo> self = this;
  DispatchBtn->onClick.RemoveAll();
  DispatchBtn->onClick.Add([self] {
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
    if (self && !self->locked_) self->StartCoroutine(self->RunDispatch());
  });
  // Dispatch is refused until a run of CheckCondition sets this to true.
  fillCondition = false;
  QuestInfo = this;
  Show(true, false);
}

// Opens one slot per required attribute, up to the number of slots the dialog has.
void DialogQuestInfo::SetEmptyIcons() {
  for (size_t j = 0; j < chart.NeedAttr.size() && j < EmptyIcons.size(); ++j)
    if (DispatchEmptyIcon* slot = EmptyIcons[j].Get()) {
      slot->gameObject()->SetActive(true);
      slot->SetIcon();
    }
}

void DialogQuestInfo::SetConditions() {
  if (chart.NeedGradeCount > 0 && GradeIcon) {
    GradeIcon->gameObject()->SetActive(true);
    GradeIcon->Init(chart);
  }
  for (size_t j = 0; j < chart.NeedAttr.size() && j < AttrIcons.size(); ++j)
    if (QuestInfoAttrIcon* req = AttrIcons[j].Get()) {
      req->gameObject()->SetActive(true);
      req->SetIcon(chart.NeedAttr[j]);
    }
}

void DialogQuestInfo::SetHeroes() {
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player || !HeroListTrf) return;
  engine::Ref<DialogQuestInfo> self = this;
  for (const auto& hero : player->Heroes) {
    // A hero held by any quest is left out, so one hero cannot serve two quests.
    if (!hero || !hero->IsOwn || OnAnyQuest(*player, hero->Id)) continue;
    auto* go = engine::Resources::Instantiate("Prefabs/Icons/HeroIcon", HeroListTrf.Get());
    HeroIcon* icon = go ? go->GetComponent<HeroIcon>() : nullptr;
    if (!icon) continue;
    // The callback holds a reference to the dialog and tests it, so a tap after the dialog is gone
    // does nothing.
    icon->Setup(hero.get(), icon, [self](HeroIcon* tapped, HeroData* h) {
      if (self) self->DispatchHero(tapped, h);
    });
    HeroIcons.push_back(icon);
  }
}

// A tap toggles the hero. A placed one is removed from the slot that holds it and its icon regains
// colour; an unplaced one goes into the first open, empty slot. When no slot is free the tap
// changes nothing, and the icon stays unmarked.
void DialogQuestInfo::DispatchHero(HeroIcon* icon, HeroData* hero) {
  if (locked_ || !icon || !hero) return;
  if (icon->Dispatched) {
    for (const auto& ref : EmptyIcons)
      if (DispatchEmptyIcon* slot = ref.Get(); slot && slot->isOpen && slot->Data == hero) {
        slot->Undispatch(hero);
        break;
      }
    icon->IconGreyScale(false);
    icon->Dispatched = false;
    return;
  }
  for (const auto& ref : EmptyIcons)
    if (DispatchEmptyIcon* slot = ref.Get(); slot && slot->isOpen && !slot->Data) {
      slot->SetHeroIcon(hero);
      icon->IconGreyScale(true);
      icon->Dispatched = true;
      return;
    }
}

void DialogQuestInfo::AddDispatchHero(HeroData* hero) {
  DispatchHeroes.push_back(hero);
  CheckCondition();
}

// A hero not in the list is ignored, but the conditions are worked out again either way.
void DialogQuestInfo::RemoveDispatchHero(HeroData* hero) {
  const auto it = std::find(DispatchHeroes.begin(), DispatchHeroes.end(), hero);
  if (it != DispatchHeroes.end()) DispatchHeroes.erase(it);
  CheckCondition();
}

// Works everything out anew from the placed heroes, so the order of adding and removing leaves no
// trace. The attribute and grade conditions are separate: one hero can count towards both.
void DialogQuestInfo::CheckCondition() {
  std::vector<bool> met(chart.NeedAttr.size(), false);
  for (size_t j = 0; j < met.size() && j < AttrIcons.size(); ++j)
    if (AttrIcons[j]) AttrIcons[j]->Check(false);
  int count = 0;
  for (const HeroData* h : DispatchHeroes) {
    if (!h) continue;
    if (const HeroChart* row = HeroStat::FindChart(h->Id, h->Grade)) {
      // Each hero covers only the first unmet requirement of its attribute. If the same attribute
      // is needed twice, one such hero meets the first and a second hero is needed for the other.
      // A requirement without an icon still counts.
      for (size_t j = 0; j < met.size(); ++j)
        if (!met[j] && chart.NeedAttr[j] == row->Attr) {
          met[j] = true;
          if (j < AttrIcons.size() && AttrIcons[j]) AttrIcons[j]->Check(true);
          break;
        }
    }
    if (h->Grade >= chart.NeedGrade) ++count;
  }
  if (GradeIcon) GradeIcon->SetCountText(count, chart.NeedGradeCount);
  // With no required attributes all_of is true, so the grade count alone decides; a needed count
  // of 0 is met at once.
  fillCondition = count >= chart.NeedGradeCount && std::all_of(met.begin(), met.end(), [](bool m) { return m; });
}

// Guards against changes made during the clock wait. An empty hero list passes here, so the number
// of heroes is left to CheckCondition.
bool DialogQuestInfo::StillDispatchable() const {
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player || !data || data->IsDiapatch || data->Id != chart.Id) return false;
  const bool onBoard =
      std::any_of(player->Quests.begin(), player->Quests.end(), [&](const auto& q) { return q.get() == data; });
  if (!onBoard) return false;
  return std::all_of(DispatchHeroes.begin(), DispatchHeroes.end(), [&](const HeroData* h) {
    return h && h->IsOwn && !OnAnyQuest(*player, h->Id) &&
           std::any_of(player->Heroes.begin(), player->Heroes.end(), [&](const auto& p) { return p.get() == h; });
  });
}

// The flag makes DispatchHero and the button's handler ignore taps; switching the button off shows
// this to the player.
void DialogQuestInfo::SetLocked(bool locked) {
  locked_ = locked;
  if (DispatchBtn) DispatchBtn->interactable = !locked;
}

engine::Routine DialogQuestInfo::RunDispatch() {
  if (!fillCondition) {
    engine::Debug::Log("조건을 충족하지 못함.");
    co_return;
  }
  // Locked before the wait, so a second tap cannot start another dispatch and the placed heroes
  // stay as they were checked.
  SetLocked(true);
  // The start time comes from a fresh read of the network clock. The read runs on the clock,
  // so it completes even if this dialog closes meanwhile; the dispatch then does not happen.
  if (TimeManager* clock = TimeManager::Ins()) {
    engine::Coroutine read = clock->StartCoroutine(clock->GetTime());
    co_await read;
  }
  // The earlier result may be out of date after the wait, so the conditions are worked out again
  // before they are trusted.
  CheckCondition();
  if (!fillCondition || !StillDispatchable()) {
    engine::Debug::LogWarning("DialogQuestInfo: the quest or its heroes changed while the clock was read; no dispatch");
    SetLocked(false);
    co_return;
  }
  // With a clock the quest starts at the time it received; without one the start falls back to
  // Now.
  const TimeManager* clock = TimeManager::Ins();
  data->Dispatch(clock ? clock->ReceivedTime : TimeManager::Now(), DispatchHeroes);
  // The board may be open behind this dialog, so its rows are redrawn to show the quest as
  // running.
  if (DialogQuest* board = DialogQuest::_Dialog.Get()) board->SetQuests();
  if (PlayerData* player = RewardPayment::LivePlayer()) player->Save();
  CloseDialog(false);
}

void DialogQuestInfo::OnDisable() { QuestInfo.Reset(); }
