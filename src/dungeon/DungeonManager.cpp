/*
 * Runs one dungeon fight from loading the records to the return to the main scene. Start loads the
 * records, works out the weapon bonus and fills the heroes and the boss; FightSeq then starts the
 * attack loops and the timer together. The fight ends through Win, called by the dying boss, or
 * Lose, called by the timer, and ended_ lets only the first of them through. Both stop the running
 * routines before they start the closing one, which waits a second.
 */
#include "dungeon/DungeonManager.h"

#include <algorithm>
#include <cmath>

#include "data/constants/ConstantData.h"
#include "data/localisation/LanguageManager.h"
#include "data/tables/CsvData.h"
#include "data/tables/DungeonChart.h"
#include "dungeon/DungeonEnemyBase.h"
#include "dungeon/DungeonHeroBase.h"
#include "dungeon/DungeonScreens.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/scene/MySceneManager.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr const char* kMusic = "Time_for_Battle__30s_Loop";

}  // namespace

void DungeonManager::Start() {
  // The list of the last dungeon scene may still name its destroyed heroes.
  DungeonHeroBase::Heroes.clear();
  if (auto* screens = DungeonScreens::Current()) screens->SetDialogTransform();
  _time = kFightTime;
  if (TimeText) TimeText->text = TimeString(_time);
  if (TimeFill) TimeFill->fillAmount = 1;
  PlayerData = ::PlayerData();
  PlayerData.Load();
  DungeonData = DungeonSaveData();
  DungeonData.Load();
  EquipmentData = EquipmentSaveData();
  EquipmentData.Load();
  if (PlayerData.OnBGM)
    if (SoundManager* sound = SoundManager::Ins()) {
      sound->ChangeBGM(kMusic);
      sound->DissolveBGMVolume(1, 1);
    }
  if (DungeonNameText) {
    LanguageManager* language = LanguageManager::Ins();
    DungeonNameText->text = language->SetString("Dungeon") + " " + std::to_string(DungeonData.CurDungeonLv) +
                            language->SetString("Floor");
  }
  // The weapon comes first because SetDungeon sets up the heroes, and SetHero reads HeroAtkIncRate
  // once.
  SetWeapon();
  SetDungeon();
}

// The fighting list names no hero of a scene that is gone.
void DungeonManager::OnDestroy() { DungeonHeroBase::Heroes.clear(); }

void DungeonManager::SetWeapon() {
  HeroAtkIncRate = 100;
  Weapon = nullptr;
  // If several weapons are marked as equipped, the last in the list counts. The pointer refers
  // into EquipmentData, so it holds only as long as that list keeps the item.
  for (const auto& item : EquipmentData.Datas)
    if (item->Type == EquipmentType::Weapon && item->isEquip) Weapon = item.get();
  if (!Weapon) return;
  CsvData* tables = CsvData::Ins();
  const EquipmentChart* row = tables->EquipmentChart.Find(Weapon->Id);
  const SEChart* effect = row ? tables->SEChart.Find(row->EquipEffect) : nullptr;
  if (!effect) {
    engine::Debug::LogError("DungeonManager: the equipped weapon " + Weapon->Id + " has no effect row; no bonus");
    return;
  }
  // The effect is added in percentage points: a value of 25 makes the rate 125.
  HeroAtkIncRate += ConstantData::CalcValue(effect->GetBaseValue(), effect->LvUpIncRate, Weapon->EnchantLv);
}

void DungeonManager::SetDungeon() {
  row_ = CsvData::Ins()->DungeonChart.Find(std::to_string(DungeonData.CurDungeonLv));
  if (!row_) {
    // A stored floor the tables do not have: nothing to fight, straight back to the battle.
    engine::Debug::LogError("DungeonManager: no dungeon floor " + std::to_string(DungeonData.CurDungeonLv));
    // Marks the fight as over, so that a later Win or Lose can neither pay nor start a second way
    // out.
    ended_ = true;
    StartCoroutine(LoseSeq());
    return;
  }
  SetHeroes();
  if (Enemy) Enemy->SetEnemy(*row_);
  StartCoroutine(FightSeq());
}

