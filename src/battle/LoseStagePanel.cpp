/*
 * Plays a timed cover-and-clear fade on the panel's own copy of its image material; Awake must
 * have made that copy, or FadeIn does nothing.
 */
#include "battle/LoseStagePanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"

void LoseStagePanel::Awake() {
  if (!Img) Img = GetComponent<engine::Image>();
  if (Img) {
    mat = Img->material()->Clone();
    Img->set_material(mat);
  }
  gameObject()->SetActive(false);
}

void LoseStagePanel::FadeIn() {
  if (!mat) return;
  engine::Ref<engine::GameObject> self(gameObject());
  auto seq = engine::Tween::Sequence();
  seq->Append(engine::Tween::MaterialFloat(mat, "_FadeAmount", 0, 2)->SetEase(engine::Ease::InOutQuad));
  seq->AppendInterval(0.5f);
  seq->Append(engine::Tween::MaterialFloat(mat, "_FadeAmount", 1, 2)->SetEase(engine::Ease::Linear));
  // Runs after 2 + 0.5 + 2 = 4.5 s, by which time the object may be gone, hence the check.
  seq->AppendCallback([self] {
    if (self) self->SetActive(false);
  });
}
