/*
 * Shows one pooled crate per Setup: it dresses the icon, measures the view, places the crate
 * beside it and starts the flight coroutine. The flight ends by hiding the crate, and so does a
 * tap through GetReward. Both ways lead to OnDisable, which stops the tweens and returns the crate
 * to its pool.
 */
#include "battle/supplies/SuppliesBase.h"

#include "battle/ports/StageScreens.h"
#include "data/tables/SuppliesChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "foundation/pool/ObjectPooler.h"
#include "shell/sound/SoundManager.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;
using engine::WaitForSeconds;

void SuppliesBase::Setup(const SuppliesChart& chart) {
  data = &chart;
  isClick = false;
  if (IconImg) IconImg->sprite = engine::SpriteAtlas::Get("Sprites/Icons")->GetSprite(chart.Icon);
  if (IconTrf) {
    IconTrf->set_localScale({chart.IconSize, chart.IconSize, 0});
    IconTrf->set_position({0, 0, 0});
  }
  WingsMove();
  // The corners must be taken before SetPos and Move, which place and steer the crate by them.
  if (engine::Camera* camera = engine::Camera::main()) {
    const Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    const Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});
    min = {lo.x, lo.y};
    max = {hi.x, hi.y};
  }
  if (SoundManager* sound = SoundManager::Ins()) sound->PlaySFX("AppearAngel");
  SetPos();
  Move();
}

void SuppliesBase::WingsMove() {
  if (RightWing)
    Tween::LocalRotate(RightWing.Get(), -20, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->SetId("SupWingRight");
  if (LeftWing)
    Tween::LocalRotate(LeftWing.Get(), 20, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->SetId("SupWingLeft");
}

void SuppliesBase::SetPos() {
  const int side = engine::Random::Range(0, 2);
  // Five units beyond the edge, so the crate starts out of view and MoveSequence can tell from x
  // which side it enters from.
  const float x = side == 1 ? max.x + 5 : min.x - 5;
  const float y = engine::Random::Range(6.6f, 7.7f);
  transform()->set_position({x, y, 0});
}

void SuppliesBase::Move() {
  // The handle guards against a second flight steering the same transform.
  if (!cMove) cMove = StartCoroutine(MoveSequence());
}

void SuppliesBase::StopMove() {
  if (cMove) {
    StopCoroutine(cMove);
    cMove = {};
  }
}

engine::Routine SuppliesBase::MoveSequence() {
  engine::Transform* t = transform();
  if (IconTrf)
    Tween::LocalMoveY(IconTrf.Get(), IconTrf->localPosition().y + 0.1f, 0.5f)
        ->SetEase(Ease::InOutQuad)
        ->SetLoops(-1, LoopType::Yoyo);
  Vector3 p = t->position();
  if (p.x > max.x)
    Tween::Move(t, {max.x - 1, p.y + engine::Random::Range(-1.0f, 1.0f), 0}, 2)
        ->SetEase(Ease::InOutQuad)
        ->SetId("SupMoveInRight");
  else if (p.x < min.x)
    Tween::Move(t, {min.x + 1, p.y + engine::Random::Range(-1.0f, 1.0f), 0}, 2)
        ->SetEase(Ease::InOutQuad)
        ->SetId("SupMoveInLeft");
  co_await WaitForSeconds{1.8f};
  const int legs = engine::Random::Range(3, 5);
  for (int i = 0; i < legs; ++i) {
    p = t->position();
    float x = 0;
    // Each leg crosses to the opposite half: from the left it aims near the right edge, and the
    // reverse.
    if (p.x < 0) x = engine::Random::Range(max.x - 1.5f, max.x - 0.5f);
    else if (p.x > 0) x = engine::Random::Range(min.x + 0.5f, min.x + 1.5f);
    float y;
    // Keeps the height in a band: above 6 the crate sinks by 1 to 2, below 5 it climbs by 1 to 2,
    // and between them it drifts by up to 1. From 7 it goes to somewhere between 5 and 6.
    if (p.y + 2 > 8) y = engine::Random::Range(p.y - 2, p.y - 1);
    else if (p.y - 2 < 3) y = engine::Random::Range(p.y + 1, p.y + 2);
    else y = engine::Random::Range(p.y - 1, p.y + 1);
    const bool last = i == legs - 1;
    // Four more units carry the last leg 2.5 to 3.5 units past the edge, so the crate is hidden
    // out of view. With three legs the whole flight takes 1.8 + 8 + 8 + 11 = 28.8 seconds.
    if (last) x += p.x < 0 ? 4.0f : p.x > 0 ? -4.0f : 0.0f;
    const float time = last ? 11.0f : 8.0f;
    Tween::Move(t, {x, y, 0}, time)->SetEase(Ease::Linear);
    co_await WaitForSeconds{time};
  }
  cMove = {};
  t->set_position({-100, 0, 0});
  gameObject()->SetActive(false);
}

void SuppliesBase::GetReward() {
  StopMove();
  // Setup clears isClick, so a further tap in the same showing opens no second dialog.
  if (!isClick && data) {
    isClick = true;
    if (StageScreens* screens = StageScreens::Current()) screens->OpenAdReward(*data);
  }
  gameObject()->SetActive(false);
}

void SuppliesBase::OnDisable() {
  // The flapping, bobbing and flight tweens start afresh at every set-up.
  Tween::KillTarget(transform());
  // The icon and wings are tween targets of their own, and their loops have no end, so each needs
  // its own kill.
  if (IconTrf) Tween::KillTarget(IconTrf.Get());
  if (RightWing) Tween::KillTarget(RightWing.Get());
  if (LeftWing) Tween::KillTarget(LeftWing.Get());
  cMove = {};
  ObjectPooler::ReturnToPool(gameObject());
}
