#pragma once
#include <memory>

#include "services/platform/GamePlatform.h"

namespace services {

// The game service on the desktop: one local player, signed in at once, and leaderboards kept
// in the save database (each board holds the player's best score and when it was reported).
// Scores are refused until the player has signed in; the leaderboard screen is written to the
// log.
class LocalGamePlatform : public GamePlatformService {
 public:
  static constexpr const char* kLeaderboardsKey = "LocalGamePlatform.Leaderboards";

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

  bool signedIn() const { return user_.authenticated; }
  const LocalUser& user() const { return user_; }

 protected:
  // How calls end; the local platform signs in and stores every score.
  virtual std::optional<SignInStatus> SignInFailure();
  virtual bool ReportSucceeds(const std::string& leaderboardId, int64_t score);
  virtual double DelaySeconds();

 private:
  bool Store(const std::string& leaderboardId, int64_t score);
  LeaderboardScoreData Read(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardTimeSpan timeSpan) const;

  bool clientReady_ = false;
  bool debugLogging_ = false;
  LocalUser user_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
