#include "screens/tutorial/TutorialFinger.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void TutorialFinger::Start() {
  engine::Transform* finger = FingerTrf.Get();
  if (!finger) return;
  // The bob is measured in the world; the finger moves in its parent's units (canvas units).
  const engine::Transform* parent = finger->parent();
  const float scale = parent ? parent->lossyScale().y : 1.0f;
  const float up = scale != 0 ? kBob / scale : kBob;
  engine::Tween::LocalMoveY(finger, finger->localPosition().y + up, kBobDuration)
      ->SetEase(engine::Ease::InOutQuad)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialFinger::SetPos(engine::Vector2 pos, engine::Vector2) { transform()->set_position({pos.x, pos.y, 0}); }
