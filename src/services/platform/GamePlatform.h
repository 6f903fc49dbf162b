#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace services {

struct LocalUser {
  std::string id;
  std::string userName;
  bool authenticated = false;
};

enum class SignInStatus { Success, Canceled, NetworkError, InternalError, DeveloperError };
enum class SignInInteractivity { NoPrompt, CanPromptOnce, CanPromptAlways };
enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };
enum class LeaderboardCollection { Public, Social };
enum class ResponseStatus { Success, NotAuthorized, InternalError, Timeout };

const char* ToString(SignInStatus status);
const char* ToString(ResponseStatus status);

struct LeaderboardScore {
  int rank = 0;  // 1 for the best
  int64_t value = 0;
  std::string userId;
  engine::DateTime date;  // UTC, when the score was reported
};

struct LeaderboardScoreData {
  std::string leaderboardId;
  ResponseStatus status = ResponseStatus::InternalError;
  std::vector<LeaderboardScore> scores;
  std::optional<LeaderboardScore> playerScore;
  int totalCount = 0;  // scores on the board within the time span
};

// The phone platform's game service: sign-in, leaderboards and the platform's own leaderboard
// screen. Callbacks (each may be empty) run on the main thread in a later frame.
class GamePlatformService {
 public:
  virtual ~GamePlatformService() = default;
  // Builds the client with the default configuration; every call builds it again.
  virtual void InitializeClient() = 0;
  virtual void SetDebugLogging(bool enabled) = 0;
  // Makes this platform the one the game's social calls go to.
  virtual void Activate() = 0;
  virtual void Authenticate(SignInInteractivity interactivity,
                            std::function<void(SignInStatus, const LocalUser&)> callback) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                          LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                          std::function<void(const LeaderboardScoreData&)> callback) = 0;
};

}  // namespace services
