/*
 * Turns each open request into three steps: find the scene's dialog parent, instantiate the layout
 * named after the class, and call the new dialog's own open method. Instantiate does the first two
 * and yields the base component, Create narrows it to the requested type, and the Open methods
 * forward their arguments. When a step fails the result is null and the Open method does nothing,
 * so its caller gets no return value to tell. The parent handle is the state these calls share.
 */
#include "screens/dialog/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "screens/dialog/DialogBossWarning.h"
#include "screens/dialog/DialogCautionBar.h"
#include "screens/dialog/DialogConfirmAndCancel.h"
#include "screens/dialog/DialogReceiveReward.h"
#include "screens/dungeon/DialogDungeon.h"
#include "screens/dungeon/DialogDungeonInfo.h"
#include "screens/dungeon/DialogDungeonWin.h"
#include "screens/equipment/DialogEquipment.h"
#include "screens/equipment/DialogEquipmentInfo.h"
#include "screens/equipment/DialogGachaEquipment.h"
#include "screens/heroes/DialogHero.h"
#include "screens/heroes/DialogHeroInfo.h"
#include "screens/powerup/DialogSlotPowerUp.h"
#include "screens/quest/DialogQuest.h"
#include "screens/quest/DialogQuestInfo.h"
#include "screens/relic/DialogCastle.h"
#include "screens/relic/DialogRelic.h"
#include "screens/reward/DialogAdReward.h"
#include "screens/reward/DialogAscension.h"
#include "screens/reward/DialogAttendance.h"
#include "screens/reward/DialogOfflineReward.h"
#include "screens/settings/DialogSetting.h"
#include "screens/shop/DialogShop.h"

void DialogManager::SetDialogTransform() {
  // Emptied before the search, so a failed lookup leaves no handle to an earlier scene's parent
  // and the next open searches again.
  DialogTrf.Reset();
  auto* canvas = engine::GameObject::Find("Ui Canvas");
  engine::Transform* parent = canvas ? canvas->transform()->Find("Dialog") : nullptr;
  if (!parent) {
    engine::Debug::LogError("DialogManager: the scene has no \"Ui Canvas/Dialog\" to hold dialogs");
    return;
  }
  DialogTrf = parent;
}

DialogController* DialogManager::Instantiate(const std::string& className) {
  // An empty handle triggers one lookup, so a dialog can open even if SetDialogTransform was not
  // called beforehand. If the scene has no parent, nothing is instantiated.
  if (!DialogTrf) SetDialogTransform();
  if (!DialogTrf) return nullptr;
  // For "DialogHero" the pieces join to "Prefabs/Dialogs/DialogHero", so a layout must bear
  // exactly the name passed here.
  auto* go = engine::Resources::Instantiate(std::string("Prefabs/") + Path + className, DialogTrf.Get());
  if (!go) return nullptr;
  auto* dialog = go->GetComponent<DialogController>();
  if (!dialog) {
    engine::Debug::LogError("DialogManager: the layout of " + className + " has no dialog component");
    // The instance already sits under the dialog parent and would stay there if it were not
    // destroyed. The null component is then returned as the failure result.
    engine::Destroy(go);
  }
  return dialog;
}

// T must derive from DialogController. The body is in this source file, so the Open methods that
// use it belong here too.
template <typename T>
T* DialogManager::Create(const std::string& className) {
  DialogController* dialog = Instantiate(className);
  if (!dialog) return nullptr;
  // The layout decides which component exists, so the requested type is checked at run time. A
  // layout with a different dialog on it is destroyed and reported as null instead of being used
  // through the wrong type.
  auto* typed = dynamic_cast<T*>(dialog);
  if (!typed) {
    engine::Debug::LogError("DialogManager: the layout of " + className + " holds another kind of dialog");
    engine::Destroy(dialog->gameObject());
  }
  return typed;
}

