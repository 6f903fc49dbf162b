/*
 * Fills a fixed set of cells with the live equipment of one type, sorted by id. Opening wires the
 * two tab buttons and then goes through ClickBtn, which refills the cells before it moves the
 * selection mark. A cell's tap hands its record to the item dialog. That dialog calls
 * SetEquipmentIcons through _Dialog after a change, so the reference is set on opening and dropped
 * in OnDisable.
 */
#include "screens/equipment/DialogEquipment.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/localisation/LanguageManager.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/dialog/DialogManager.h"
#include "screens/equipment/EquipmentIcon.h"

namespace {
// An id read as a whole number, so "10" follows "9"; ids that are no number go last, by text.
long long NumericId(const std::string& id) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), v);
  // The whole text must parse: "12a" stops before its end and gets the largest value, as do an
  // empty id and a number too large for long long.
  if (ec != std::errc() || end != id.data() + id.size()) return std::numeric_limits<long long>::max();
  return v;
}
}  // namespace

void DialogEquipment::OpenDialog() {
  if (TitleText) TitleText->text = LanguageManager::Ins()->SetString("Equipment");
  const engine::Ref<DialogEquipment> self(this);
  if (WeaponBtn) {
    WeaponBtn->onClick.RemoveAll();
    WeaponBtn->onClick.Add([self] {
      if (self) self->ClickBtn(EquipmentType::Weapon);
    });
  }
  if (AccBtn) {
    AccBtn->onClick.RemoveAll();
    AccBtn->onClick.Add([self] {
      if (self) self->ClickBtn(EquipmentType::Acc);
    });
  }
  ClickBtn(EquipmentType::Weapon);
  _Dialog = this;
  Show(true, false);
}

void DialogEquipment::ClickBtn(EquipmentType type) {
  SetEquipmentIcons(type);
  if (type != EquipmentType::Weapon && type != EquipmentType::Acc) return;
  if (WeaponSelectedObj) WeaponSelectedObj->SetActive(type == EquipmentType::Weapon);
  if (AccSelectedObj) AccSelectedObj->SetActive(type == EquipmentType::Acc);
}

void DialogEquipment::SetEquipmentIcons(EquipmentType type) {
  StageHub* hub = StageHub::Current();
  EquipmentSaveData* equipment = hub ? hub->LiveEquipmentData() : nullptr;
  if (!equipment) {
    engine::Debug::LogWarning("DialogEquipment: no live equipment record");
    return;
  }
  // The cells keep these pointers after the call, so the records must outlive the cells' use of
  // them.
  std::vector<EquipmentData*> items;
  for (auto& d : equipment->Datas)
    if (d->Type == type) items.push_back(d.get());
  std::stable_sort(items.begin(), items.end(), [](const EquipmentData* a, const EquipmentData* b) {
    const long long x = NumericId(a->Id), y = NumericId(b->Id);
    // Ids of equal number fall back to text order, so "07" comes before "7" and ids that are no
    // number sort among themselves.
    return x != y ? x < y : a->Id < b->Id;
  });
  // A mismatch is only logged: items beyond the last cell are not shown, and spare cells are
  // hidden below.
  if (items.size() != Icons.size())
    engine::Debug::LogWarning("DialogEquipment: " + std::to_string(items.size()) + " items for " +
                              std::to_string(Icons.size()) + " cells");
  const engine::Ref<DialogEquipment> self(this);
  for (size_t i = 0; i < Icons.size(); ++i) {
    if (!Icons[i]) continue;
    // A cell without an item of its own shows nothing.
    Icons[i]->gameObject()->SetActive(i < items.size());
    if (i >= items.size()) continue;
    Icons[i]->Setup(items[i], [self](EquipmentData* d) {
      if (self) self->OpenEquipmentInfo(d);
    });
  }
}

void DialogEquipment::OpenEquipmentInfo(EquipmentData* data) { DialogManager::Ins()->OpenEquipmentInfo(data); }

void DialogEquipment::OnDisable() { _Dialog.Reset(); }
