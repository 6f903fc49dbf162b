// Kills the game binary with SIGKILL at random moments of headless runs on one data folder and
// checks the saves after each kill: the database passes its integrity check, every stored value
// parses as a JSON object, nothing was moved aside as unreadable, and the player's TopStage,
// Gold and PlayAppCount never go back.
//
//   kill_test GAME_BINARY SETTINGS_FILE KILLS [SEED]
//
// The settings are used with the game clock's time source moved to the loopback, where it is
// refused at once, so that the runs need no network.
//
// A headless run advances simulated time as fast as it can, so a second of real time holds
// many seconds of play. The moments are random on purpose (seeded, printed); no check depends
// on how fast the machine is.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

struct Progress {
  double topStage = 0, gold = 0, playAppCount = 0;
};

int Fail(const std::string& why) {
  std::fprintf(stderr, "kill test: FAILED: %s\n", why.c_str());
  return 1;
}

pid_t Start(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Checks the database after a kill; fills `now` from the stored player record (zeros when
// there is none yet). Empty on success, else the reason.
std::string Check(const fs::path& db, Progress& now, bool& hasPlayer) {
  hasPlayer = false;
  if (!fs::exists(db)) return "";  // killed before the first save
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    return "the database cannot be opened";
  }
  std::string problem;
  auto query = [&](const char* sql, auto onRow) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &s, nullptr) != SQLITE_OK) {
      problem = std::string("query failed: ") + sqlite3_errmsg(handle);
      return;
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) onRow(s);
    if (rc != SQLITE_DONE) problem = std::string("query failed: ") + sqlite3_errmsg(handle);
    sqlite3_finalize(s);
  };
  auto text = [](sqlite3_stmt* s, int i) {
    const void* p = sqlite3_column_blob(s, i);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(s, i))) : "";
  };
  query("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    if (text(s, 0) != "ok") problem = "integrity check: " + text(s, 0);
  });
  bool hasRecords = false;
  query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'records'", [&](sqlite3_stmt*) {
    hasRecords = true;
  });
  if (problem.empty() && hasRecords) {
    query("SELECT key, value FROM records", [&](sqlite3_stmt* s) {
      const std::string key = text(s, 0);
      const auto value = nlohmann::json::parse(text(s, 1), nullptr, false);
      if (value.is_discarded() || !value.is_object()) {
        problem = "the stored value of '" + key + "' does not parse";
        return;
      }
      if (key != "PlayerData") return;
      hasPlayer = true;
      auto number = [&](const char* member, double& out) {
        const auto it = value.find(member);
        if (it != value.end() && it->is_number()) out = it->get<double>();
      };
      number("TopStage", now.topStage);
      number("Gold", now.gold);
      number("PlayAppCount", now.playAppCount);
    });
    query("SELECT key, reason FROM records_backup", [&](sqlite3_stmt* s) {
      problem = "'" + text(s, 0) + "' was moved aside as unreadable: " + text(s, 1);
    });
  }
  sqlite3_close(handle);
  return problem;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: kill_test GAME_BINARY SETTINGS_FILE KILLS [SEED]\n");
    return 2;
  }
  const std::string binary = argv[1];
  const std::string settings = argv[2];
  const int kills = std::atoi(argv[3]);
  const unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10))
                                 : static_cast<unsigned>(std::random_device{}());
  std::string pattern = (fs::temp_directory_path() / "ic-kill-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return Fail("no temporary folder");
  const fs::path dataDir = pattern;
  const fs::path localSettings = dataDir.string() + "-settings.json";
  {
    std::ifstream in(settings);
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Fail("cannot read the settings file " + settings);
    json["clock"]["timeSources"] = {"http://127.0.0.1:9/"};
    std::ofstream(localSettings) << json.dump(2);
  }
  std::printf("kill test: %d kills, seed %u, data in %s\n", kills, seed, dataDir.c_str());
  std::fflush(stdout);

  std::mt19937 random(seed);
  // Mostly early moments (start-up, the first saves), some later ones deep into play.
  std::uniform_int_distribution<int> early(0, 400), late(400, 3000);
  Progress best;
  int status = 0;
  for (int k = 1; k <= kills && status == 0; ++k) {
    const int ms = random() % 4 == 0 ? late(random) : early(random);
    // A timed run plays by itself from the title (it taps its own prompt); this one is far
    // longer than any kill moment.
    const pid_t pid = Start({binary, "--headless", "--seconds", "1000000", "--lang", "en", "--seed", std::to_string(k), "--data-dir",
                             dataDir.string(), "--settings", localSettings.string()});
    if (pid < 0) return Fail("fork failed");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(pid, SIGKILL);
    int wait = 0;
    waitpid(pid, &wait, 0);
    // The run never ends by itself: anything but our kill is a crash or a refusal.
    if (!(WIFSIGNALED(wait) && WTERMSIG(wait) == SIGKILL)) {
      status = Fail("run " + std::to_string(k) + " ended by itself (" +
                    (WIFEXITED(wait) ? "exit " + std::to_string(WEXITSTATUS(wait))
                                     : "signal " + std::to_string(WTERMSIG(wait))) +
                    ")");
      break;
    }
    Progress now;
    bool hasPlayer = false;
    const std::string problem = Check(dataDir / "save.db", now, hasPlayer);
    if (!problem.empty()) {
      status = Fail("after kill " + std::to_string(k) + " at " + std::to_string(ms) + " ms: " + problem);
      break;
    }
    if (!hasPlayer) continue;
    auto back = [&](const char* what, double before, double after) {
      if (after >= before) return false;
      status = Fail("after kill " + std::to_string(k) + " at " + std::to_string(ms) + " ms: " + what + " went back from " +
                    std::to_string(before) + " to " + std::to_string(after));
      return true;
    };
    if (back("TopStage", best.topStage, now.topStage) || back("Gold", best.gold, now.gold) ||
        back("PlayAppCount", best.playAppCount, now.playAppCount))
      break;
    best = now;
  }
  if (status == 0)
    std::printf("kill test: passed; TopStage %.0f, Gold %.0f, PlayAppCount %.0f\n", best.topStage, best.gold,
                best.playAppCount);
  else
    std::fprintf(stderr, "kill test: the data folder is kept at %s\n", dataDir.c_str());
  if (status == 0) fs::remove_all(dataDir);
  fs::remove(localSettings);
  return status;
}
