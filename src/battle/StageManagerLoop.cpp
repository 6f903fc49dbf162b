// The stage loop of the stage manager: set-up, run, win, lose and the castle wall.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/EnemySpawner.h"
#include "battle/HeroBase.h"
#include "battle/LoseStagePanel.h"
#include "battle/NextStageSequence.h"
#include "battle/PlayerLine.h"
#include "battle/Slot.h"
#include "battle/StageManager.h"
#include "battle/input/BattleInputManager.h"
#include "battle/minions/MinionBase.h"
#include "battle/supplies/SuppliesBase.h"
#include "battle/ports/FirstPlayTutorial.h"
#include "battle/ports/StageScreens.h"
#include "data/constants/ConstantData.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "foundation/pool/ObjectPooler.h"
#include "foundation/random/LotteryCalculator.h"
#include "engine/resources/Resources.h"
#include "shell/sound/SoundManager.h"

using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;

namespace {
// Rows are keyed by the number as text, so row 7 is looked up as "7"; callers must handle null.
const StageChart* StageRow(int rowNo) { return CsvData::Ins()->StageChart.Find(std::to_string(rowNo)); }
}  // namespace

Routine StageManager::SetStage(int stageNo) {
  co_await StartCoroutine(SetBg(stageNo));
  if (StageScreens* screens = StageScreens::Current()) screens->SetStageText(stageNo);
  if (NextStageSeq) NextStageSeq->NextStageSeq();
  co_await WaitForSeconds{1};
  if (FirstPlayTutorial* tutorial = FirstPlayTutorial::Current()) tutorial->SetTutorial();
  // After the background, a boss stage starts its run five seconds later (1 + 4 for the warning),
  // any other stage two seconds later (1 + 1).
  if (CheckBossStage(stageNo)) {
    co_await StartCoroutine(BossSequence());
  } else {
    co_await WaitForSeconds{1};
    // Not awaited, so the run below starts while the crate is still in its own five-second delay.
    if (CheckAppearSupplies()) StartCoroutine(AppearSupplies());
  }
  // The handle is kept so that a loss or an ascension can stop the run.
  cStageSequence = StartCoroutine(ProgressStage(stageNo));
}

Routine StageManager::SetBg(int stageNo) {
  const int rowNo = GetStageNo(stageNo);
  const StageChart* row = StageRow(rowNo);
  if (!row) {
    engine::Debug::LogError("StageManager: the stage table has no row " + std::to_string(rowNo));
    co_return;
  }
  if (!row->Bg.empty()) {
    // Tests the real stage number, not the row: stage 1 changes its background at once, while a
    // later stage that wraps round to row 1 still gets the fade and its four seconds.
    if (stageNo != 1) {
      co_await WaitForSeconds{2};
      if (LoseStagePanel) {
        LoseStagePanel->gameObject()->SetActive(true);
        LoseStagePanel->FadeIn();
      }
      co_await WaitForSeconds{2};
    }
    ChangeBackground(*row);
    co_return;
  }
  // A row without a background keeps the one on screen. Only when none is shown yet, as after
  // loading in mid-table, does the search below run: if rows 7 and 6 name none and row 5 does,
  // stage 7 shows row 5's, without a fade.
  if (Bg) co_return;
  for (int lower = rowNo - 1; lower >= 1; --lower) {
    const StageChart* below = StageRow(lower);
    if (below && !below->Bg.empty()) {
      ChangeBackground(*below);
      break;
    }
  }
}

void StageManager::ChangeBackground(const StageChart& row) {
  if (Bg) engine::Destroy(Bg.Get());
  Bg = engine::Resources::Instantiate("Prefabs/Bgs/" + row.Bg);
  // Changes the music only when the row names a track other than the current one, so a shared
  // track plays on without restarting.
  if (SoundManager* sound = SoundManager::Ins(); sound && !row.Bgm.empty() && sound->currentBgm != row.Bgm)
    sound->ChangeBGM(row.Bgm, false);
}

Routine StageManager::BossSequence() {
  if (StageScreens* screens = StageScreens::Current()) screens->OpenBossWarning();
  co_await WaitForSeconds{4};
}

bool StageManager::CheckAppearSupplies() {
  // Below this stage there is no roll, so the chance does not grow either.
  if (PlayerData.Stage < ConstantData::SuppliesAppearPossibleStage) return false;
  const float r = engine::Random::Range(0.0f, 100.0f);
  if (r <= appearSuppliesProb) {
    // A crate holds the chance back for the next twelve rolls.
    appearSuppliesProb = -120;
    return true;
  }
  // Every miss adds ten points: starting from 0, the eleventh roll in a row stands at 100 and must
  // succeed.
  appearSuppliesProb += 10;
  return false;
}

