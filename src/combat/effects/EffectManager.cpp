/*
 * Shows table-driven effects and ends them on time. Each ShowFx overload looks up the row, lets
 * Spawn take a pooled object and start its timer, then places it, restarts its particles and plays
 * the sound. Placement must precede the restart, or particles would appear at the provisional
 * spawn point. The timers collected by Track are worked off in Update, which ends due effects
 * through FxController. A missing row or a failed spawn ends the call without effect or sound.
 */
#include "combat/effects/EffectManager.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "battle/CharacterAnchor.h"
#include "combat/effects/FxController.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "foundation/pool/ObjectPooler.h"
#include "shell/sound/SoundManager.h"

using engine::Transform;
using engine::Vector3;

namespace {
// Any negative duration makes Spawn measure the particle systems instead.
constexpr float kUseParticles = -1;

bool NoAnchor(const FxChart& row) { return row.SpawnAnchor.empty() || row.SpawnAnchor == "None"; }

Vector3 Offset(const FxChart& row) { return {row.SpawnPosX, row.SpawnPosY, 0}; }

// The character's anchor named by the row; a key the character lacks falls back on the
// character itself. Null for a row without anchor (its fixed position).
Transform* AnchorOf(CharacterAnchor* anchor, const FxChart& row) {
  if (!anchor || NoAnchor(row)) return nullptr;
  Transform* at = anchor->GetAnchor(row.SpawnAnchor);
  return at ? at : anchor->transform();
}
}  // namespace

const FxChart* EffectManager::Row(const std::string& id) {
  // An absent table store is treated like an absent row, so callers have a single null to test.
  const FxChart* row = CsvData::Ins() ? CsvData::Ins()->FxChart.Find(id) : nullptr;
  if (!row) engine::Debug::Log("FxData 테이블에는 해당 " + id + "가 없습니다.");
  return row;
}

float EffectManager::GetParticleDurationTime(engine::GameObject* fx) {
  // Starting from the lowest float means an effect with only looping systems gets an end time far
  // in the past, so Update ends it in the first later frame in which time moves.
  float longest = std::numeric_limits<float>::lowest();
  if (!fx) return longest;
  for (engine::ParticleSystem* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true))
    if (!ps->loop && ps->duration > longest) longest = ps->duration;
  return longest;
}

void EffectManager::Track(FxController* fx, float durationTime) {
  // The showing count ties the timer to this use of the pooled object. If it is 4 here and the
  // effect is switched off early, it becomes 5, and this timer no longer matches when the object
  // is reused.
  timers.push_back({fx, fx->Showing(), engine::Time::frameCount, engine::Time::time + durationTime});
}

// Timed like a wait of game seconds: never in the frame it started, and not while time stands.
void EffectManager::Update() {
  if (timers.empty() || !(engine::Time::deltaTime > 0)) return;
  const double now = engine::Time::time;
  const int frame = engine::Time::frameCount;
  // Running timers slide down over ended ones, keeping their order: if B of A, B, C is due, C
  // moves to index 1 and the list is cut to 2.
  size_t kept = 0;
  for (size_t i = 0; i < timers.size(); ++i) {
    Timer& t = timers[i];
    if (t.frame >= frame || now < t.endAt) {
      if (kept != i) timers[kept] = std::move(t);
      ++kept;
      continue;
    }
    // Switched off before its time (a bound effect leaving with its unit), it is already pooled.
    if (FxController* fx = t.fx.Get(); fx && fx->Showing() == t.showing) fx->End();
  }
  timers.resize(kept);
}

FxController* EffectManager::Spawn(const FxChart& row, Vector3 at, float durationTime, bool tilt) {
  FxController* fx = nullptr;
  try {
    fx = ObjectPooler::SpawnFromPool<FxController>(row.FxResource, at);
  } catch (const std::exception& e) {
    // The pool reports what it lacks; the caller goes on without the effect.
    engine::Debug::LogError(std::string("Effect ") + row.Id + ": " + e.what());
    return nullptr;
  }
  // Setup must run before the scaling below, because it records the scale that End restores. With
  // scale 1 and Size 2 the effect shows at 2 and goes back to 1; recorded afterwards, the next
  // showing would be at 4.
  fx->Setup(durationTime < 0 ? GetParticleDurationTime(fx->gameObject()) : durationTime);
  Transform* trf = fx->transform();
  // Only x and y are overwritten; the turn about z stays as the pooled object had it.
  if (tilt) trf->set_localEulerAngles({row.SpawnAngle, 0, trf->localEulerAngles().z});
  trf->set_localScale(trf->localScale() * row.Size);
  return fx;
}