void DialogManager::OpenHero() {
  if (auto* d = Create<DialogHero>("DialogHero")) d->OpenDialog();
}
// The pointer is handed on as received, without a null test; what it may be is up to the dialog's
// OpenDialog.
void DialogManager::OpenHeroInfo(HeroData* data) {
  if (auto* d = Create<DialogHeroInfo>("DialogHeroInfo")) d->OpenDialog(data);
}
void DialogManager::OpenRelic() {
  if (auto* d = Create<DialogRelic>("DialogRelic")) d->OpenDialog();
}
void DialogManager::OpenCastle() {
  if (auto* d = Create<DialogCastle>("DialogCastle")) d->OpenDialog();
}
void DialogManager::OpenAscension() {
  if (auto* d = Create<DialogAscension>("DialogAscension")) d->OpenDialog();
}
void DialogManager::OpenQuest() {
  if (auto* d = Create<DialogQuest>("DialogQuest")) d->OpenDialog();
}
void DialogManager::OpenQuestInfo(QuestData* data) {
  if (auto* d = Create<DialogQuestInfo>("DialogQuestInfo")) d->OpenDialog(data);
}

void DialogManager::OpenReceiveReward(RewardType type, double value) {
  if (auto* d = Create<DialogReceiveReward>("DialogReceiveReward")) d->OpenDialog(type, value);
}

// Both overloads use the one layout "DialogAdReward"; the chart's type selects which OpenDialog
// fills it.
void DialogManager::OpenAdReward(const SuppliesChart& chart) {
  if (auto* d = Create<DialogAdReward>("DialogAdReward")) d->OpenDialog(chart);
}
void DialogManager::OpenAdReward(const QuestChart& chart) {
  if (auto* d = Create<DialogAdReward>("DialogAdReward")) d->OpenDialog(chart);
}
void DialogManager::OpenSetting() {
  if (auto* d = Create<DialogSetting>("DialogSetting")) d->OpenDialog();
}
void DialogManager::OpenOfflineReward() {
  if (auto* d = Create<DialogOfflineReward>("DialogOfflineReward")) d->OpenDialog();
}
void DialogManager::OpenSlotPowerUp(SlotData* data) {
  if (auto* d = Create<DialogSlotPowerUp>("DialogSlotPowerUp")) d->OpenDialog(data);
}
void DialogManager::OpenAttendance() {
  if (auto* d = Create<DialogAttendance>("DialogAttendance")) d->OpenDialog();
}
void DialogManager::OpenShop() {
  if (auto* d = Create<DialogShop>("DialogShop")) d->OpenDialog();
}
void DialogManager::OpenEquipment() {
  if (auto* d = Create<DialogEquipment>("DialogEquipment")) d->OpenDialog();
}
void DialogManager::OpenEquipmentInfo(EquipmentData* data) {
  if (auto* d = Create<DialogEquipmentInfo>("DialogEquipmentInfo")) d->OpenDialog(data);
}
// The layout and class are named DialogGachaEquipment, without the "Info" of this method, and the
// layout is found by that shorter name.
void DialogManager::OpenGachaEquipmentInfo(const std::vector<std::string>& ids) {
  if (auto* d = Create<DialogGachaEquipment>("DialogGachaEquipment")) d->OpenDialog(ids);
}
void DialogManager::OpenDungeon() {
  if (auto* d = Create<DialogDungeon>("DialogDungeon")) d->OpenDialog();
}
void DialogManager::OpenDungeonInfo(const DungeonChart& chart) {
  if (auto* d = Create<DialogDungeonInfo>("DialogDungeonInfo")) d->OpenDialog(chart);
}
void DialogManager::OpenDungeonWin(double getSoulStone, double getEnchantStone) {
  if (auto* d = Create<DialogDungeonWin>("DialogDungeonWin")) d->OpenDialog(getSoulStone, getEnchantStone);
}

void DialogManager::OpenCautionBar(const std::string& cautionText) {
  if (auto* d = Create<DialogCautionBar>("DialogCautionBar")) d->SetDialog(cautionText);
}

// The action is moved into the dialog. If the dialog cannot be created, the action is dropped
// without being run.
void DialogManager::OpenConfirmAndCancel(const std::string& title, const std::string& desc,
                                         std::function<void()> action) {
  if (auto* d = Create<DialogConfirmAndCancel>("DialogConfirmAndCancel")) d->SetDialog(title, desc, std::move(action));
}

void DialogManager::OpenBossWarning() {
  if (auto* d = Create<DialogBossWarning>("DialogBossWarning")) d->OpenDialog();
}
