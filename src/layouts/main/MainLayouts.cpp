/*
 * Registers the prefabs that need no table, then the builder for "Main".
 */
#include "engine/scene/SceneManager.h"
#include "layouts/Layouts.h"
#include "layouts/main/BattlePrefabs.h"
#include "layouts/main/MainScene.h"

void RegisterMainLayouts() {
  BattlePrefabs::Register();
  engine::SceneManager::RegisterScene("Main", BuildMainScene);
}
