/*
 * Dresses the portrait from the hero's table row and runs the skill's ready signal and the fade at
 * the end. SetUp makes the material that Die later fades. SetCoolTimeFrame raises the ready text
 * once when the fill is complete, and a successful tap or Die takes it down again, which allows
 * the next signal.
 */
#include "battle/HeroUi.h"

#include "battle/HeroBase.h"
#include "battle/HeroStat.h"
#include "battle/skills/SkillController.h"
#include "data/csv/EnumName.h"
#include "data/records/PlayerRecords.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "shell/sound/SoundManager.h"

namespace {
constexpr const char* kCharacters = "Sprites/Characters";
}

void HeroUi::SetUp(HeroData* record) {
  if (IconBg) {
    // Cloned so that the fade touches this portrait alone. The background and its child graphics
    // share the one copy and so fade together.
    mat = IconBg->material()->Clone();
    mat->SetFloat("_FadeAmount", 0);
    for (auto* graphic : IconBg->GetComponentsInChildren<engine::Graphic>(true)) graphic->set_material(mat);
  }
  me = GetComponent<HeroBase>();
  for (auto& star : Stars)
    if (star) star->SetActive(false);
  if (!record) return;
  const HeroChart* chart = HeroStat::FindChart(record->Id, record->Grade);
  if (!chart) return;
  auto* atlas = engine::SpriteAtlas::Get(kCharacters);
  const std::string attr(EnumName(chart->Attr));
  if (IconImg) IconImg->sprite = atlas->GetSprite(chart->Model);
  if (IconFrame) IconFrame->sprite = atlas->GetSprite("Frame_Circle_" + attr);
  if (IconBg) IconBg->sprite = atlas->GetSprite("Bg_Circle_" + attr);
  // Bounded by both numbers: grade 3 lights stars 0 to 2, and a grade above the star count lights
  // them all.
  for (int i = 0; i < chart->Grade && i < static_cast<int>(Stars.size()); ++i)
    if (Stars[static_cast<size_t>(i)]) Stars[static_cast<size_t>(i)]->SetActive(true);
  if (IconBtn) {
    // Clears earlier listeners, so a second SetUp does not make one tap use the skill twice.
    IconBtn->onClick.RemoveAll();
    IconBtn->onClick.Add([this] {
      if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_button_2");
      HeroBase* hero = me.Get();
      // The ready text stays up when UseSkill refuses.
      if (hero && hero->SkillCon && hero->SkillCon->UseSkill()) CloseSkillReadyText();
    });
  }
}

std::string HeroUi::ReadyTextId() const {
  HeroBase* hero = me.Get();
  return "ReadyText" + (hero && hero->Data ? hero->Data->Id : std::string());
}

void HeroUi::SetCoolTimeFrame(float v) {
  if (SkillCoolTimeFrame) SkillCoolTimeFrame->fillAmount = v;
  // skillReady keeps repeated calls at full fill from starting another blink.
  if (v >= 1 && !skillReady) ShowSkillReadyText();
}

void HeroUi::ShowSkillReadyText() {
  skillReady = true;
  if (!SkillReadyText) return;
  engine::Color c = SkillReadyText->color;
  // A blink killed midway leaves the alpha anywhere between 0 and 1, so it is put back to 1 before
  // the new one starts.
  c.a = 1;
  SkillReadyText->color = c;
  SkillReadyText->gameObject()->SetActive(true);
  engine::Tween::Fade(SkillReadyText.Get(), 0, 1)
      ->SetEase(engine::Ease::InOutQuad)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      ->SetId(ReadyTextId());
}

void HeroUi::CloseSkillReadyText() {
  // The blink loops without end, so it has to be killed by the same id it was started with.
  engine::Tween::Kill(ReadyTextId());
  if (SkillReadyText) SkillReadyText->gameObject()->SetActive(false);
  skillReady = false;
}

engine::Routine HeroUi::Die() {
  if (IconBtn) IconBtn->interactable = false;
  CloseSkillReadyText();
  if (mat) engine::Tween::MaterialFloat(mat, "_FadeAmount", 1, 2)->SetEase(engine::Ease::InOutQuad);
  // Matches the 2 s fade, so a caller that waits for this routine resumes when the portrait is
  // gone.
  co_await engine::WaitForSeconds{2};
}
