/*
 * Slides the banner from the left through the centre and out to the right, then returns it to the
 * left for the next stage. The whole run takes 0.5 + 1 + 0.5 = 2 s and can be cut short with Back.
 */
#include "battle/NextStageSequence.h"

#include <string>

#include "battle/StageManager.h"
#include "data/localisation/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Text.h"
#include "shell/sound/SoundManager.h"

void NextStageSequence::NextStageSeq() {
  StageManager* stage = StageManager::Ins();
  if (StageText && stage)
    StageText->text = LanguageManager::Ins()->SetString("Stage") + " " + std::to_string(stage->PlayerData.Stage);
  if (!ObjRect) return;
  engine::Ref<engine::RectTransform> rect = ObjRect;
  auto seq = engine::Tween::Sequence();
  seq->Append(engine::Tween::AnchorPosX(rect.Get(), kShowX, 0.5f)->SetEase(engine::Ease::InOutQuad));
  seq->AppendCallback([] {
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_enchant_hero_2");
  });
  seq->AppendInterval(1);
  seq->Append(engine::Tween::AnchorPosX(rect.Get(), kLeaveX, 0.5f)->SetEase(engine::Ease::InOutQuad));
  // The jump from 900 to -900 is a plain assignment, so the banner does not slide back across the
  // screen.
  seq->AppendCallback([rect] {
    if (rect) rect->set_anchoredPosition({kRestX, rect->anchoredPosition().y});
  });
  // Back finds the sequence through this target.
  seq->SetTarget(gameObject());
}

void NextStageSequence::Back() {
  // Killed first, or the running slide would overwrite the rest position.
  engine::Tween::KillTarget(gameObject());
  if (ObjRect) ObjRect->set_anchoredPosition({kRestX, ObjRect->anchoredPosition().y});
}