// The particles start where the effect was finally placed, not where the pool put it.
static void Replay(FxController* fx) {
  for (engine::ParticleSystem* ps : fx->GetComponentsInChildren<engine::ParticleSystem>()) {
    ps->Clear(false);
    ps->Play(false);
  }
}

void EffectManager::PlaySound(const FxChart& row) {
  SoundManager* sound = SoundManager::Ins();
  if (!sound || row.SoundResource.empty()) return;
  if (row.SoundResource == "HitFx")
    sound->PlayNASFX(row.SoundResource);
  else
    sound->PlaySFX(row.SoundResource);
}

void EffectManager::ShowFx(const std::string& id, CharacterAnchor* anchor) {
  const FxChart* row = Row(id);
  if (!row) return;
  const Vector3 from = anchor ? anchor->transform()->position() : Vector3{};
  FxController* fx = Spawn(*row, from, kUseParticles, true);
  if (!fx) return;
  Transform* at = AnchorOf(anchor, *row);
  // Without an anchor the offset is itself the world position: SpawnPos 3, 1 shows the effect at
  // (3, 1, 0), wherever the character stands.
  if (!at)
    fx->transform()->set_position(Offset(*row));
  else
    fx->transform()->set_position(at->position() + Offset(*row));
  Replay(fx);
  PlaySound(*row);
}

// Unlike the overload without a duration, this one honours Binding, so a bound effect moves along
// with its anchor.
void EffectManager::ShowFx(const std::string& id, CharacterAnchor* anchor, float durationTime) {
  const FxChart* row = Row(id);
  if (!row) return;
  FxController* fx = Spawn(*row, {}, durationTime, true);
  if (!fx) return;
  Transform* at = AnchorOf(anchor, *row);
  if (!at) {
    fx->transform()->set_position(Offset(*row));
  } else {
    fx->transform()->set_position(at->position());
    if (row->Binding) fx->transform()->SetParent(at, true);
    // Added to the world position after parenting, so the offset is not turned or scaled by the
    // anchor.
    fx->transform()->set_position(fx->transform()->position() + Offset(*row));
  }
  Replay(fx);
  PlaySound(*row);
}

void EffectManager::ShowFx(const std::string& id, Transform* trf) {
  const FxChart* row = Row(id);
  if (!row) return;
  FxController* fx = Spawn(*row, {}, kUseParticles, true);
  if (!fx) return;
  Transform* t = fx->transform();
  // An empty SpawnAnchor still follows the transform here; only "None" or a null transform selects
  // the fixed position.
  if (row->SpawnAnchor == "None" || !trf) {
    t->set_position(Offset(*row));
  } else {
    t->set_position(trf->position());
    if (row->Binding) t->SetParent(trf, true);
    t->set_position(t->position() + Offset(*row));
    // Size and the parenting may have changed all three axes; z is put back to 1 while x and y
    // keep their result.
    const Vector3 s = t->localScale();
    t->set_localScale({s.x, s.y, 1});
  }
  Replay(fx);
  PlaySound(*row);
}

void EffectManager::ShowFx(const std::string& id, Vector3 pos) {
  const FxChart* row = Row(id);
  if (!row) return;
  FxController* fx = Spawn(*row, pos, kUseParticles, true);
  if (!fx) return;
  // "None" overrides even the point passed in; otherwise the offset shifts x and y and the
  // caller's depth is kept.
  if (row->SpawnAnchor == "None")
    fx->transform()->set_position(Offset(*row));
  else
    fx->transform()->set_position({pos.x + row->SpawnPosX, pos.y + row->SpawnPosY, pos.z});
  Replay(fx);
  PlaySound(*row);
}

void EffectManager::ShowFx(const std::string& id) {
  const FxChart* row = Row(id);
  if (!row) return;
  // The only overload that leaves the object's own tilt alone, so SpawnAngle has no effect here.
  FxController* fx = Spawn(*row, {}, kUseParticles, false);
  if (!fx) return;
  fx->transform()->set_position(Offset(*row));
  Replay(fx);
  PlaySound(*row);
}
