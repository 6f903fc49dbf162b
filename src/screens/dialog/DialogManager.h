#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Object.h"
#include "foundation/singleton/SingletonObject.h"

namespace engine {
class Transform;
}
class DialogController;
class DungeonChart;
class EquipmentData;
class HeroData;
class QuestChart;
class QuestData;
class SlotData;
class SuppliesChart;

// Opens every dialog: each open operation creates a fresh instance of the layout
// "Prefabs/Dialogs/<class name>" under the dialog parent and hands it the arguments. Nothing is
// cached: every open makes a new instance and every close destroys it.
class DialogManager : public SingletonObject<DialogManager> {
 public:
  // Folder of the dialog layouts inside "Prefabs/".
  static constexpr const char* Path = "Dialogs/";

  // Parent of every dialog: the "Dialog" child of the scene's "Ui Canvas".
  engine::Ref<engine::Transform> DialogTrf;

  // Looks the parent up anew; called at the start of each scene that opens dialogs.
  void SetDialogTransform();

  void OpenHero();
  void OpenHeroInfo(HeroData* data);
  void OpenRelic();
  void OpenCastle();
  void OpenAscension();
  void OpenQuest();
  void OpenQuestInfo(QuestData* data);
  void OpenReceiveReward(RewardType type, double value);
  void OpenAdReward(const SuppliesChart& chart);
  void OpenAdReward(const QuestChart& chart);
  void OpenSetting();
  void OpenOfflineReward();
  void OpenSlotPowerUp(SlotData* data);
  void OpenAttendance();
  void OpenShop();
  void OpenEquipment();
  void OpenEquipmentInfo(EquipmentData* data);
  void OpenGachaEquipmentInfo(const std::vector<std::string>& ids);
  void OpenDungeon();
  void OpenDungeonInfo(const DungeonChart& chart);
  void OpenDungeonWin(double getSoulStone, double getEnchantStone);
  void OpenCautionBar(const std::string& cautionText);
  void OpenConfirmAndCancel(const std::string& title, const std::string& desc, std::function<void()> action);
  void OpenBossWarning();

 private:
  // The new instance's dialog component of type T, or null (logged) when the layout is missing
  // or holds no such component.
  template <typename T>
  T* Create(const std::string& className);
  DialogController* Instantiate(const std::string& className);
};
