/*
 * Switches a wall line between intact and broken, with count as the state and the material fade
 * following it. Collider and count change at once, while the fade runs on for 1 or 2 s. Both
 * directions use one tween id, so a new fade replaces the old one.
 */
#include "battle/PlayerLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

void PlayerLine::Awake() {
  count = 1;
  if (!Img) Img = GetComponent<engine::SpriteRenderer>();
  if (Img) {
    mat = Img->material()->Clone();
    Img->set_material(mat);
  }
}

engine::BoxCollider2D* PlayerLine::Collider() const { return GetComponent<engine::BoxCollider2D>(); }

// The instance id keeps one line's Kill from ending the fade of another.
std::string PlayerLine::TweenId() const { return "PlayerLine" + std::to_string(GetInstanceID()); }

void PlayerLine::Refresh() {
  count = 1;
  if (auto* col = Collider()) col->set_enabled(true);
  if (!mat) return;
  // A fade-out still running from a break must not hide the restored line when it ends.
  engine::Tween::Kill(TweenId());
  engine::Tween::MaterialFloat(mat, "_FadeAmount", 0, 2)->SetEase(engine::Ease::InOutQuad)->SetId(TweenId());
}

void PlayerLine::Destroy() {
  // A line already broken ignores further hits, so its fade does not restart.
  if (count != 1) return;
  if (auto* col = Collider()) col->set_enabled(false);
  count = 0;
  engine::Ref<engine::GameObject> self(gameObject());
  auto hide = [self] {
    if (self) self->SetActive(false);
  };
  // Without a material there is no fade to wait for, so the line is hidden straight away.
  if (!mat) {
    hide();
    return;
  }
  engine::Tween::Kill(TweenId());
  engine::Tween::MaterialFloat(mat, "_FadeAmount", 1, 1)
      ->SetEase(engine::Ease::InOutQuad)
      ->SetId(TweenId())
      ->OnComplete(hide);
}
