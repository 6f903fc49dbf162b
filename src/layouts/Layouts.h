#pragma once

// Registers every scene builder ("Title" first, so it is build index 0, then "Main" and
// "Dungeon") and every prefab under its resource path. The game binary and the scene tests
// call it once after creating their engine.
void RegisterLayouts();

// Each area registers its own scenes and prefabs.
void RegisterTitleLayouts();
void RegisterMainLayouts();
void RegisterDialogLayouts();
void RegisterDungeonLayouts();
// Families of dialogs, called by RegisterDialogLayouts.
void RegisterRelicLayouts();
void RegisterShopLayouts();
void RegisterPowerUpLayouts();
void RegisterHeroLayouts();
void RegisterEquipmentLayouts();
void RegisterRewardLayouts();
void RegisterQuestLayouts();
void RegisterDungeonDialogLayouts();
