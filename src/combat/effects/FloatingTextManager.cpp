#include "combat/effects/FloatingTextManager.h"

#include "battle/StageManager.h"
#include "combat/effects/FloatingNumber.h"
#include "data/records/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

bool FloatingTextManager::NumbersOn() {
  StageManager* stage = StageManager::Ins();
  return !stage || stage->PlayerData.OnDmgText;
}

void FloatingTextManager::Spawn(const char* path, engine::Vector3 pos, const std::string& text) {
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
    go = engine::Resources::Instantiate(path, Root.Get());
    number = go->GetComponent<FloatingNumber>();
  }
  go->transform()->set_position(pos);
  if (!number) return;
  number->Restart();
  if (engine::Text* label = number->Label.Get()) label->text = text;
  live.push_back({number, path});
}

void FloatingTextManager::Update() {
  const float dt = engine::Time::deltaTime;
  size_t kept = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    FloatingNumber* number = live[i].number.Get();
    if (!number) continue;
    if (number->Advance(dt)) {
      live[kept++] = live[i];
    } else {
      number->gameObject()->SetActive(false);
      idle[live[i].path].push_back(live[i].number);
    }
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

void FloatingTextManager::ShowDungeonDmg(engine::Vector3 pos, const std::string& text, Attr attr) {
  switch (attr) {
    case Attr::Red: Spawn(RedDmg, pos, text); break;
    case Attr::Green: Spawn(GreenDmg, pos, text); break;
    case Attr::Blue: Spawn(BlueDmg, pos, text); break;
    default: break;
  }
}

void FloatingTextManager::ShowSymbolBuff(engine::Vector3 pos, const std::string& text) { Spawn(Buff, pos, text); }

void FloatingTextManager::ShowGold(engine::Vector3 pos, const std::string& text) { Spawn(Gold, pos, text); }

void FloatingTextManager::ShowSoulStone(engine::Vector3 pos, const std::string& text) { Spawn(SoulStone, pos, text); }

int FloatingTextManager::LiveCount() const {
  engine::Transform* root = Root.Get();
  if (!root) return 0;
  int n = 0;
  for (int i = 0; i < root->childCount(); ++i)
    if (root->GetChild(i)->gameObject()->activeSelf() && root->GetChild(i)->GetComponent<FloatingNumber>()) ++n;
  return n;
}
