#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameBinary.h"
#include "engine/storage/SqliteSaveStore.h"

namespace fs = std::filesystem;

// Three minutes of the game binary on a fresh data dir, nobody at the controls: through the
// title into "Main", where the start heroes clear stages on their own; the quit path leaves the
// progress and the gold in the save database.
TEST(GameBinaryRun, ThreeHeadlessMinutesLeaveTheStageAndTheGoldInTheSave) {
  const fs::path dir = fs::temp_directory_path() / ("idle-castle-battle-run-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string output;
  const int code = game_binary::RunHeadless(dir, 180, 7, output);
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
