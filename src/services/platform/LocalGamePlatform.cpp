/*
 * Answers sign-in, score and leaderboard calls from memory and the save store. Calls that take a
 * callback post a closure to ServiceDispatcher and do their work when it runs, so a score is
 * judged by the sign-in state at that moment. Each closure watches alive_ and ends without calling
 * back once the platform is gone. Store writes scores into one JSON document of boards; Read loads
 * it afresh for each query, then filters, sorts, ranks and cuts. The virtual hooks at the end
 * decide outcomes and delays.
 */
#include "services/platform/LocalGamePlatform.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"
#include "services/ServiceDispatcher.h"

namespace services {
namespace {
using nlohmann::json;

// Written into every stored score, and the key by which Store finds the player's entry again; a
// different value would leave existing scores belonging to someone else.
constexpr const char* kPlayerId = "local-player";

// Stored shape: {"<leaderboard id>": [{"UserId": "...", "Value": <int>, "Date": <date>}]}.
// A stored value of another shape is kept aside and the boards start empty.
json Boards() {
  auto& store = engine::SaveStore::Current();
  auto stored = store.Load(LocalGamePlatform::kLeaderboardsKey);
  if (!stored) return json::object();
  for (auto it = stored->begin(); it != stored->end(); ++it) {
    // One board that is not a list rejects the whole document, so the other boards are set aside
    // with it.
    if (it->is_array()) continue;
    const json fresh = json::object();
    // The empty document is saved only if the old one was set aside; otherwise the stored value
    // stays and just this call sees empty boards.
    if (store.SetAside(LocalGamePlatform::kLeaderboardsKey, *stored, "leaderboard '" + it.key() + "' is not a list"))
      store.Save(LocalGamePlatform::kLeaderboardsKey, fresh);
    return fresh;
  }
  return *stored;
}

// Turns one board into scores, passing over entries without a text UserId or a whole-number Value.
// An unknown board gives an empty list. Ranks stay 0 until Read has sorted.
std::vector<LeaderboardScore> Entries(const json& boards, const std::string& id) {
  std::vector<LeaderboardScore> out;
  const auto board = boards.find(id);
  if (board == boards.end() || !board->is_array()) return out;
  for (const auto& e : *board) {
    if (!e.is_object() || !e.contains("UserId") || !e["UserId"].is_string() || !e.contains("Value") ||
        !e["Value"].is_number_integer())
      continue;
    LeaderboardScore s;
    s.value = e["Value"].get<int64_t>();
    s.userId = e["UserId"].get<std::string>();
    if (e.contains("Date"))
      if (auto d = engine::DateTime::FromJson(e["Date"])) s.date = *d;
    out.push_back(s);
  }
  return out;
}

// Gives -1 for no limit, which Read recognises by testing for a span above 0. Weekly is 7 * 86,400
// = 604,800 seconds.
double SpanSeconds(LeaderboardTimeSpan span) {
  switch (span) {
    case LeaderboardTimeSpan::Daily: return 86'400;
    case LeaderboardTimeSpan::Weekly: return 7 * 86'400;
    case LeaderboardTimeSpan::AllTime: break;
  }
  return -1;
}

}  // namespace

const char* ToString(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::DeveloperError: return "DeveloperError";
    case SignInStatus::InternalError: break;
  }
  return "InternalError";
}

const char* ToString(ResponseStatus status) {
  switch (status) {
    case ResponseStatus::Success: return "Success";
    case ResponseStatus::NotAuthorized: return "NotAuthorized";
    case ResponseStatus::Timeout: return "Timeout";
    case ResponseStatus::InternalError: break;
  }
  return "InternalError";
}

void LocalGamePlatform::InitializeClient() { clientReady_ = true; }

void LocalGamePlatform::SetDebugLogging(bool enabled) { debugLogging_ = enabled; }

void LocalGamePlatform::Activate() {
  if (debugLogging_) engine::Debug::Log("Services: local game platform is the active platform");
}

void LocalGamePlatform::Authenticate(SignInInteractivity, std::function<void(SignInStatus, const LocalUser&)> callback) {
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), callback] {
        if (alive.expired()) return;
        // A failure from the hook wins over the check that InitializeClient was called. On either
        // failure user_ is left as it was, so the callback may receive a user from an earlier
        // sign-in.
        std::optional<SignInStatus> failure = SignInFailure();
        if (!failure && !clientReady_) failure = SignInStatus::DeveloperError;
        if (!failure) {
          const char* name = std::getenv("USER");
          user_ = {kPlayerId, name && *name ? name : "Player", true};
        }
        if (debugLogging_)
          engine::Debug::Log(std::string("Services: sign-in ") + ToString(failure.value_or(SignInStatus::Success)));
        if (callback) callback(failure.value_or(SignInStatus::Success), user_);
      },
      DelaySeconds());
}

void LocalGamePlatform::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) {
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), score, leaderboardId, callback] {
        if (alive.expired()) return;
        // The order matters: Store comes last because it writes under user_.id, which is filled in
        // by sign-in, and a refused score must not reach the save.
        const bool ok = signedIn() && !leaderboardId.empty() && ReportSucceeds(leaderboardId, score) &&
                        Store(leaderboardId, score);
        if (!ok && debugLogging_)
          engine::Debug::Log("Services: score " + std::to_string(score) + " for " + leaderboardId + " not reported" +
                             (signedIn() ? "" : " (not signed in)"));
        if (callback) callback(ok);
      },
      DelaySeconds());
}

