#include "combat/effects/FloatingTextManager.h"

void FloatingTextManager::ShowDmg(engine::Vector3, const std::string&, bool, bool) {}

void FloatingTextManager::ShowHeal(engine::Vector3, const std::string&) {}

void FloatingTextManager::ShowDungeonDmg(engine::Vector3, const std::string&, Attr) {}