void DungeonManager::SetHeroes() {
  // Counts the hero places used, not the records read, so heroes that are not owned leave no gaps.
  size_t next = 0;
  for (const auto& record : PlayerData.Heroes) {
    if (!record->IsOwn) continue;
    if (next >= Heroes.size()) {
      engine::Debug::LogWarning("DungeonManager: more owned heroes than hero places; hero " + record->Id +
                                " stays out");
      continue;
    }
    DungeonHeroBase* hero = Heroes[next++].Get();
    if (!hero) continue;
    hero->gameObject()->SetActive(true);
    hero->SetHero(record.get());
  }
}

engine::Routine DungeonManager::FightSeq() {
  co_await engine::WaitForSeconds{1};
  // Goes through a copy, so a change to the shared list cannot upset the loop.
  for (const auto& hero : std::vector(DungeonHeroBase::Heroes))
    if (hero) StartCoroutine(hero->Attack());
  StartCoroutine(TimerSeq());
}

std::string DungeonManager::TimeString(float seconds) {
  // Works in whole hundredths: 12.346 becomes 1235 and then "12.35", 7.5 becomes 750 and then
  // "7.5", and 30 stays "30". A tie goes to the even side, so 0.125 gives "0.12".
  const long long hundredths = std::llround(std::nearbyint(static_cast<double>(seconds) * 100));
  const long long whole = hundredths / 100;
  const long long rest = std::llabs(hundredths % 100);
  // Between -1 and 0 the whole part is a plain 0, so the sign is added by hand: -0.05 gives -5
  // hundredths and "-0.05".
  std::string text = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  if (rest == 0) return text;
  text += "." + std::to_string(rest / 10);
  if (rest % 10 != 0) text += std::to_string(rest % 10);
  return text;
}

engine::Routine DungeonManager::TimerSeq() {
  for (;;) {
    // Tested before drawing, so a negative time is not shown.
    if (_time <= 0) {
      Lose();
      co_return;
    }
    if (TimeText) TimeText->text = TimeString(_time);
    if (TimeFill) TimeFill->fillAmount = _time / kFightTime;
    _time -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
}

void DungeonManager::StopFight() {
  // The attack loops run on this object and end here too. A closing routine has to be started
  // after this call, or it would be stopped with them.
  StopAllCoroutines();
  // Stop erases the hero from the shared list, which would break a loop over the list itself.
  for (const auto& hero : std::vector(DungeonHeroBase::Heroes))
    if (hero) hero->Stop();
  DungeonHeroBase::Heroes.clear();
}

void DungeonManager::Win() {
  if (ended_) return;
  ended_ = true;
  StopFight();
  // A kill in the frame the time ran out counts no seconds left.
  const int remaining = std::max(0, static_cast<int>(std::nearbyint(_time)));
  const double soulStone = row_ ? DungeonChart::GetWinReward(row_->RewardSoulStone, remaining) : 0;
  const double enchantStone = row_ ? DungeonChart::GetWinReward(row_->RewardEnchantStone, remaining) : 0;
  PlayerData.ChangeSoulStone(soulStone);
  EquipmentData.GetEnchantStone(enchantStone);
  StartCoroutine(WinSeq(soulStone, enchantStone));
}

engine::Routine DungeonManager::WinSeq(double soulStone, double enchantStone) {
  co_await engine::WaitForSeconds{1};
  // With a dialog open this routine does not leave the scene; without screens it leaves at once.
  if (auto* screens = DungeonScreens::Current())
    screens->OpenDungeonWin(soulStone, enchantStone);
  else
    WinEndSeq();
}

void DungeonManager::Lose() {
  if (ended_) return;
  ended_ = true;
  StopFight();
  StartCoroutine(LoseSeq());
}

engine::Routine DungeonManager::LoseSeq() {
  co_await engine::WaitForSeconds{1};
  WinEndSeq();
}

void DungeonManager::WinEndSeq() {
  if (leaving_) return;
  leaving_ = true;
  MySceneManager::ChangeOrLoad("Main");
}
