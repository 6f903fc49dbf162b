/*
 * Records each public call as one line of text, then forwards it to LocalGamePlatform. The line is
 * written before the base call, so a callback that runs later finds its own request already in the
 * log. The protected overrides read the public fields when asked, so a test can change the endings
 * between calls.
 */
#include "services/fake/FakeGamePlatform.h"

namespace services {
namespace {

// The last enumerator breaks out to the return after the switch, so every path returns a string.
const char* Name(SignInInteractivity i) {
  switch (i) {
    case SignInInteractivity::NoPrompt: return "NoPrompt";
    case SignInInteractivity::CanPromptOnce: return "CanPromptOnce";
    case SignInInteractivity::CanPromptAlways: break;
  }
  return "CanPromptAlways";
}

// Built like the overload above: anything but Daily or Weekly is logged as AllTime.
const char* Name(LeaderboardTimeSpan s) {
  switch (s) {
    case LeaderboardTimeSpan::Daily: return "Daily";
    case LeaderboardTimeSpan::Weekly: return "Weekly";
    case LeaderboardTimeSpan::AllTime: break;
  }
  return "AllTime";
}

}  // namespace

void FakeGamePlatform::InitializeClient() {
  log.Add("InitializeClient");
  LocalGamePlatform::InitializeClient();
}

void FakeGamePlatform::SetDebugLogging(bool enabled) {
  log.Add(std::string("SetDebugLogging ") + (enabled ? "1" : "0"));
  LocalGamePlatform::SetDebugLogging(enabled);
}

void FakeGamePlatform::Activate() {
  log.Add("Activate");
  LocalGamePlatform::Activate();
}

void FakeGamePlatform::Authenticate(SignInInteractivity interactivity,
                                    std::function<void(SignInStatus, const LocalUser&)> callback) {
  log.Add(std::string("Authenticate ") + Name(interactivity));
  LocalGamePlatform::Authenticate(interactivity, std::move(callback));
}

void FakeGamePlatform::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) {
  log.Add("ReportScore " + leaderboardId + " " + std::to_string(score));
  LocalGamePlatform::ReportScore(score, leaderboardId, std::move(callback));
}

void FakeGamePlatform::ShowLeaderboardUI() {
  log.Add("ShowLeaderboardUI");
  LocalGamePlatform::ShowLeaderboardUI();
}

// The spaces between the words sit inside the literals. For board "b1", TopScores, 10 rows, Public
// and Weekly, the line is "LoadScores b1 TopScores 10 Public Weekly".
void FakeGamePlatform::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                  LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                                  std::function<void(const LeaderboardScoreData&)> callback) {
  log.Add("LoadScores " + leaderboardId + (start == LeaderboardStart::TopScores ? " TopScores " : " PlayerCentered ") +
          std::to_string(rowCount) + (collection == LeaderboardCollection::Public ? " Public " : " Social ") +
          Name(timeSpan));
  LocalGamePlatform::LoadScores(leaderboardId, start, rowCount, collection, timeSpan, std::move(callback));
}

// Setting signInFailure alone changes nothing; it is used only while signInSucceeds is false.
std::optional<SignInStatus> FakeGamePlatform::SignInFailure() {
  if (signInSucceeds) return std::nullopt;
  return signInFailure;
}

// One flag covers every board and score.
bool FakeGamePlatform::ReportSucceeds(const std::string&, int64_t) { return reportsSucceed; }

double FakeGamePlatform::DelaySeconds() { return delaySeconds; }

}  // namespace services
