/*
 * Runs a hero's active skill. Init starts two endless loops, one that fills the cool time and one
 * that tries the skill by itself; every use goes through UseSkill, which checks readiness and
 * targets and then starts the sequence. cSkill is the lock they share: while it is valid the cool
 * time stands still and no second use starts. The sequence halts the basic attack, fires its
 * result groups at their frames, resets the cool time, frees the lock and resumes the attack.
 */
#include "battle/skills/SkillController.h"

#include "battle/CharacterAnchor.h"
#include "battle/EnemyBase.h"
#include "battle/HeroBase.h"
#include "battle/HeroTween.h"
#include "battle/HeroUi.h"
#include "battle/StageManager.h"
#include "battle/ports/CombatPorts.h"
#include "battle/ports/HeroAttack.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/CsvData.h"
#include "data/tables/SkillChart.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "shell/ports/ShellDialogs.h"
#include "shell/sound/SoundManager.h"

namespace {
// Seconds per table frame, at 30 frames a second.
constexpr float kFrame = 1.0f / 30.0f;

const PlayerStat* Player() {
  StageManager* stage = StageManager::Ins();
  return stage ? &stage->PlayerStat : nullptr;
}

void ShowFx(const std::string& id, CharacterAnchor* at) {
  if (id.empty()) return;
  if (EffectDisplay* fx = EffectDisplay::Current()) fx->ShowFx(id, at);
}
}  // namespace

void SkillController::Init(HeroBase* hero, HeroData* data) {
  me = hero;
  // The qualifier is needed because the member hides the type of the same name.
  Skill = ::Skill();
  if (hero && hero->Data) {
    Skill.Id = hero->Stat.Row().Skill;
    Skill.Grade = hero->Data->Grade;
  }
  // The last row of the grade, as the table may repeat one.
  if (const auto* rows = CsvData::Ins()->SkillChart.Find(Skill.Id))
    for (const SkillChart& row : *rows)
      if (row.Grade == Skill.Grade) Skill.Data = &row;
  Skill._CoolTime = Skill.Data ? Skill.Data->CoolTime : 0;
  Skill.CoolTime = data ? data->CurCT : 0;
  // Stop leaves cSkill set, and a handle still valid would block both the progress and the next
  // use.
  cSkill = {};
  StopAllCoroutines();
  if (!Skill.Data) return;
  StartCoroutine(Progress());
  StartCoroutine(AutoUse());
}

engine::Routine SkillController::Progress() {
  while (true) {
    if (!cSkill.valid()) {
      Skill.ProgressCoolTime();
      // The test above 0 guards the division. During the delay the ratio passed on is negative.
      if (HeroBase* hero = me.Get(); hero && hero->Ui && Skill._CoolTime > 0)
        hero->Ui->SetCoolTimeFrame(Skill.CoolTime / Skill._CoolTime);
    }
    co_await engine::NextFrame{};
  }
}

int SkillController::AutoCount() const {
  // Other skill types need no enemies nearby, so they get a number above the 5 that AutoUse
  // compares with.
  if (!Skill.Data || Skill.Data->Type != SkillType::ActiveEnemyTarget) return 11;
  HeroBase* hero = me.Get();
  if (!hero) return 0;
  const engine::Vector2 from = hero->transform()->position();
  int n = 0;
  for (const auto& ref : EnemyBase::Enemies)
    if (EnemyBase* e = ref.Get(); e && engine::Vector2::Distance(from, engine::Vector2(e->transform()->position())) < kAutoRange)
      ++n;
  return n;
}

