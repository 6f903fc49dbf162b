#include "combat/effects/FloatingTextManager.h"

#include "battle/StageManager.h"
#include "combat/effects/FloatingNumber.h"
#include "data/records/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

bool FloatingTextManager::NumbersOn() {
  StageManager* stage = StageManager::Ins();
  return !stage || stage->PlayerData.OnDmgText;
}

void FloatingTextManager::Spawn(const char* path, engine::Vector3 pos, const std::string& text) {
  if (!engine::Resources::HasPrefab(path)) return;
  engine::GameObject* go = engine::Resources::Instantiate(path, Root.Get());
  go->transform()->set_position(pos);
  if (auto* number = go->GetComponent<FloatingNumber>())
    if (engine::Text* label = number->Label.Get()) label->text = text;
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
    if (root->GetChild(i)->GetComponent<FloatingNumber>()) ++n;
  return n;
}
