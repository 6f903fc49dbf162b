/*
 * Plays the timed ascension effect: sound, then an image faded in and out, then the object hides
 * itself. FadeIn only queues the steps and returns; activating the object is left to the caller.
 */
#include "battle/AscensionSequence.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "shell/sound/SoundManager.h"

void AscensionSequence::Awake() { gameObject()->SetActive(false); }

void AscensionSequence::FadeIn() {
  if (effect) effect->SetActive(true);
  if (auto* sound = SoundManager::Ins()) sound->PlaySFX("se_rebirth");
  engine::Ref<engine::GameObject> self(gameObject());
  auto seq = engine::Tween::Sequence();
  seq->AppendInterval(3);
  if (Img) {
    seq->Append(engine::Tween::Fade(Img.Get(), 1, 2)->SetEase(engine::Ease::InOutQuad));
    seq->AppendInterval(1);
    seq->Append(engine::Tween::Fade(Img.Get(), 0, 2)->SetEase(engine::Ease::InOutQuad));
  } else {
    // Stands in for the fades, 2 + 1 + 2, so the object hides after 18 with or without an image.
    seq->AppendInterval(5);
  }
  seq->AppendInterval(10);
  seq->AppendCallback([self] {
    if (self) self->SetActive(false);
  });
}
