#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/BattleTestKit.h"
#include "battle/ports/CombatPorts.h"
#include "data/csv/EnumName.h"
#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "dungeon/DungeonEnemyBase.h"
#include "dungeon/DungeonHeroBase.h"
#include "dungeon/DungeonManager.h"

// What the dungeon showed: effect ids at points and the attribute-coloured damage numbers.
class RecordedHits : public engine::Behaviour, public EffectDisplay, public DamageNumbers {
 public:
  std::vector<std::string> effects;
  std::vector<std::pair<std::string, Attr>> numbers;

  void ShowFx(const std::string&, CharacterAnchor*) override {}
  void ShowFx(const std::string&, CharacterAnchor*, float) override {}
  void ShowFx(const std::string&, engine::Transform*) override {}
  void ShowFx(const std::string& id, engine::Vector3) override { effects.push_back(id); }
  void ShowFx(const std::string&) override {}
  void ShowDmg(engine::Vector3, const std::string&, bool, bool) override {}
  void ShowHeal(engine::Vector3, const std::string&) override {}
  void ShowDungeonDmg(engine::Vector3, const std::string& text, Attr attr) override {
    numbers.emplace_back(text, attr);
  }
};

// The battle's fixture tables and save store with the "Dungeon" scene loaded directly on stored
// records; without a scene manager of the shell a scene change loads at once.
class DungeonTest : public BattleTest {
 protected:
  // Stores the dungeon record: count tickets, the chosen floor.
  void PlantDungeon(int floor, int tickets = 4) {
    DungeonSaveData d;
    d.Init();
    d.TicketCount = tickets;
    d.CurDungeonLv = floor;
    d.Save();
  }
  // Stores the equipment record with the weapon w_1_5 equipped at an enchant level (0: none).
  void PlantWeapon(int enchantLv) {
    EquipmentSaveData e;
    e.Init();
    if (enchantLv > 0)
      if (EquipmentData* w = e.Find("w_1_5")) {
        w->isOpen = true;
        w->Count = 1;
        w->EnchantLv = enchantLv;
        w->isEquip = true;
      }
    e.Save();
  }

  // Loads "Dungeon", runs its first frame and records what its heroes show.
  void StartDungeon() {
    engine::SceneManager::LoadScene("Dungeon");
    eng.Step();
    hits = engine::GameObject::Create("RecordedHits")->AddComponent<RecordedHits>();
    EffectDisplay::Install(*hits, hits);
    DamageNumbers::Install(*hits, hits);
  }

  static DungeonManager& Dungeon() { return *DungeonManager::Ins(); }

  nlohmann::json Stored(const char* key) const {
    auto v = store->Load(key);
    return v ? *v : nlohmann::json();
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

  RecordedHits* hits = nullptr;
};
