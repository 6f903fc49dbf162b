/*
 * Binds the components on a hero's object into one deployed hero and keeps the static Heroes list
 * in step with those objects. Init computes the stats from the hero record and the slot's level,
 * hands the hero to its components, joins Heroes and starts the routine that turns the icon.
 * Destroy and OnDestroy both take the hero out of the list.
 */
#include "battle/HeroBase.h"

#include <algorithm>
#include <cmath>

#include "battle/CharacterAnchor.h"
#include "battle/EnemyBase.h"
#include "battle/HeroTween.h"
#include "battle/HeroUi.h"
#include "battle/ports/HeroAttack.h"
#include "battle/skills/BuffController.h"
#include "battle/skills/SkillController.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SlotData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticReset.h"

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
  engine::StaticReset::Add([] { HeroBase::Heroes.clear(); });
  return true;
}();
}  // namespace

void HeroBase::Init(HeroData* heroData, SlotData* slotData) {
  Data = heroData;
  Stat = HeroStat();
  Stat.InitData(heroData, slotData ? slotData->Lv : 1);
  Range = GetComponent<HeroTargeting>();
  Ui = GetComponent<HeroUi>();
  if (Ui) Ui->SetUp(heroData);
  AttackCon = GetComponent<HeroAttack>();
  if (AttackCon) AttackCon->Init(this, slotData);
  SkillCon = GetComponent<SkillController>();
  if (SkillCon) SkillCon->Init(this, heroData);
  BuffCon = GetComponent<BuffController>();
  if (BuffCon) BuffCon->me = this;
  Tween = GetComponent<HeroTween>();
  if (Tween) Tween->SetTween();
  if (!Anchor) Anchor = GetComponent<CharacterAnchor>();
  if (Range) Range->StartSearch(this);
  Heroes.emplace_back(this);
  StartCoroutine(Facing());
}

engine::Routine HeroBase::Facing() {
  while (true) {
    if (Tween && Tween->Icon) {
      engine::RectTransform* icon = Tween->Icon.Get();
      EnemyBase* first = Range && !Range->Targets.empty() ? Range->Targets.front().Get() : nullptr;
      if (!first) {
        icon->set_rotationZ(0);
      } else {
        const engine::Vector2 d = engine::Vector2(first->transform()->position()) - engine::Vector2(icon->position());
        // atan2 measures from the x axis in radians. 57.29578 converts to degrees, and taking off
        // 90 makes up for an icon that points up at rotation 0: a target straight above gives 90 -
        // 90 = 0, one to the right 0 - 90 = -90.
        icon->set_rotationZ(std::atan2(d.y, d.x) * 57.29578f - 90.0f);
      }
    }
    co_await engine::NextFrame{};
  }
}

void HeroBase::ChangeLv(int lv) {
  Stat.lv = lv;
  Stat.CalcStat();
}

void HeroBase::Stop() {
  if (AttackCon) AttackCon->Stop();
  if (SkillCon) SkillCon->Stop();
}

void HeroBase::Lose() {
  Stop();
  if (Ui) StartCoroutine(Ui->Die());
}

void HeroBase::Destroy() {
  // Stored while the skill component can still be read; a negative remainder is kept as 0.
  if (Data && SkillCon) Data->CurCT = std::max(SkillCon->Skill.CoolTime, 0.0f);
  if (Tween) Tween->Stop();
  Stop();
  std::erase_if(Heroes, [this](const engine::Ref<HeroBase>& h) { return h.RawUnchecked() == this; });
  engine::Destroy(gameObject());
}

void HeroBase::OnDestroy() {
  // Also covers an object removed without Destroy; after Destroy the entry is already gone and
  // nothing is erased.
  std::erase_if(Heroes, [this](const engine::Ref<HeroBase>& h) { return h.RawUnchecked() == this; });
}
