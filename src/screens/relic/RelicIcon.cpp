/*
 * Draws an item's picture from its table row, then shows either its level or a lock, depending on
 * isOwn.
 */
#include "screens/relic/RelicIcon.h"

#include "data/records/PlayerRecords.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

void RelicIcon::SetIcon(const RelicData& data) {
  const RelicChart& chart = CsvData::Ins()->RelicChart.Get(data.Id);
  if (IconImg) IconImg->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(chart.Icon);
  SetLock(data);
  SetLevel(data, chart);
}

void RelicIcon::SetLock(const RelicData& data) {
  if (LvText) LvText->gameObject()->SetActive(data.isOwn);
  if (LockObj) LockObj->SetActive(!data.isOwn);
}

void RelicIcon::SetLevel(const RelicData& data, const RelicChart& chart) {
  if (!LvText) return;
  std::string text = "Lv." + std::to_string(data.Lv);
  // A MaxLv of 0 or less means no top level: level 3 stays "Lv.3" with MaxLv 0 and becomes
  // "Lv.3(Max)" with MaxLv 3.
  if (chart.MaxLv > 0 && data.Lv >= chart.MaxLv) text += "(Max)";
  LvText->text = text;
}
