// The stage manager's currencies, kill gold, offline-reward start, ascension, automatic
// level-up and dungeon entry.
#include <cmath>

#include "battle/AscensionSequence.h"
#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/NextStageSequence.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "battle/buffs/PlayerBuffManager.h"
#include "battle/minions/MinionBase.h"
#include "battle/ports/StageScreens.h"
#include "data/clock/TimeManager.h"
#include "data/constants/ConstantData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "shell/ads/PrimaryAdsManager.h"
#include "shell/lifecycle/GameManager.h"

using engine::Routine;
using engine::WaitForSeconds;

// The finite check guards only the event, so listeners never receive NaN or infinity as an amount;
// the record gets the call either way.
void StageManager::ChangeGold(double value) {
  PlayerData.ChangeGold(value);
  if (std::isfinite(value)) GoldChanged.Invoke(value);
}

void StageManager::ChangeSoulStone(double value) {
  PlayerData.ChangeSoulStone(value);
  if (std::isfinite(value)) SoulStoneChanged.Invoke(value);
}

void StageManager::ChangeMagicite(double value) {
  PlayerData.ChangeMagicite(value);
  if (std::isfinite(value)) MagiciteChanged.Invoke(value);
}

Routine StageManager::GetGold(double value) {
  if (isAscensioning) co_return;
  co_await WaitForSeconds{1};
  // Checked again because an ascension can begin during the wait; the gold is then dropped, not
  // postponed. The ascension sequence itself waits five seconds, so it cannot start and finish
  // unseen within this one.
  if (!isAscensioning) ChangeGold(value);
}

Routine StageManager::OpenOfflineReward(bool isFirstPlay) {
  OpenAttendance();
  if (!isFirstPlay)
    if (PrimaryAdsManager* ads = PrimaryAdsManager::Ins()) ads->LoadAd(AdType::OfflineReward);
  co_await WaitForSeconds{5};
  // Asks again if the earlier request has not delivered an ad by now; on a first play this is the
  // first request.
  if (PrimaryAdsManager* ads = PrimaryAdsManager::Ins(); ads && !ads->isOfflineAdLoaded)
    ads->LoadAd(AdType::OfflineReward);
  if (StageScreens* screens = StageScreens::Current()) screens->OpenOfflineReward();
  if (GameManager* game = GameManager::Ins()) game->OpenedOfflineReward = true;
}

void StageManager::OpenAttendance() {
  // At level 1 with a count of 0 the screen opens without looking at the clock; otherwise
  // CheckClaimPossibleSec seconds must have passed since CheckStartTime.
  if (PlayerData.CheckLv == 1 && PlayerData.CheckCount == 0) {
    if (StageScreens* screens = StageScreens::Current()) screens->OpenAttendance();
    return;
  }
  const double seconds = TimeManager::SecondsSince(PlayerData.CheckStartTime);
  if (seconds < ConstantData::CheckClaimPossibleSec) return;
  if (StageScreens* screens = StageScreens::Current()) screens->OpenAttendance();
}

double StageManager::AscensionReward(bool isAdAscension) const {
  double m = ConstantData::GetAscensionMagicite(PlayerData.Stage);
  // The stat is a percentage on top of the base: a base of 200 with a stat of 50 gives 300, and
  // 600 with the ad.
  m = m + m * static_cast<double>(PlayerStat.AscensionReward / 100.0f);
  return isAdAscension ? 2 * m : m;
}

void StageManager::StartAscension(bool isAdAscension) {
  if (isAscensioning) {
    engine::Debug::LogWarning("StageManager: an ascension is already running");
    return;
  }
  if (PlayerData.Stage < ConstantData::PossibleAscensionStage) {
    engine::Debug::LogWarning("StageManager: no ascension below stage " +
                              std::to_string(ConstantData::PossibleAscensionStage));
    return;
  }
  // Raised before anything is stopped and lowered at the end of Ascension; in between it blocks a
  // second request and kill gold.
  isAscensioning = true;
  // Both handles must be stopped: the set-up sequence ends by starting a new run, and a run ends
  // by winning the stage.
  StopAndClear(cSetStageSeq);
  StopAndClear(cStageSequence);
  if (NextStageSeq) NextStageSeq->Back();
  DieMinions();
  // Computed now, while PlayerData.Stage still holds the stage reached; the reset comes only after
  // the sequence's waits.
  const double magicite = AscensionReward(isAdAscension);
  StopEnemies();
  for (const auto& ref : std::vector(HeroBase::Heroes))
    if (HeroBase* hero = ref.Get()) hero->Stop();
  // Kept aside until the reset: a save during the sequence must never hold the magicite
  // without the restart, nor the restart without the magicite.
  pendingAscensionMagicite = magicite;
  StageChanged.Invoke();
  StartCoroutine(Ascension());
}

Routine StageManager::Ascension() {
  if (AscensionSequence) {
    AscensionSequence->gameObject()->SetActive(true);
    AscensionSequence->FadeIn();
  }
  DestroyEnemies();
  EnemySpawner::Ins()->StopSpawn();
  co_await WaitForSeconds{3};
  DestroyHeroes();
  for (const auto& slot : Slots)
    if (slot) slot->ClosePowerUpBtn();
  co_await WaitForSeconds{2};
  // Added to the field directly, without raising MagiciteChanged here. No wait stands between this
  // line and the reset, so both happen in one step.
  PlayerData.Magicite += pendingAscensionMagicite;
  pendingAscensionMagicite = 0;
  PlayerData.Ascension();
  RestartStage();
  StageChanged.Invoke();
  if (StageScreens* screens = StageScreens::Current()) screens->SetQuestBtn();
  // Lowered only after the restart, so the old field can pay no late gold into the new one.
  isAscensioning = false;
}

void StageManager::AddPlayerBuff(PlayerBuffType type, double durationTime) {
  if (PlayerBuffManager* buffs = PlayerBuffManager::Ins()) buffs->AddBuff(type, durationTime);
}

void StageManager::DieMinions() {
  // Walks a copy, so a minion leaving the list as it dies cannot upset the loop.
  for (const auto& ref : std::vector(MinionBase::Minions))
    if (MinionBase* minion = ref.Get()) minion->Die();
}

void StageManager::MoatOn() {
  if (Moat) Moat->SetActive(true);
}

void StageManager::OnAutoLvUp() {
  // A valid handle marks a running loop, so repeated calls do not start a second one.
  if (!cAutoLvUpSeq.valid()) cAutoLvUpSeq = StartCoroutine(AutoLvUpSeq());
}

void StageManager::OffAutoLvUp() { StopAndClear(cAutoLvUpSeq); }

Routine StageManager::AutoLvUpSeq() {
  while (true) {
    double total = 0;
    for (const auto& slot : PlayerData.Slots) total += ConstantData::GetLvUpCost(slot->Lv);
    // All or nothing: with costs of 10, 20 and 30, 59 gold levels up no slot and 60 gold lets each
    // try.
    if (PlayerData.Gold >= total)
      for (const auto& slot : std::vector(Slots))
        if (slot) slot->LevelUp();
    co_await WaitForSeconds{1};
  }
}

void StageManager::EnterDungeon() {
  PlayerData.Save();
  DestroyEnemies();
  if (EnemySpawner* spawner = EnemySpawner::Ins()) spawner->StopSpawn();
  DestroyHeroes();
  // Comes last and ends whatever coroutines this object still runs, the stage loop and automatic
  // level-up included.
  StopAllCoroutines();
}
