#include "screens/reward/RewardIcon.h"

#include <string>

#include "data/csv/EnumName.h"
#include "data/localisation/LanguageManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"
#include "foundation/text/TextForm.h"

namespace {
std::string Minutes(double value) { return NumberText::Double(value) + LanguageManager::Ins()->SetString("Minute"); }
}  // namespace

void RewardIcon::SetIcon(RewardType type, double value, RewardValueShowType valueShowType) {
  if (IconImg) IconImg->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(EnumToString(type));
  if (!Amount) return;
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
    case RewardType::None:
      break;
  }
}
