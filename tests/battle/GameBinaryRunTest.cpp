#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/SqliteSaveStore.h"

namespace fs = std::filesystem;

namespace {
// The shipped settings with the game clock's time source on the loopback, refused at once.
fs::path WriteSettings(const fs::path& dir) {
  std::ifstream in(std::string(IC_ASSETS_DIR) + "/settings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["clock"]["timeSources"] = {"http://127.0.0.1:9/"};
  const fs::path file = dir / "settings.json";
  std::ofstream(file) << settings.dump(2);
  return file;
}

int RunBinary(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

// Three minutes of the game binary on a fresh data dir, nobody at the controls: through the
// title into "Main", where the start heroes clear stages on their own; the quit path leaves the
// progress and the gold in the save database.
TEST(GameBinaryRun, ThreeHeadlessMinutesLeaveTheStageAndTheGoldInTheSave) {
  const fs::path dir = fs::temp_directory_path() / ("idle-castle-battle-run-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path settings = WriteSettings(dir);
  std::string output;
  const int code = RunBinary("'" + std::string(IC_GAME_BINARY) + "' --headless --seconds 180 --seed 7 --lang en --data-dir '" +
                           (dir / "data").string() + "' --settings '" + settings.string() + "'",
                       output);
  ASSERT_EQ(code, 0) << output;
  ASSERT_NE(output.find("Scene 'Main' loaded"), std::string::npos) << output;

  auto store = engine::SqliteSaveStore::Open((dir / "data" / "save.db").string());
  ASSERT_TRUE(store);
  const auto player = store->Load("PlayerData");
  ASSERT_TRUE(player) << output;
  const nlohmann::json& p = *player;
  EXPECT_FALSE(p["IsFirstPlay"].get<bool>());
  EXPECT_GE(p["TopStage"].get<int>(), 3);
  EXPECT_GE(p["Stage"].get<int>(), 2);
  EXPECT_LE(p["Stage"].get<int>(), p["TopStage"].get<int>());
  EXPECT_GT(p["Gold"].get<double>(), 0);
  ASSERT_EQ(p["Slots"].size(), 5u);
  int deployed = 0;
  for (const auto& hero : p["Heroes"]) deployed += hero["SlotNo"].get<int>() > 0 ? 1 : 0;
  EXPECT_EQ(deployed, 5);
  store.reset();
  fs::remove_all(dir);
}
