/*
 * Dresses a minion's portrait from its row and fades it by tweening two floats of the one material
 * its sprites share. Setup has to run first, as it fetches that material; without it both fades do
 * nothing. The tweens carry an id made from the instance, so each call can end the ones before it.
 */
#include "battle/minions/MinionUi.h"

#include "data/csv/EnumName.h"
#include "data/tables/MinionChart.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/SpriteAtlas.h"

void MinionUi::Setup(const MinionChart& chart) {
  // A fade left from an earlier use would go on writing to the material.
  engine::Tween::Kill(TweenId());
  mat = Frame ? Frame->material() : nullptr;
  if (mat) {
    if (Bg) Bg->set_material(mat);
    if (MinionImg) MinionImg->set_material(mat);
  }
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Characters");
  const std::string attr(EnumName(chart.Attr));
  if (Bg) Bg->sprite = atlas->GetSprite("Bg_Circle_" + attr);
  if (MinionImg) MinionImg->sprite = atlas->GetSprite(chart.Model);
  if (Frame) Frame->sprite = atlas->GetSprite("MinionFrame_" + attr);
}

void MinionUi::Summon() {
  if (!mat) return;
  engine::Tween::Kill(TweenId());
  mat->SetFloat("_FadeAmount", 1);
  mat->SetFloat("_HologramBlend", 1);
  auto seq = engine::Tween::Sequence();
  seq->Append(engine::Tween::MaterialFloat(mat, "_FadeAmount", 0, 2)->SetEase(engine::Ease::Linear));
  // Inserted at second 1 and 1 s long, so it ends together with the 2 s fade.
  seq->Insert(1, engine::Tween::MaterialFloat(mat, "_HologramBlend", 0, 1)->SetEase(engine::Ease::Linear));
  seq->SetId(TweenId());
}

void MinionUi::Unsummon() {
  if (!mat) return;
  engine::Tween::Kill(TweenId());
  // Starts from fully shown, even when the appearance was cut short.
  mat->SetFloat("_FadeAmount", 0);
  mat->SetFloat("_HologramBlend", 1);
  engine::Tween::MaterialFloat(mat, "_FadeAmount", 1, 2)->SetEase(engine::Ease::Linear)->SetId(TweenId());
}
