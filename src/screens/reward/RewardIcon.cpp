/*
 * Draws one reward as a sprite and an amount text. Three SetIcon overloads take a quest row, an
 * attendance row or a bare kind and value; they share SetSprite for the picture and differ in how
 * the number is worked out and written. The marks for a claimed or selected day are switched
 * separately, and parts that an icon lacks are skipped.
 */
#include "screens/reward/RewardIcon.h"

#include <string>

#include <cmath>

#include "data/csv/EnumName.h"
#include "data/localisation/LanguageManager.h"
#include "data/stat/PlayerStat.h"
#include "data/tables/AttendanceChart.h"
#include "data/tables/QuestChart.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"
#include "screens/reward/RewardPayment.h"

namespace {
std::string Minutes(double value) { return NumberText::Double(value) + LanguageManager::Ins()->SetString("Minute"); }

// This relies on the order of the enum: a kind placed between Gold and UseAutoSkill would also get
// an amount, and one outside keeps whatever text the icon had.
bool PaidInUnits(RewardType type) { return type >= RewardType::Gold && type <= RewardType::UseAutoSkill; }

void SetSprite(engine::Image* img, RewardType type) {
  // The atlas sprite must carry exactly the name that EnumToString gives for the kind.
  if (img) img->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(EnumToString(type));
}
}  // namespace

double RewardIcon::QuestAmount(float rewardValue, float questRewardPercent) {
  const float x = rewardValue + rewardValue * (questRewardPercent / 100.0f);
  // A value of 10 with 25 percent is 12.5 and becomes 12, while 14 with 25 percent is 17.5 and
  // becomes 18.
  return std::nearbyint(static_cast<double>(x));
}

void RewardIcon::SetIcon(const QuestChart& chart) {
  SetSprite(IconImg.Get(), chart.RewardType);
  if (!Amount || !PaidInUnits(chart.RewardType)) return;
  // The live sheet through the hub; without one no quest bonus applies.
  const PlayerStat* stat = RewardPayment::LiveStat();
  const double x = QuestAmount(chart.RewardValue, stat ? stat->QuestReward : 0.0f);
  // Only soul stones read as a plain number here; gold and the buffs read as minutes.
  Amount->text = chart.RewardType == RewardType::SoulStone ? NumberText::Double(x) : Minutes(x);
}

void RewardIcon::SetIcon(const AttendanceChart& chart, int lv) {
  SetSprite(IconImg.Get(), chart.RewardType);
  if (!Amount || !PaidInUnits(chart.RewardType)) return;
  const double x = chart.GetAmount(lv);
  Amount->text = chart.RewardType == RewardType::SoulStone ? ExtensionMethods::ToCurrencyString(x) : Minutes(x);
}

void RewardIcon::CheckOn() {
  if (CheckObj) CheckObj->SetActive(true);
}

void RewardIcon::CheckOff() {
  if (CheckObj) CheckObj->SetActive(false);
}

void RewardIcon::SelectedFrameOn() {
  if (SelectedFrame) SelectedFrame->gameObject()->SetActive(true);
}

void RewardIcon::SelectedFrameOff() {
  if (SelectedFrame) SelectedFrame->gameObject()->SetActive(false);
}

void RewardIcon::SetIcon(RewardType type, double value, RewardValueShowType valueShowType) {
  SetSprite(IconImg.Get(), type);
  if (!Amount) return;
  // Negative values count as "no amount" too, so a caller can pass -1 to show the picture alone.
  const bool none = value <= 0;
  switch (type) {
    case RewardType::Gold:
      if (valueShowType == RewardValueShowType::Time)
        Amount->text = Minutes(value);
      else
        Amount->text = none ? "" : ExtensionMethods::ToCurrencyString(value);
      break;
    case RewardType::SoulStone:
      Amount->text = none ? "" : NumberText::Double(value);
      break;
    case RewardType::GameSpeed:
    case RewardType::GainGold:
    case RewardType::UseAutoSkill:
      Amount->text = none ? "" : Minutes(value);
      break;
    case RewardType::EnchantStone:
      Amount->text = none ? "" : ExtensionMethods::ToCurrencyString(value);
      break;
    // The text stays as it was, so an icon used again for None keeps its former amount.
    case RewardType::None:
      break;
  }
}
