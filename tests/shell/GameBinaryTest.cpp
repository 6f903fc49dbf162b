#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
// The shipped settings with a time source on the loopback that refuses at once.
fs::path WriteSettings(const fs::path& dir) {
  std::ifstream in(std::string(IC_ASSETS_DIR) + "/settings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["clock"]["timeSources"] = {"http://127.0.0.1:9/"};
  const fs::path file = dir / "settings.json";
  std::ofstream(file) << settings.dump(2);
  return file;
}

struct Result {
  int exitCode = -1;
  std::string output;
};

Result RunCommand(const std::string& command) {
  Result r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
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
