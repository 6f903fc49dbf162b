#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/SqliteSaveStore.h"
#include "engine/time/DateTime.h"
#include "support/GameBinary.h"

namespace fs = std::filesystem;

namespace {
using game_binary::WriteSettings;

struct Result {
  int exitCode = -1;
  std::string output;
};

Result RunCommand(const std::string& command) {
  Result r;
  r.exitCode = game_binary::Run(command, r.output);
  return r;
}

// Starts the binary with its output on a pipe; the caller reads and reaps it.
pid_t Spawn(const std::vector<std::string>& args, int& outFd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  outFd = fds[0];
  return pid;
}

// Reads the output until it holds text or the time is up (seconds of real time, generous).
bool ReadUntil(int fd, std::string& output, const std::string& text, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  char buffer[4096];
  while (output.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > end) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return output.find(text) != std::string::npos;
    output.append(buffer, static_cast<size_t>(n));
  }
  return true;
}
}  // namespace

TEST(GameBinary, ATimedHeadlessRunTapsThroughTheTitleToMainAndExitsCleanly) {
  const fs::path dir = fs::temp_directory_path() / ("idle-castle-shell-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path settings = WriteSettings(dir);
  const Result r = RunCommand("'" + std::string(IC_GAME_BINARY) + "' --headless --seconds 20 --lang en --data-dir '" +
                       (dir / "data").string() + "' --settings '" + settings.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Scene 'Main' loaded"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(dir / "data" / "save.db"));
  fs::remove_all(dir);
}

TEST(GameBinary, SigtermInMainRunsTheQuitPathWithTheRecordsAlive) {
  const fs::path dir = fs::temp_directory_path() / ("idle-castle-shell-term-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path settings = WriteSettings(dir);
  int fd = -1;
  const pid_t pid = Spawn({IC_GAME_BINARY, "--headless", "--seconds", "3600", "--lang", "en", "--data-dir",
                           (dir / "data").string(), "--settings", settings.string()},
                          fd);
  ASSERT_GT(pid, 0);
  std::string output;
  const bool inMain = ReadUntil(fd, output, "Scene 'Main' loaded", 120);
  // The main scene's first frame loads the records; then more than a second of game time must
  // pass before the quit. Headless frames run far faster than real time, so six real seconds
  // leave a wide margin even on a loaded machine under the sanitizers.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  kill(pid, SIGTERM);
  ReadUntil(fd, output, "idle-castle: stopped", 60);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fd);
  ASSERT_TRUE(inMain) << output;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

  auto store = engine::SqliteSaveStore::Open((dir / "data" / "save.db").string());
  const auto player = store->Load("PlayerData");
  ASSERT_TRUE(player) << output;
  // First-run defaults stamp both times at the load; the quit path stamps the offline time again.
  const auto offline = engine::DateTime::FromJson((*player)["OfflineStartTime"]);
  const auto loaded = engine::DateTime::FromJson((*player)["CheckStartTime"]);
  ASSERT_TRUE(offline && loaded);
  EXPECT_GT(*offline - *loaded, 1.0) << offline->ToString() << " / " << loaded->ToString();
  store.reset();
  fs::remove_all(dir);
}
