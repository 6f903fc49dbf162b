#pragma once
#include "engine/core/Event.h"

// Stands in for the battle's StageManager until it exists: its four change events, in the shape
// the stage manager raises them (the signed amount just added; the stage change carries
// nothing), and its automatic level-up switch. The top bar and the bottom bar subscribe here;
// once StageManager exists they subscribe to its own events instead. One per engine.
class StageManagerStandIn {
 public:
  static StageManagerStandIn& Ins();

  engine::Event<double> GoldChanged;
  engine::Event<double> SoulStoneChanged;
  engine::Event<double> MagiciteChanged;
  engine::Event<> StageChanged;

  // StageManager::OnAutoLvUp / OffAutoLvUp start and stop the automatic level-up sequence; the
  // stand-in only records whether it would run.
  void OnAutoLvUp() { autoLvUpRunning = true; }
  void OffAutoLvUp() { autoLvUpRunning = false; }
  bool autoLvUpRunning = false;
};

// Stands in for the battle's PlayerBuffManager until it exists: its three buff events, each
// carrying the seconds left of that buff.
class PlayerBuffManagerStandIn {
 public:
  static PlayerBuffManagerStandIn& Ins();

  engine::Event<double> GameSpeedBuffAdded;
  engine::Event<double> GainGoldBuffAdded;
  engine::Event<double> AutoSkillBuffAdded;
};
