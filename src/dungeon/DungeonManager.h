#pragma once
#include <string>
#include <vector>

#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SceneSingleton.h"

class DungeonChart;
class DungeonEnemyBase;
class DungeonHeroBase;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The dungeon scene: every owned hero against the floor's boss for 30 s of game time. It loads
// its own copies of the three records and saves only what a win pays; the main scene's records
// are reloaded when "Main" starts again. The layout fills the scene references.
class DungeonManager : public SceneSingleton<DungeonManager> {
 public:
  static constexpr float kFightTime = 30;  // seconds of game time

  std::vector<engine::Ref<DungeonHeroBase>> Heroes;  // the scene's hero objects, inactive until used
  ::PlayerData PlayerData;
  DungeonSaveData DungeonData;
  EquipmentSaveData EquipmentData;
  engine::Ref<engine::Text> DungeonNameText;
  engine::Ref<DungeonEnemyBase> Enemy;
  ::EquipmentData* Weapon = nullptr;  // in EquipmentData's list, or none
  double HeroAtkIncRate = 100;        // percent
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Image> TimeFill;
  float _time = kFightTime;  // seconds left

  void Start() override;
  void OnDestroy() override;
  void SetDungeon();
  void SetHeroes();
  // Each runs once per fight: the first end (kill or time out) stops the other.
  void Win();
  void Lose();
  // Back to "Main" behind the loading screen; later calls do nothing.
  void WinEndSeq();

  engine::Routine FightSeq();
  engine::Routine TimerSeq();
  engine::Routine WinSeq(double soulStone, double enchantStone);
  engine::Routine LoseSeq();

  const DungeonChart* Row() const { return row_; }
  // The timer's text: seconds rounded half to even to 2 decimals, no trailing zeros.
  static std::string TimeString(float seconds);

 private:
  void SetWeapon();
  void StopFight();
  const DungeonChart* row_ = nullptr;
  bool ended_ = false;
  bool leaving_ = false;
};
