/*
 * Draws quests for the board, replaces the waiting ones and settles the finished ones.
 * LotteryQuests feeds both ResetQuest and ClearQuest with shuffled table rows. ClearQuest opens
 * the reward, counts the clear and raises the quest level before it draws the replacement, so the
 * draw can already use the new level. Both save the player record after their changes.
 */
#include "screens/quest/QuestManager.h"

#include <algorithm>

#include "data/constants/ConstantData.h"
#include "data/records/PlayerData.h"
#include "data/tables/CsvData.h"
#include "engine/log/Debug.h"
#include "foundation/random/Shuffle.h"
#include "screens/dialog/DialogManager.h"
#include "screens/quest/DialogQuest.h"
#include "screens/reward/RewardPayment.h"

std::vector<const QuestChart*> QuestManager::LotteryQuests() const {
  std::vector<const QuestChart*> candidates;
  const PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return candidates;
  for (const auto& [id, row] : CsvData::Ins()->QuestChart) {
    if (row.Lv > player->QuestLv) continue;
    // Running and finished quests count as held too, so a quest being cleared is not among its own
    // replacements.
    const bool onBoard =
        std::any_of(player->Quests.begin(), player->Quests.end(), [&](const auto& q) { return q && q->Id == row.Id; });
    if (!onBoard) candidates.push_back(&row);
  }
  Shuffle::ShuffleList(candidates);
  return candidates;
}

void QuestManager::ResetQuest() {
  PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return;
  const auto candidates = LotteryQuests();
  // The index also advances over skipped quests. With quest 0 running, quest 1 takes candidate 1
  // and candidate 0 goes unused, which still keeps the new quests distinct.
  for (size_t i = 0; i < player->Quests.size(); ++i) {
    QuestData* quest = player->Quests[i].get();
    if (!quest || quest->IsDiapatch) continue;
    // Too few candidates: the waiting quest stays as it is.
    if (i < candidates.size()) quest->ChangeQuest(*candidates[i]);
  }
  player->Save();
}

void QuestManager::ClearQuest(QuestData* data) {
  PlayerData* player = RewardPayment::LivePlayer();
  if (!player || !data) return;
  // Paid only for a quest that has finished by the game clock, whatever the row showed.
  data->CheckCompelete();
  if (!data->IsDiapatch || !data->IsComplete) {
    engine::Debug::LogWarning("QuestManager: quest " + data->Id + " has not finished; nothing is paid");
    return;
  }
  // An id without a table row has neither a reward nor a level to count, so both steps are left
  // out.
  const QuestChart* chart = CsvData::Ins()->QuestChart.Find(data->Id);
  if (!chart) {
    engine::Debug::LogError("QuestManager: quest " + data->Id + " is not in the quest table; it is replaced unpaid");
  } else {
    SendReward(*chart);
    player->ClearQuest(chart->Lv);
  }
  QuestPlayerLvUp();
  if (DialogQuest* board = DialogQuest::_Dialog.Get()) board->SetPlayerLv();
  const auto candidates = LotteryQuests();
  if (!candidates.empty())
    data->ChangeQuest(*candidates[0]);
  else if (chart)
    data->ChangeQuest(*chart);  // no other quest to draw: the same one waits again
  player->Save();
}

void QuestManager::SendReward(const QuestChart& chart) {
  if (auto* dialogs = DialogManager::Ins()) dialogs->OpenAdReward(chart);
}

void QuestManager::QuestPlayerLvUp() {
  PlayerData* player = RewardPayment::LivePlayer();
  if (!player) return;
  const int lv = player->QuestLv;
  // Levels 1 to 7 read thresholds 0 to 6; this test keeps the index in that range. One call raises
  // the level by one step at most.
  if (lv < 1 || lv >= kTopQuestLv) return;
  if (player->ClearQuestCount >= ConstantData::QuestLvPerClearCount[static_cast<size_t>(lv - 1)]) player->QuestLvUp();
}

int QuestManager::GetQuestLevel() const {
  const PlayerData* player = RewardPayment::LivePlayer();
  // Without a live player the lowest level is reported.
  return player ? player->QuestLv : 1;
}
