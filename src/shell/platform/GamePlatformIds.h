#pragma once
#include <string>

// The two leaderboards of the game service. Their ids are settings of the build
// (assets/settings.json, "leaderboards"), never interpreted here.
class GamePlatformIds {
 public:
  // Scored with PlayerData::TopStage.
  static const std::string& leaderboard_top_stage();
  // Scored with PlayerData::AscensionCount.
  static const std::string& leaderboard_ascension();
};