engine::Routine SkillController::AutoUse() {
  while (true) {
    const PlayerStat* player = Player();
    bool used = false;
    if (player && player->UseAutoSkill) {
      // Takes at least six counted enemies. Used or not, the next try comes after a second and one
      // more frame.
      used = AutoCount() > 5 && UseSkill();
      if (used) {
        if (HeroBase* hero = me.Get(); hero && hero->Ui) hero->Ui->CloseSkillReadyText();
      }
      co_await engine::WaitForSeconds{1};
    } else if (player && player->UseAutoSkillRate > 0) {
      // Rolled anew each frame until a use succeeds: a rate of 20 lets about one frame in five
      // through, and UseSkill may still refuse.
      const float r = engine::Random::Range(0.0f, 100.0f);
      if (AutoCount() > 5 && r < player->UseAutoSkillRate && UseSkill()) {
        if (HeroBase* hero = me.Get(); hero && hero->Ui) hero->Ui->CloseSkillReadyText();
        co_await engine::WaitForSeconds{1};
      }
    }
    co_await engine::NextFrame{};
  }
}

bool SkillController::UseSkill() {
  HeroBase* hero = me.Get();
  if (hero && hero->Ui) hero->Ui->CloseSkillReadyText();
  if (!hero || !Skill.Data || Skill.CoolTime < Skill._CoolTime) return false;
  if (Skill.Data->Type == SkillType::ActiveEnemyTarget &&
      ((!hero->Range || hero->Range->Targets.empty()) || EnemyBase::Enemies.empty())) {
    // No message under the full automatic skill, which would otherwise repeat it at every refused
    // try.
    const PlayerStat* player = Player();
    if (!(player && player->UseAutoSkill))
      if (auto* dialogs = ShellDialogs::Current()) dialogs->OpenCautionBar("cant_use_skill_desc_1");
    return false;
  }
  // The cool time stays full until the sequence ends, so this test is what stops a second start
  // meanwhile.
  if (cSkill.valid()) return false;
  cSkill = StartCoroutine(SkillSequence());
  return true;
}

engine::Routine SkillController::SkillSequence() {
  HeroBase* hero = me.Get();
  const SkillChart& row = *Skill.Data;
  if (hero->AttackCon) hero->AttackCon->StopAttack();
  ShowFx(row.CastFx, hero->Anchor.Get());
  if (!row.CastSfx.empty())
    if (auto* sound = SoundManager::Ins()) sound->PlaySFX(row.CastSfx);
  ShowFx(row.BeginFx, hero->Anchor.Get());
  if (row.Anim == "Attack" && hero->Range && !hero->Range->Targets.empty() && hero->Tween)
    if (EnemyBase* target = hero->Range->Targets[0].Get())
      hero->Tween->Skill(hero->Stat.Spd > 1 ? hero->Stat.Spd : 1.0f, target);
  const float total = row.TotalFrame * kFrame;
  float elapsed = 0;
  for (size_t i = 0; i < row.FireFrame.size(); ++i) {
    // Fire frames count from the start of the skill, so each wait is the difference to the one
    // before. Frames 6 and 15 of a total of 30 wait 0.2 s and 0.3 s, leaving 0.5 s after the loop.
    const float wait = (i == 0 ? row.FireFrame[0] : row.FireFrame[i] - row.FireFrame[i - 1]) * kFrame;
    co_await engine::WaitForSeconds{wait};
    elapsed += wait;
    // A row with fewer groups than fire frames fires nothing at the extra frames.
    if (i >= row.ResultGroup.size()) continue;
    const auto* groups = CsvData::Ins()->ResultGroupChart.Find(row.ResultGroup[i]);
    SkillResults* results = SkillResults::Current();
    // Each group runs as its own coroutine, so a long one does not delay the next fire frame. The
    // hero is looked up again because it may have gone during the wait.
    if (groups && results && me.Get()) StartCoroutine(results->ResultGroupSequence(*groups, me.Get(), row.Type));
  }
  if (total - elapsed > 0) co_await engine::WaitForSeconds{total - elapsed};
  // Reset before the lock is freed, so the skill is not found ready again at once.
  Skill.InitCoolTime(row.CoolDealy);
  cSkill = {};
  if (HeroBase* still = me.Get(); still && still->AttackCon) still->AttackCon->Attack();
}

// This ends the progress and the automatic use too; Init starts them again.
void SkillController::Stop() { StopAllCoroutines(); }
