#pragma once
#include "services/fake/CallLog.h"
#include "services/platform/LocalGamePlatform.h"

namespace services {

// The game service for tests: the local platform's leaderboards, with sign-in and reports
// ending as scripted (default: success in the next frame) and every call logged.
class FakeGamePlatform : public LocalGamePlatform {
 public:
  bool signInSucceeds = true;
  SignInStatus signInFailure = SignInStatus::Canceled;
  bool reportsSucceed = true;
  double delaySeconds = 0;
  // "InitializeClient", "SetDebugLogging 1", "Activate", "Authenticate CanPromptAlways",
  // "ReportScore <board> <score>", "ShowLeaderboardUI",
  // "LoadScores <board> TopScores|PlayerCentered <rows> Public|Social Daily|Weekly|AllTime"
  CallLog log;

  void InitializeClient() override;
  void SetDebugLogging(bool enabled) override;
  void Activate() override;
  void Authenticate(SignInInteractivity interactivity,
                    std::function<void(SignInStatus, const LocalUser&)> callback) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) override;
  void ShowLeaderboardUI() override;
  void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                  LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                  std::function<void(const LeaderboardScoreData&)> callback) override;

 protected:
  std::optional<SignInStatus> SignInFailure() override;
  bool ReportSucceeds(const std::string& leaderboardId, int64_t score) override;
  double DelaySeconds() override;
};

}  // namespace services