Routine StageManager::AppearSupplies() {
  co_await WaitForSeconds{5};
  std::vector<const SuppliesChart*> rows;
  std::vector<int> weights;
  for (const auto& [id, row] : CsvData::Ins()->SuppliesChart) {
    rows.push_back(&row);
    weights.push_back(row.Prob);
  }
  // Must come before the clamp, whose upper bound would be -1 for an empty table, below its lower
  // bound of 0.
  if (rows.empty()) {
    engine::Debug::LogError("StageManager: the supplies table is empty; no crate appears");
    co_return;
  }
  // The weights are in the same order as the rows, so the drawn index picks the row; the clamp
  // keeps an out-of-range draw inside the list.
  const int index = std::clamp(LotteryCalculator::LotteryCalc(weights), 0, static_cast<int>(rows.size()) - 1);
  if (auto* crate = ObjectPooler::SpawnFromPool<SuppliesBase>("Supplies", {0, 0, 0})) crate->Setup(*rows[index]);
}

Routine StageManager::ProgressStage(int stageNo) {
  // Lowered before the spawner starts; a flag left over from the previous stage would end the wait
  // below at once.
  LastEnemiesSpawned = false;
  RefreshLine();
  EnemySpawner::Ins()->Spawn(stageNo);
  while (!LastEnemiesSpawned) co_await NextFrame{};
  // With the field already empty when the last wave is flagged, the two pauses put the win four
  // seconds later.
  co_await WaitForSeconds{2};
  // A win needs two empty looks; once one look was empty, enemies seen later (summons) only
  // delay the win to the next empty look.
  while (!EnemyBase::Enemies.empty()) co_await WaitForSeconds{2};
  co_await WaitForSeconds{2};
  while (!EnemyBase::Enemies.empty()) co_await WaitForSeconds{2};
  WinStage();
}

void StageManager::RefreshLine() {
  for (const auto& ref : PlayerLines) {
    PlayerLine* line = ref.Get();
    if (!line) continue;
    line->gameObject()->SetActive(true);
    line->Refresh();
  }
  Hp = static_cast<int32_t>(PlayerLines.size());
}

void StageManager::WinStage() {
  // The stage must advance first, because the set-up below is given the new PlayerData.Stage.
  ChangeStage(1);
  cSetStageSeq = StartCoroutine(SetStage(PlayerData.Stage));
}

void StageManager::ChangeStage(int count) {
  PlayerData.ChangeStage(count);
  StageChanged.Invoke();
}

int StageManager::GetStageNo(int stageNo) const {
  const auto& table = CsvData::Ins()->StageChart;
  // Uses the row count as the last row's key, which works only while the rows are numbered 1 to n
  // without gaps.
  const StageChart* lastRow = table.Find(std::to_string(table.size()));
  // Also keeps a zero or negative number out of the remainder below.
  if (!lastRow || lastRow->No <= 0) {
    engine::Debug::LogError("StageManager: the stage table's rows are not numbered 1 to " +
                            std::to_string(table.size()));
    return stageNo;
  }
  const int last = lastRow->No;
  if (stageNo <= last) return stageNo;
  // With 100 rows, stage 101 gives 1 and stage 250 gives 50; stage 200 leaves 0, which stands for
  // row 100.
  const int r = stageNo % last;
  return r == 0 ? last : r;
}

bool StageManager::CheckBossStage(int stageNo) const {
  // Goes through the wrapped row, so boss stages come back in every round of the table; a missing
  // row counts as no boss.
  const StageChart* row = StageRow(GetStageNo(stageNo));
  return row && !row->Boss.empty();
}

void StageManager::LoseStage() {
  if (StageScreens* screens = StageScreens::Current()) screens->SetAscensionBtnEnabled(false);
  if (BattleInputManager* input = BattleInputManager::Ins()) input->isPause = true;
  if (cStageSequence.valid()) StopCoroutine(cStageSequence);
  // The handle is the once-only guard; the sequence clears it after the restart, so the next loss
  // can start again.
  if (!cLoseSeq.valid()) cLoseSeq = StartCoroutine(LoseStageSequence());
}

Routine StageManager::LoseStageSequence() {
  StopEnemies();
  DieMinions();
  // A copy keeps the indexes steady if the list changes while heroes react to the loss.
  const auto heroes = HeroBase::Heroes;
  for (size_t i = 0; i < heroes.size(); ++i) {
    if (HeroBase* hero = heroes[i].Get()) hero->Lose();
    if (i < Slots.size())
      if (Slot* slot = Slots[i].Get()) slot->Lose();
  }
  co_await WaitForSeconds{2};
  // The spawner is stopped only after the second wait, so enemies can still have arrived since the
  // last call.
  StopEnemies();
  if (LoseStagePanel) {
    LoseStagePanel->gameObject()->SetActive(true);
    LoseStagePanel->FadeIn();
  }
  co_await WaitForSeconds{2};
  StopEnemies();
  DestroyEnemies();
  EnemySpawner::Ins()->StopSpawn();
  const int below = std::max(1, PlayerData.Stage - 1);
  // Steps back one stage unless that one is a boss stage: from stage 8 the player restarts at 7,
  // or at 8 again if 7 has a boss.
  if (!CheckBossStage(below)) ChangeStage(-1);
  RestartStage();
  cLoseSeq = {};
  if (BattleInputManager* input = BattleInputManager::Ins()) input->isPause = false;
  if (StageScreens* screens = StageScreens::Current()) screens->SetAscensionBtnEnabled(true);
}