// Keeps one entry per player and board, the best. With 500 stored, a report of 400 or 500 returns
// true without saving and keeps the old date; 600 replaces both value and date.
bool LocalGamePlatform::Store(const std::string& leaderboardId, int64_t score) {
  json boards = Boards();
  json& board = boards[leaderboardId];
  // Indexing a missing board has just inserted null; it must become a list before entries can be
  // added. board refers into boards, so saving boards includes the change.
  if (board.is_null()) board = json::array();
  for (auto& e : board)
    if (e.is_object() && e.contains("UserId") && e["UserId"] == user_.id) {
      if (e.contains("Value") && e["Value"].is_number_integer() && e["Value"].get<int64_t>() >= score) return true;
      e = json{{"UserId", user_.id}, {"Value", score}, {"Date", engine::Device::UtcNow()}};
      return engine::SaveStore::Current().Save(kLeaderboardsKey, boards);
    }
  board.push_back({{"UserId", user_.id}, {"Value", score}, {"Date", engine::Device::UtcNow()}});
  return engine::SaveStore::Current().Save(kLeaderboardsKey, boards);
}

void LocalGamePlatform::ShowLeaderboardUI() {
  const json boards = Boards();
  if (boards.empty()) engine::Debug::Log("Leaderboards: no scores yet");
  for (auto it = boards.begin(); it != boards.end(); ++it) {
    // Reads each board by its key, top ten of all time, without asking for a sign-in.
    const auto data = Read(it.key(), LeaderboardStart::TopScores, 10, LeaderboardTimeSpan::AllTime);
    std::string line = "Leaderboard " + it.key() + ":";
    for (const auto& s : data.scores)
      line += " " + std::to_string(s.rank) + ". " + s.userId + " " + std::to_string(s.value);
    engine::Debug::Log(line);
  }
}

LeaderboardScoreData LocalGamePlatform::Read(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                             LeaderboardTimeSpan timeSpan) const {
  LeaderboardScoreData data;
  data.leaderboardId = leaderboardId;
  data.status = ResponseStatus::Success;
  std::vector<LeaderboardScore> all = Entries(Boards(), leaderboardId);
  const double span = SpanSeconds(timeSpan);
  const engine::DateTime now = engine::Device::UtcNow();
  // The comparison is strict: a score exactly 86,400 seconds old still counts as Daily.
  if (span > 0) std::erase_if(all, [&](const LeaderboardScore& s) { return now - s.date > span; });
  // Equal values are ordered by the earlier date, and full ties keep their stored order.
  std::stable_sort(all.begin(), all.end(), [](const LeaderboardScore& a, const LeaderboardScore& b) {
    return a.value != b.value ? a.value > b.value : a.date < b.date;
  });
  // Ranks are given after the span filter, so they are places within the time span. Ties still get
  // different ranks.
  for (size_t i = 0; i < all.size(); ++i) all[i].rank = static_cast<int>(i + 1);
  data.totalCount = static_cast<int>(all.size());
  size_t first = 0;
  // Copied after ranking, so playerScore carries its rank even when the player is outside the
  // returned rows.
  for (const auto& s : all)
    if (s.userId == user_.id) data.playerScore = s;
  // Puts the player in the middle row where possible. Rank 10 with 5 rows starts at index 10 - 1 -
  // 2 = 7, giving ranks 8 to 12; rank 2 gives -1, raised to 0, so ranks 1 to 5. Near the end of
  // the board fewer rows come back.
  if (start == LeaderboardStart::PlayerCentered && data.playerScore && rowCount > 0)
    first = static_cast<size_t>(std::max(0, data.playerScore->rank - 1 - (rowCount - 1) / 2));
  for (size_t i = first; i < all.size() && static_cast<int>(i - first) < rowCount; ++i) data.scores.push_back(all[i]);
  return data;
}

// The collection is ignored. A board without scores still answers Success with an empty list;
// NotAuthorized is kept for a player who is not signed in.
void LocalGamePlatform::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                   LeaderboardCollection, LeaderboardTimeSpan timeSpan,
                                   std::function<void(const LeaderboardScoreData&)> callback) {
  ServiceDispatcher::Post(
      [this, alive = std::weak_ptr<bool>(alive_), leaderboardId, start, rowCount, timeSpan, callback] {
        if (alive.expired()) return;
        LeaderboardScoreData data;
        data.leaderboardId = leaderboardId;
        data.status = ResponseStatus::NotAuthorized;
        if (signedIn()) data = Read(leaderboardId, start, rowCount, timeSpan);
        if (callback) callback(data);
      },
      DelaySeconds());
}

// Asked when the posted sign-in runs; nullopt lets it go on to the client check.
std::optional<SignInStatus> LocalGamePlatform::SignInFailure() { return std::nullopt; }

bool LocalGamePlatform::ReportSucceeds(const std::string&, int64_t) { return true; }

// Asked at the moment of the call, before the closure is posted.
double LocalGamePlatform::DelaySeconds() { return 0; }

}  // namespace services
