#pragma once
#include <vector>

#include "foundation/singleton/SceneSingleton.h"

class QuestChart;
class QuestData;

// The rules of the quest board: drawing candidate quests, refreshing the waiting quests,
// clearing a finished quest and raising the quest level. Placed in the main scene.
class QuestManager : public SceneSingleton<QuestManager> {
 public:
  // Quest level with no threshold above it.
  static constexpr int kTopQuestLv = 8;

  // The quests of the table up to the quest level that the board does not hold, shuffled.
  std::vector<const QuestChart*> LotteryQuests() const;
  // Every waiting quest becomes the candidate at its own position; running and finished ones
  // stay. Saves.
  void ResetQuest();
  // A finished quest: its reward dialog opens, the clear is counted, the quest level may rise
  // and a new quest takes its place. Saves. A quest that is not finished is refused.
  void ClearQuest(QuestData* data);
  void SendReward(const QuestChart& chart);
  void QuestPlayerLvUp();
  int GetQuestLevel() const;
};
