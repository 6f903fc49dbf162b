/*
 * Runs a gacha row from its set-up to the drawn result. A tap goes to OnGacha, which checks the
 * balance, pays, draws, opens the result dialog and then redraws the level and progress. The base
 * class holds this whole flow, and the two subclasses at the end only choose between the weapon
 * and accessory fields and draws.
 */
#include "screens/equipment/EquipmentGachaBar.h"

#include "data/localisation/LanguageManager.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "data/tables/CsvData.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"

namespace {
EquipmentSaveData* LiveEquipment() {
  StageHub* hub = StageHub::Current();
  return hub ? hub->LiveEquipmentData() : nullptr;
}
}  // namespace

void EquipmentGachaBar::Setup() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString(TitleKey());
  if (InfoBtn) {
    InfoBtn->onClick.RemoveAll();
    InfoBtn->onClick.Add([] { engine::Device::OpenURL(engine::Settings::Current().gachaInfoUrl); });
  }
  // Price and count are copied into each handler, so both buttons share one body and differ only
  // in these two values.
  auto wire = [this](const engine::Ref<engine::Button>& btn, double price, int count) {
    if (!btn) return;
    btn->onClick.RemoveAll();
    btn->onClick.Add([self = engine::Ref<EquipmentGachaBar>(this), price, count] {
      if (self) self->OnGacha(price, count);
    });
  };
  wire(Gacha15Btn, kPrice15, 15);
  wire(Gacha35Btn, kPrice35, 35);
  SetLvAndExp();
  MarkSetUp();
}

void EquipmentGachaBar::OnGacha(double price, int count) {
  StageHub* hub = StageHub::Current();
  PlayerData* player = hub ? hub->LivePlayerData() : nullptr;
  EquipmentSaveData* equipment = LiveEquipment();
  if (!player || !equipment) {
    engine::Debug::LogWarning("EquipmentGachaBar: no live records; nothing is drawn");
    return;
  }
  // A balance equal to the price is enough: 500 stones buy the 15 draws. This check has to come
  // before the transaction, as nothing after it looks at the balance again.
  if (player->SoulStone < price) {
    DialogManager::Ins()->OpenCautionBar("not_enough_soulstone");
    return;
  }
  std::vector<std::string> ids;
  {
    // The payment and the draw become durable together.
    engine::SaveTransaction group;
    hub->ChangeSoulStone(-price);
    ids = Draw(*equipment, count);
    group.Commit();
  }
  // Opened only after the commit, so the items revealed belong to a draw that has already been
  // paid for and saved.
  DialogManager::Ins()->OpenGachaEquipmentInfo(ids);
  // The draw may have moved the level and experience, so both are read again from the record.
  SetLvAndExp();
}

void EquipmentGachaBar::SetLvAndExp() {
  const EquipmentSaveData* equipment = LiveEquipment();
  if (!equipment) return;
  const int lv = Lv(*equipment);
  const int exp = Exp(*equipment);
  if (LvText) LvText->text = std::to_string(lv);
  // From level 8 the row reads MAX with a full bar and returns before the table lookup, so the top
  // level needs no row there.
  if (lv >= kTopLv) {
    if (ExpText) ExpText->text = "MAX";
    if (ExpFill) ExpFill->fillAmount = 1;
    return;
  }
  const EquipmentLvChart* row = CsvData::Ins()->EquipmentLvChart.Find(std::to_string(lv));
  if (!row) {
    engine::Debug::LogError("EquipmentLvChart has no row for gacha level " + std::to_string(lv));
    return;
  }
  if (ExpText) ExpText->text = std::to_string(exp) + " / " + std::to_string(row->NeedCount);
  // The casts keep the fraction, so 30 of 120 fills 0.25 of the bar. A NeedCount of zero or less
  // shows a full bar instead of being divided by.
  if (ExpFill)
    ExpFill->fillAmount = row->NeedCount > 0 ? static_cast<float>(exp) / static_cast<float>(row->NeedCount) : 1.0f;
}

int WeaponGachaBar::Lv(const EquipmentSaveData& e) const { return e.WeaponLv; }
int WeaponGachaBar::Exp(const EquipmentSaveData& e) const { return e.WeaponExp; }
std::vector<std::string> WeaponGachaBar::Draw(EquipmentSaveData& e, int count) const { return e.GachaWeapon(count); }

int AccGachaBar::Lv(const EquipmentSaveData& e) const { return e.AccLv; }
int AccGachaBar::Exp(const EquipmentSaveData& e) const { return e.AccExp; }
std::vector<std::string> AccGachaBar::Draw(EquipmentSaveData& e, int count) const { return e.GachaAcc(count); }
