/*
 * Fills one cell of the gacha result and plays its reveal. SetIcon sets the pictures and texts at
 * once, then starts the coroutine that times the bounce, the shine and the sound.
 */
#include "screens/equipment/EquipmentRewardIcon.h"

#include "data/localisation/LanguageManager.h"
#include "data/tables/EquipmentChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "shell/sound/SoundManager.h"

void EquipmentRewardIcon::SetIcon(const EquipmentChart& row) {
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Icons");
  const std::string grade = std::to_string(row.Grade);
  if (Bg) Bg->sprite = atlas->GetSprite("Equipment_Bg_" + grade);
  if (Frame) Frame->sprite = atlas->GetSprite("Equipment_Frame_" + grade);
  if (Image) Image->sprite = atlas->GetSprite(row.Icon);
  auto* lang = LanguageManager::Ins();
  // Only grades 1 to 5 have their name looked up; for another grade the text keeps what it showed
  // before.
  if (GradeText && row.Grade >= 1 && row.Grade <= 5) GradeText->text = lang->SetString("equipment_grade_" + grade);
  if (LvText) LvText->text = std::to_string(row.Level) + lang->SetString("EquipmentLv");
  StartCoroutine(DirectionSeq(row));
}

engine::Routine EquipmentRewardIcon::DirectionSeq(const EquipmentChart& row) {
  // The grade is copied before the first wait, so row is not read again once the coroutine has
  // been suspended.
  const int grade = row.Grade;
  transform()->set_localScale({2, 2, 2});
  // Shrinks from double to normal size in 0.5 s. The waits of 0.35 s and 0.15 s add up to the same
  // time, so the shine starts shortly before the cell settles and the sound comes as it does.
  engine::Tween::Scale(transform(), 1.0f, 0.5f)->SetEase(engine::Ease::InOutElastic);
  co_await engine::WaitForSeconds{0.35f};
  if (grade == 5 && Grade5Fx) Grade5Fx->SetActive(true);
  if (grade == 4 && Grade4Fx) Grade4Fx->SetActive(true);
  co_await engine::WaitForSeconds{0.15f};
  auto* sound = SoundManager::Ins();
  if (!sound) co_return;
  if (grade == 5)
    sound->PlaySFX("AppearAngel");
  else if (grade == 4)
    sound->PlaySFX("se_enchant_hero_2");
  else
    sound->PlaySFX("se_button_2");
}
