/*
 * Prepares one hero from its record and runs its attacks on the boss. SetHero works out the attack
 * value and puts the hero on the shared fighting list, from which the manager later starts Attack
 * as its own routine. A pass of that loop waits, hops up, hits through TakeDmg and hops back. A
 * killing blow reaches the manager's Win inside TakeDmg, which calls Stop on the listed heroes.
 */
#include "dungeon/DungeonHeroBase.h"

#include <algorithm>

#include "battle/HeroStat.h"
#include "battle/ports/CombatPorts.h"
#include "data/constants/ConstantData.h"
#include "data/csv/EnumName.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/HeroChart.h"
#include "dungeon/DungeonEnemyBase.h"
#include "dungeon/DungeonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "foundation/format/ExtensionMethods.h"

void DungeonHeroBase::SetHero(HeroData* record) {
  data = record;
  chart = record ? HeroStat::FindChart(record->Id, record->Grade) : nullptr;
  rect = gameObject()->rectTransform();
  originPosY = rect ? rect->anchoredPosition().y : 0;
  // A null record also ends here, before it is read below. The hero then stays off the fighting
  // list, so no attack loop is started for it.
  if (!chart) return;
  auto* atlas = engine::SpriteAtlas::Get("Sprites/Characters");
  const std::string attr(EnumName(chart->Attr));
  if (IconBg) IconBg->sprite = atlas->GetSprite("Bg_Circle_" + attr);
  if (IconFrame) IconFrame->sprite = atlas->GetSprite("Frame_Circle_" + attr);
  if (IconImg) IconImg->sprite = atlas->GetSprite(chart->Model);
  for (size_t i = 0; i < Stars.size(); ++i)
    if (Stars[i]) Stars[i]->SetActive(static_cast<int>(i) < chart->Grade);
  const DungeonManager* manager = DungeonManager::Ins();
  const double rate = manager ? manager->HeroAtkIncRate : 100;
  // The rate is a percentage, so an attack of 40 at rate 125 becomes 50. The manager has to set it
  // before this runs.
  Atk = ConstantData::GetHeroAtk(chart->Atk, 1, record->EnchantLv) * rate / 100;
  Spd = chart->Spd;
  Attr = chart->Attr;
  Heroes.emplace_back(this);
}

engine::Routine DungeonHeroBase::Attack() {
  engine::Ref<DungeonHeroBase> self = this;
  while (self) {
    // With Spd 2 a full pass takes 0.5 + 0.1 + 0.1 = 0.7 s.
    co_await engine::WaitForSeconds{1 / Spd};
    // The manager runs this loop, so the hero may be destroyed during a wait.
    if (!self || !rect) co_return;
    const float y = rect->anchoredPosition().y;
    engine::Tween::AnchorPosY(rect.Get(), y + kHop, kHopTime)->SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds{kHopTime};
    if (!self) co_return;
    DungeonManager* manager = DungeonManager::Ins();
    DungeonEnemyBase* enemy = manager ? manager->Enemy.Get() : nullptr;
    if (!enemy) co_return;
    const double dealt = enemy->TakeDmg(Atk, Attr);
    const engine::Vector3 at = enemy->transform()->position();
    if (Attr != ::Attr::None)
      if (auto* fx = EffectDisplay::Current()) fx->ShowFx("HitFx" + std::string(EnumName(Attr)), at);
    if (auto* numbers = DamageNumbers::Current())
      numbers->ShowDungeonDmg({at.x, at.y + 2, at.z}, ExtensionMethods::ToCurrencyString(dealt), Attr);
    if (!self || !rect) co_return;
    // Returning to the stored height, not down by kHop, keeps errors from adding up over many
    // hops.
    engine::Tween::AnchorPosY(rect.Get(), originPosY, kHopTime)->SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds{kHopTime};
  }
}

void DungeonHeroBase::Stop() {
  StopAllCoroutines();
  if (rect) engine::Tween::KillTarget(rect.Get());
  std::erase_if(Heroes, [this](const engine::Ref<DungeonHeroBase>& h) { return !h || h.Get() == this; });
}
