#pragma once
#include <memory>
#include <string>

#include "screens/ScreenFixture.h"
#include "battle/buffs/PlayerBuffManager.h"
#include "combat/status/SEManager.h"
#include "data/clock/TimeManager.h"
#include "data/tables/CsvData.h"
#include "engine/core/GameObject.h"
#include "services/Services.h"
#include "services/fake/FakePrimaryAdNetwork.h"
#include "shell/ads/PrimaryAdsManager.h"

// The screens' fixture with the stage manager as the live hub (its records are the ones paid
// into), a game clock the test moves by hand, and the primary ad network faked and loaded.
class RewardTest : public ScreenTest {
 protected:
  RewardTest() {
    stage->PlayerData.Load();
    stage->PlayerStat.Init();
    StageHub::Install(stage);
    clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    engine::GameObject::Create("PlayerBuffManager")->AddComponent<PlayerBuffManager>();
    engine::GameObject::Create("SEManager")->AddComponent<SEManager>();
    ads = std::make_shared<services::FakePrimaryAdNetwork>();
    services::Services::Install(ads);
    adsManager = engine::GameObject::Create("PrimaryAdsManager")->AddComponent<PrimaryAdsManager>();
    eng.Step();  // the clock's first read (no source: the device clock) and the ad network's start
    adsManager->Setup();
    eng.Step();
    engine::Debug::ClearCapture();
    engine::AudioSystem::ClearPlayedSounds();
  }

  PlayerData& Player() { return stage->PlayerData; }
  PlayerStat& Stat() { return stage->PlayerStat; }
  static CsvData& Tables() { return *CsvData::Ins(); }

  // Moves the game clock by seconds (the frames stepped on top of it count as well).
  void MoveClock(double seconds) { clock->ReceivedTime = clock->ReceivedTime.AddSeconds(seconds); }

  std::string D(const std::string& path) const { return "Ui Canvas/Dialog/" + path; }

  TimeManager* clock = nullptr;
  std::shared_ptr<services::FakePrimaryAdNetwork> ads;
  PrimaryAdsManager* adsManager = nullptr;
};
