#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/ports/CombatPorts.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/singleton/SceneSingleton.h"

class FloatingNumber;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The floating numbers over the battlefield: damage in three styles, heal and the dungeon's
// coloured damage, at world points, each made from its template under "Prefabs/FloatingTexts/".
// Damage and heal numbers follow the player's damage-number switch.
class FloatingTextManager : public SceneSingleton<FloatingTextManager>, public DamageNumbers {
 public:
  static constexpr const char* Dmg = "Prefabs/FloatingTexts/DamagePrefab";
  static constexpr const char* CritDmg = "Prefabs/FloatingTexts/CritDamagePrefab";
  static constexpr const char* CritDmg2 = "Prefabs/FloatingTexts/CritDamage2Prefab";
  static constexpr const char* Heal = "Prefabs/FloatingTexts/HealPrefab";
  static constexpr const char* Buff = "Prefabs/FloatingTexts/BuffTextPrefab";
  static constexpr const char* Gold = "Prefabs/FloatingTexts/GoldPrefab";
  static constexpr const char* SoulStone = "Prefabs/FloatingTexts/SoulStonePrefab";
  static constexpr const char* RedDmg = "Prefabs/FloatingTexts/RedDamagePrefab";
  static constexpr const char* BlueDmg = "Prefabs/FloatingTexts/BlueDamagePrefab";
  static constexpr const char* GreenDmg = "Prefabs/FloatingTexts/GreenDamagePrefab";

  // The world-space canvas the numbers are placed on (set by the layout).
  engine::Ref<engine::Transform> Root;

  void ShowDmg(engine::Vector3 pos, const std::string& text, bool isCrit, bool isCrit2) override;
  void ShowHeal(engine::Vector3 pos, const std::string& text) override;
  void ShowDungeonDmg(engine::Vector3 pos, const std::string& text, Attr attr) override;
  void ShowSymbolBuff(engine::Vector3 pos, const std::string& text);
  void ShowGold(engine::Vector3 pos, const std::string& text);
  void ShowSoulStone(engine::Vector3 pos, const std::string& text);

  // Numbers on the field now.
  int LiveCount() const { return static_cast<int>(live.size()); }

  // Moves every live number; an ended one is switched off and kept for its template.
  void Update() override;

 private:
  // The player's damage-number switch; on when there is no player record to ask.
  static bool NumbersOn();
  // Shows a number of the template at pos; a dungeon number keeps its origin and its place beside it.
  void Spawn(const char* path, engine::Vector3 pos, const std::string& text, engine::Vector3 origin = {},
             int place = -1);
  // Where beside the point a dungeon number goes: the first place whose last number there has
  // risen a line clear of it, else the one whose last number rose the most.
  int FreePlace(engine::Vector3 origin) const;

  // A number on the field. Its transform and label are children of Root and live as long as it.
  struct Shown {
    engine::Transform* trf;
    engine::Text* label;
    FloatingNumber* number;
    engine::Vector3 from;  // local position when shown
    float rise;            // local units per second
    float age;
    float lifetime;
    const char* path;
    engine::Vector3 origin;  // the point a dungeon number was shown at
    int place;               // its place beside that point; -1 for the others
  };
  std::vector<Shown> live;
  // Ended numbers by template (one of the paths above), switched off under Root.
  std::unordered_map<const char*, std::vector<engine::Ref<FloatingNumber>>> idle;
};
