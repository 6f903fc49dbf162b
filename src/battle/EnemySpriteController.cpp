/*
 * Drives an enemy's look through material values and tweens. Setup fetches the three materials,
 * undoes the effects of a former life and picks the sprites. Hit and Die then tween the same
 * materials, under one id per enemy so that the next Setup can cancel them.
 */
#include "battle/EnemySpriteController.h"

#include "battle/EnemyBase.h"
#include "data/csv/EnumName.h"
#include "data/tables/EnemyChart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteAtlas.h"

void EnemySpriteController::Setup(EnemyBase* enemy, const EnemyChart& chart) {
  me = enemy;
  if (Model) Model->transform()->set_localPosition({0, 0, 0});
  frameMat = Frame ? Frame->material() : nullptr;
  modelMat = Model ? Model->material() : nullptr;
  bgMat = Bg ? Bg->material() : nullptr;
  // Must come before the values are reset, or a tween still running would write over the zeros.
  engine::Tween::Kill(FxId());
  if (frameMat) frameMat->SetFloat("_HitEffectBlend", 0);
  if (modelMat) modelMat->SetFloat("_HitEffectBlend", 0);
  for (const auto& m : {frameMat, bgMat, modelMat})
    if (m) m->SetFloat("_FadeAmount", 0);
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Characters");
  const std::string shape(EnumName(chart.Shape));
  const std::string attr(EnumName(chart.Attr));
  if (Model) Model->sprite = atlas->GetSprite(chart.Model);
  if (Frame) Frame->sprite = atlas->GetSprite("Frame_" + shape + "_" + attr);
  if (Bg) Bg->sprite = atlas->GetSprite("Bg_" + shape + "_" + attr);
}

engine::Routine EnemySpriteController::Hit(bool isCrit, float stiffTime) {
  if (modelMat) {
    modelMat->SetColor("_HitEffectColor", engine::Color::red());
    modelMat->SetFloat("_HitEffectBlend", 0.6f);
    engine::Tween::MaterialFloat(modelMat, "_HitEffectBlend", 0, 0.5f)
        ->SetEase(engine::Ease::InOutBounce)
        ->SetId(FxId());
  }
  EnemyBase* enemy = me.Get();
  // A hit with stiffness shakes the whole enemy; without it only the picture shakes, and the
  // body's own position is left alone.
  engine::Transform* shaken = stiffTime > 0 && enemy ? enemy->transform() : (Model ? Model->transform() : nullptr);
  if (shaken) {
    const float strength = isCrit ? 0.25f : 0.05f;
    engine::Tween::ShakePosition(shaken, 0.5f, {strength, strength, 0}, isCrit ? 25 : 10, 0, false, true)
        ->SetEase(engine::Ease::InOutBounce);
  }
  co_await engine::WaitForSeconds{0.5};
  // Frees the enemy for its next flash, as AfterDamage starts none while this handle is held.
  if (EnemyBase* owner = me.Get()) owner->cHit = {};
  // Puts the picture back in the centre of the body, whatever offset the shake left.
  if (Model) Model->transform()->set_localPosition({0, 0, 0});
}

void EnemySpriteController::Die() {
  for (const auto& m : {frameMat, bgMat, modelMat})
    if (m) engine::Tween::MaterialFloat(m, "_FadeAmount", 1, 1.5f)->SetEase(engine::Ease::Linear)->SetId(FxId());
  // Hit may have shaken either the picture or the enemy itself, so the tweens of both transforms
  // are ended.
  if (Model) engine::Tween::KillTarget(Model->transform());
  if (EnemyBase* enemy = me.Get()) engine::Tween::KillTarget(enemy->transform());
}
