#pragma once
#include <cstdint>
#include <vector>

#include "data/records/DungeonSaveData.h"
#include "data/records/EquipmentSaveData.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/StageHub.h"
#include "data/stat/PlayerStat.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/SceneSingleton.h"

class AscensionSequence;
class StageChart;
class LoseStagePanel;
class NextStageSequence;
class PlayerLine;
class Slot;
namespace engine {
class GameObject;
}

// The hub of the main scene. It owns the live save records and the player stat sheet for the
// life of the scene, builds the wall slots and the deployed heroes, and drives the stage loop as
// a chain of timed sequences: set-up, run, then win (next stage) or lose (step back, restart).
// Every currency change goes through it and is announced by the hub's events. The layout fills
// the scene references; the records, the shell and the screens reach it through the StageHub
// interface while it lives, and it reaches the screens through the StageScreens port.
class StageManager : public SceneSingleton<StageManager>, public StageHub {
 public:
  ::PlayerData PlayerData;
  EquipmentSaveData EquipmentData;
  DungeonSaveData DungeonData;
  ::PlayerStat PlayerStat;
  std::vector<engine::Ref<PlayerLine>> PlayerLines;  // in layout order
  int32_t Hp = 0;                                     // wall hit points: one per intact line
  engine::Ref<::LoseStagePanel> LoseStagePanel;
  engine::Ref<NextStageSequence> NextStageSeq;
  engine::Ref<::AscensionSequence> AscensionSequence;
  engine::Ref<engine::GameObject> Moat;
  engine::Ref<engine::GameObject> OfflineRewardPanel;
  std::vector<engine::Ref<Slot>> Slots;  // slot number = index + 1
  bool LastEnemiesSpawned = false;       // set by the spawner with the stage's last wave
  engine::Ref<engine::GameObject> Bg;     // the background shown; none until the first set-up
  engine::Coroutine cStageSequence;
  engine::Coroutine cSetStageSeq;
  float appearSuppliesProb = 0;           // percent
  engine::Coroutine cLoseSeq;
  bool isAscensioning = false;
  engine::Coroutine cAutoLvUpSeq;

  void Awake() override;
  // The main-scene start: fresh lists, records loaded, stat sheet, then Load.
  void Start() override;
  void OnDestroy() override;

  void Load();
  void RestartStage();
  void SetSlots();
  void SetHeroes(bool isFirstPlay);
  void SetStartHeroes();
  // Puts the hero into wall slot slotNo (1-based), replacing whoever stands there, and saves.
  void DeployHero(HeroData* heroData, int slotNo);

  engine::Routine SetStage(int stageNo);
  engine::Routine SetBg(int stageNo);
  engine::Routine BossSequence();
  // The supply-crate roll of a stage start that is not a boss stage: true when a crate comes.
  // This stage manager brings no crate.
  bool CheckAppearSupplies();
  // The crate sequence, started without a handle and not waited for.
  engine::Routine AppearSupplies();
  engine::Routine ProgressStage(int stageNo);
  void RefreshLine();
  void WinStage();
  void ChangeStage(int count);
  // The stage-table row number of a stage: stages past the last row wrap round to row 1.
  int GetStageNo(int stageNo) const;
  bool CheckBossStage(int stageNo) const;
  // A broken wall: pauses touch input, stops the stage run and starts the lose sequence once.
  void LoseStage();
  engine::Routine LoseStageSequence();

  // Currency changes: the record first, then the event with the amount.
  void ChangeGold(double value) override;
  void ChangeSoulStone(double value) override;
  void ChangeMagicite(double value) override;
  // Kill gold, paid one second of game time after the call unless an ascension runs.
  engine::Routine GetGold(double value);
  engine::Routine OpenOfflineReward(bool isFirstPlay);
  void OpenAttendance();
  // Pays the ascension's magicite and restarts from the start stage as one saved change; a
  // second request while one runs is refused.
  void StartAscension(bool isAdAscension);
  engine::Routine Ascension();
  void AddPlayerBuff(PlayerBuffType type, double durationTime);
  void MoatOn();
  void OnAutoLvUp();
  void OffAutoLvUp();
  engine::Routine AutoLvUpSeq();
  void EnterDungeon();

  // The magicite an ascension from the current stage pays (bonus doubles it).
  double AscensionReward(bool isAdAscension) const;
  // The saved slot record numbered no, or null.
  SlotData* FindSlotData(int no) const;
  // The slot on screen numbered no, or null.
  Slot* FindSlot(int no) const;

  ::PlayerData* LivePlayerData() override { return &PlayerData; }
  EquipmentSaveData* LiveEquipmentData() override { return &EquipmentData; }
  DungeonSaveData* LiveDungeonData() override { return &DungeonData; }
  ::PlayerStat* LivePlayerStat() override { return &PlayerStat; }

 private:
  // What a load and a restart both set up, in order: the top bar, the slots, the heroes, the
  // status effects and the automatic level-up toggle.
  void SetUpField();
  void CreateDeployedHero(HeroData* heroData, int slotIndex);
  void StopEnemies();
  void DieMinions();
  void DestroyEnemies();
  void DestroyHeroes();
  void StopAndClear(engine::Coroutine& handle);
  void ChangeBackground(const StageChart& row);

  double pendingAscensionMagicite = 0;  // paid into the record with the ascension's reset
};
