/*
 * Sets up the boss from its floor's row, takes hits from the heroes' attack loops and reports its
 * death to the dungeon manager. SetEnemy has to come first, since it fills the hit points and the
 * material that TakeDmg and Die work on. A hit goes through TakeDmg, which redraws the bar and
 * starts Die when the hit points run out.
 */
#include "dungeon/DungeonEnemyBase.h"

#include "data/localisation/LanguageManager.h"
#include "data/tables/DungeonChart.h"
#include "dungeon/DungeonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "foundation/format/ExtensionMethods.h"

bool DungeonEnemyBase::HasAdvantage(::Attr attacker, ::Attr defender) {
  return (defender == ::Attr::Blue && attacker == ::Attr::Green) ||
         (defender == ::Attr::Green && attacker == ::Attr::Red) || (defender == ::Attr::Red && attacker == ::Attr::Blue);
}

void DungeonEnemyBase::SetEnemy(const DungeonChart& row) {
  if (EnemyName) EnemyName->text = LanguageManager::Ins()->SetString(row.Name);
  if (EnemySprite) {
    EnemySprite->sprite = engine::SpriteAtlas::Get("Sprites/Characters")->GetSprite(row.AppearEnemy);
    mat = EnemySprite->material();
  }
  MaxHp = CurHp = row.Hp;
  attr = row.Attr;
  isDie_ = false;
  SetHpBar();
  engine::Tween::MoveY(transform(), kStandY, 1)->SetEase(engine::Ease::InOutQuad);
}

void DungeonEnemyBase::SetHpBar() {
  // A row without hit points gives an empty bar instead of a division by zero; 250 left of 1000
  // gives 0.25.
  if (HpFill) HpFill->fillAmount = MaxHp > 0 ? static_cast<float>(CurHp / MaxHp) : 0;
  if (HpText) HpText->text = CurHp <= 0 ? "0" : ExtensionMethods::ToCurrencyString(CurHp);
}

double DungeonEnemyBase::TakeDmg(double value, ::Attr attackerAttr) {
  if (mat) {
    mat->SetColor("_HitEffectColor", engine::Color::red());
    mat->SetFloat("_HitEffectBlend", 0.6f);
    engine::Tween::MaterialFloat(mat, "_HitEffectBlend", 0, 0.5f)->SetEase(engine::Ease::InOutBounce);
  }
  // Green hitting Blue for 50 takes off and returns 100, even when fewer hit points were left.
  const double dealt = HasAdvantage(attackerAttr, attr) ? value * 2 : value;
  CurHp -= dealt;
  SetHpBar();
  if (CurHp <= 0 && !isDie_) Die();
  return dealt;
}

void DungeonEnemyBase::Die() {
  // Set before Win, so that a further hit does not start Die again.
  isDie_ = true;
  if (mat) engine::Tween::MaterialFloat(mat, "_FadeAmount", 1, 1.5f)->SetEase(engine::Ease::Linear);
  if (DungeonManager* manager = DungeonManager::Ins()) manager->Win();
}
