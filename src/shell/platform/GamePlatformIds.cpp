/*
 * Looks the two ids up in the current settings at every call and returns references, not copies.
 */
#include "shell/platform/GamePlatformIds.h"

#include "engine/device/Settings.h"

const std::string& GamePlatformIds::leaderboard_top_stage() {
  return engine::Settings::Current().leaderboards.topStage;
}

const std::string& GamePlatformIds::leaderboard_ascension() {
  return engine::Settings::Current().leaderboards.ascension;
}
