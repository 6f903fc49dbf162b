#include "combat/effects/FloatingTextManager.h"

#include <algorithm>
#include <iterator>

#include "battle/StageManager.h"
#include "combat/effects/FloatingNumber.h"
#include "data/records/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {
// The dungeon's heroes all strike the boss at one point, often in the same frame: like hits on
// the battlefield, each number lands at a place of its own across the boss.
constexpr float kPlaceX[] = {0, -1, 1, -2, 2};
constexpr int kPlaces = static_cast<int>(std::size(kPlaceX));
// How far a number must have risen before the next one at its place is clear of it.
constexpr float kLine = 0.4f;
constexpr size_t kFetchAhead = 6;
}  // namespace

bool FloatingTextManager::NumbersOn() {
  StageManager* stage = StageManager::Ins();
  return !stage || stage->PlayerData.OnDmgText;
}

void FloatingTextManager::Spawn(const char* path, engine::Vector3 pos, const std::string& text, engine::Vector3 origin,
                                int place) {
  engine::Transform* root = Root.Get();
  if (!root) return;
  FloatingNumber* number = nullptr;
  auto& free = idle[path];
  while (!number && !free.empty()) {
    number = free.back().Get();
    free.pop_back();
  }
  engine::GameObject* go = nullptr;
  if (number) {
    go = number->gameObject();
    go->SetActive(true);
  } else {
    if (!engine::Resources::HasPrefab(path)) return;
    go = engine::Resources::Instantiate(path, root);
    number = go->GetComponent<FloatingNumber>();
  }
  engine::Transform* trf = go->transform();
  trf->set_position(pos);
  if (!number) return;
  engine::Text* label = number->Label.Get();
  if (label) {
    label->color.a = 1;
    label->text = text;
  }
  // The rise in the numbers' own space, so that each frame sets only the local position.
  const engine::Vector3 from = trf->localPosition();
  trf->set_position({pos.x, pos.y + number->Rise, pos.z});
  const float rise = trf->localPosition().y - from.y;
  trf->set_localPosition(from);
  live.push_back({trf, label, number, from, rise, 0.0f, number->Lifetime, path, origin, place});
}

void FloatingTextManager::Update() {
  if (!Root.Get()) {
    live.clear();
    idle.clear();
    return;
  }
  const float dt = engine::Time::deltaTime;
  size_t kept = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    // Hundreds of numbers whose parts lie apart in memory: fetch those a few places ahead.
    if (i + kFetchAhead < live.size()) {
      const Shown& next = live[i + kFetchAhead];
      __builtin_prefetch(next.trf);
      __builtin_prefetch(reinterpret_cast<const char*>(next.trf) + 64);
      if (next.label) __builtin_prefetch(&next.label->color);
    }
    Shown& n = live[i];
    n.age += dt;
    if (n.age >= n.lifetime) {
      n.number->gameObject()->SetActive(false);
      idle[n.path].emplace_back(n.number);
      continue;
    }
    n.trf->set_localPosition({n.from.x, n.from.y + n.rise * n.age, n.from.z});
    if (n.label && n.age >= 0.5f * n.lifetime) n.label->color.a = FloatingNumber::AlphaAt(n.age, n.lifetime);
    if (kept != i) live[kept] = n;
    ++kept;
  }
  live.resize(kept);
}

void FloatingTextManager::ShowDmg(engine::Vector3 pos, const std::string& text, bool isCrit, bool isCrit2) {
  if (!NumbersOn()) return;
  Spawn(isCrit2 ? CritDmg2 : isCrit ? CritDmg : Dmg, pos, text);
}

void FloatingTextManager::ShowHeal(engine::Vector3 pos, const std::string& text) {
  if (NumbersOn()) Spawn(Heal, pos, text);
}

int FloatingTextManager::FreePlace(engine::Vector3 origin) const {
  // The height the latest number of each place has risen; a place without one is free.
  float risen[kPlaces];
  for (float& r : risen) r = kLine;
  for (const Shown& n : live)
    if (n.place >= 0 && engine::Vector3::Distance(n.origin, origin) < 0.01f) {
      FloatingNumber* number = n.number;
      risen[n.place] = std::min(risen[n.place], number->Rise * n.age);
    }
  int best = 0;
  for (int i = 0; i < kPlaces; ++i) {
    if (risen[i] >= kLine) return i;
    if (risen[i] > risen[best]) best = i;
  }
  return best;
}

void FloatingTextManager::ShowDungeonDmg(engine::Vector3 pos, const std::string& text, Attr attr) {
  const char* path = attr == Attr::Red ? RedDmg : attr == Attr::Green ? GreenDmg : attr == Attr::Blue ? BlueDmg : nullptr;
  if (!path) return;
  const int place = FreePlace(pos);
  Spawn(path, {pos.x + kPlaceX[place], pos.y, pos.z}, text, pos, place);
}

void FloatingTextManager::ShowSymbolBuff(engine::Vector3 pos, const std::string& text) { Spawn(Buff, pos, text); }

void FloatingTextManager::ShowGold(engine::Vector3 pos, const std::string& text) { Spawn(Gold, pos, text); }

void FloatingTextManager::ShowSoulStone(engine::Vector3 pos, const std::string& text) { Spawn(SoulStone, pos, text); }
