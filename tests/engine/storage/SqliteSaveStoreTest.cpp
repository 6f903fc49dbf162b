// The database file itself: reopening, files that are not databases, and kills during saving.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "StorageTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/MemorySaveStore.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SqliteSaveStore.h"

using engine::Debug;
using engine::SqliteSaveStore;
using nlohmann::json;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Large enough that writing one save takes many pages, so a kill can land in the middle of it.
constexpr size_t kPayloadBytes = 256 * 1024;

// A record whose members must agree with each other: any mix of two saves is detectable.
json Generation(int n) {
  return {{"Counter", n}, {"Check", n * 7 + 3}, {"Payload", std::string(kPayloadBytes, static_cast<char>('a' + n % 26))}};
}

bool IsCompleteGeneration(const json& v) {
  if (!v.contains("Counter") || !v.contains("Check") || !v.contains("Payload")) return false;
  const int n = v["Counter"].get<int>();
  return v["Check"].get<int>() == n * 7 + 3 &&
         v["Payload"].get<std::string>() == std::string(kPayloadBytes, static_cast<char>('a' + n % 26));
}

// Runs body in a child process that reports progress through a pipe, then kills it with SIGKILL
// once it has reported `reports` times. The child never returns into the test framework.
// The kill is delayed by delayMicros after the last report, to land at different points of a save.
template <typename Body>
void RunAndKill(int reports, int delayMicros, Body body) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    body([&] {
      const char c = 'x';
      if (write(fds[1], &c, 1) != 1) _exit(3);
    });
    _exit(0);
  }
  close(fds[1]);
  char c;
  for (int i = 0; i < reports; ++i)
    if (read(fds[0], &c, 1) != 1) break;
  if (delayMicros > 0) usleep(static_cast<useconds_t>(delayMicros));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
}

class SqliteSaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
  }
  void TearDown() override { Debug::SetEcho(true); }
  std::string DbPath() const { return dir_.File("save.db"); }
  TempDir dir_;
};

}  // namespace

TEST_F(SqliteSaveStoreTest, ValuesBackupsAndPreferencesSurviveReopening) {
  {
    auto store = SqliteSaveStore::Open(dir_.File("nested/folder/save.db"));
    EXPECT_TRUE(store->persistent());
    store->Save("PlayerData", {{"Stage", 12}, {"Gold", 0.1}});
    store->SetPreference("volumeBGM", 0.25f);
  }
  auto store = SqliteSaveStore::Open(dir_.File("nested/folder/save.db"));
  EXPECT_EQ(*store->Load("PlayerData"), (json{{"Stage", 12}, {"Gold", 0.1}}));
  EXPECT_EQ(*store->GetPreference("volumeBGM"), engine::PreferenceValue(0.25f));
  EXPECT_EQ(Debug::CountCaptured(engine::LogLevel::Error), 0);
}

TEST_F(SqliteSaveStoreTest, FileThatIsNotADatabaseIsRenamedAsideAndANewOneCreated) {
  const std::string garbage(4096, '\x5a');
  WriteFile(DbPath(), garbage);
  WriteFile(DbPath() + "-wal", "stale log");
  auto store = SqliteSaveStore::Open(DbPath());
  ASSERT_TRUE(store->persistent());
  EXPECT_TRUE(Debug::CapturedContains("is not a readable save database"));
  EXPECT_FALSE(store->Load("PlayerData"));
  EXPECT_TRUE(store->Save("PlayerData", {{"Stage", 1}}));
  EXPECT_EQ(*store->Load("PlayerData"), (json{{"Stage", 1}}));

  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("save.db.unreadable-", 0) != 0) continue;
    if (name.size() > 4 && name.substr(name.size() - 4) == "-wal") {
      EXPECT_EQ(ReadFile(entry.path().string()), "stale log");
    } else {
      EXPECT_EQ(ReadFile(entry.path().string()), garbage);
      ++aside;
    }
  }
  EXPECT_EQ(aside, 1);
}

TEST_F(SqliteSaveStoreTest, UnopenableLocationFallsBackToMemoryWithAnError) {
  WriteFile(dir_.File("not-a-folder"), "x");
  auto store = SqliteSaveStore::Open(dir_.File("not-a-folder/save.db"));
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(Debug::CapturedContains("kept in memory for this run only"));
  EXPECT_TRUE(store->Save("PlayerData", {{"Stage", 2}}));
  EXPECT_EQ(*store->Load("PlayerData"), (json{{"Stage", 2}}));
}

TEST_F(SqliteSaveStoreTest, KillDuringSavingLeavesOneCompleteSavedValue) {
  // The saver reports as it starts each save; the kill follows a growing delay, so over the runs
  // it lands before the first save, while values are encoded, and while pages are written. Each
  // time the database must open cleanly and hold one whole generation, never a mix.
  int lastDurable = -1;
  for (int run = 0; run < 28; ++run) {
    const int reports = run == 0 ? 0 : 1 + run % 3;
    const int delayMicros = run * 1500;
    SCOPED_TRACE("run " + std::to_string(run));
    const int first = lastDurable + 1;
    RunAndKill(reports, delayMicros, [&](auto report) {
      auto store = SqliteSaveStore::Open(DbPath());
      for (int n = first;; ++n) {
        report();
        if (!store->Save("PlayerData", Generation(n))) _exit(4);
      }
    });
    auto store = SqliteSaveStore::Open(DbPath());
    EXPECT_EQ(Debug::CountCaptured(engine::LogLevel::Error), 0);
    const auto value = store->Load("PlayerData");
    if (reports == 0 && !value) continue;
    ASSERT_TRUE(value);
    ASSERT_TRUE(IsCompleteGeneration(*value));
    const int n = (*value)["Counter"].get<int>();
    // A save that the saver finished (it reported the next one) is durable.
    EXPECT_GE(n, std::max(lastDurable, first + reports - 2));
    lastDurable = n;
  }
}

TEST_F(SqliteSaveStoreTest, KillInsideAGroupLeavesNoneOfItsSaves) {
  {
    auto store = SqliteSaveStore::Open(DbPath());
    store->Save("PlayerData", {{"SoulStone", 0.0}});
  }
  RunAndKill(1, 0, [&](auto report) {
    auto store = SqliteSaveStore::Open(DbPath());
    engine::SaveTransaction tx(*store);
    store->Save("PlayerData", {{"SoulStone", 9000.0}});
    store->Save("Receipts", {{"t1", "Complete"}});
    report();
    for (;;) pause();
  });
  auto store = SqliteSaveStore::Open(DbPath());
  EXPECT_EQ(*store->Load("PlayerData"), (json{{"SoulStone", 0.0}}));
  EXPECT_FALSE(store->Load("Receipts"));
}

TEST(SaveStoreCurrentTest, DefaultsToTheDatabaseInTheDataFolderAndResetsWithTheEngine) {
  TempDir dir;
  {
    engine::EngineConfig config;
    config.dataDir = dir.path();
    engine::Engine eng(config);
    auto* sqlite = dynamic_cast<SqliteSaveStore*>(&engine::SaveStore::Current());
    ASSERT_NE(sqlite, nullptr);
    EXPECT_EQ(sqlite->path(), dir.File("save.db"));
    engine::SaveStore::Current().Save("PlayerData", {{"Stage", 3}});
    engine::Preferences::SetFloat("volumeBGM", 0.0f);
  }
  EXPECT_TRUE(std::filesystem::exists(dir.File("save.db")));
  engine::EngineConfig config;
  config.dataDir = dir.path();
  engine::Engine eng(config);
  EXPECT_EQ(*engine::SaveStore::Current().Load("PlayerData"), (json{{"Stage", 3}}));
  EXPECT_EQ(engine::Preferences::GetFloat("volumeBGM", 1.0f), 0.0f);

  auto memory = std::make_shared<engine::MemorySaveStore>();
  engine::SaveStore::SetCurrent(memory);
  EXPECT_EQ(&engine::SaveStore::Current(), memory.get());
  EXPECT_FALSE(engine::SaveStore::Current().Load("PlayerData"));
}

TEST(PreferencesTest, TypedReadsWithDefaults) {
  engine::Engine eng;
  engine::SaveStore::SetCurrent(std::make_shared<engine::MemorySaveStore>());
  using engine::Preferences;
  EXPECT_EQ(Preferences::GetFloat("volumeBGM", 1.0f), 1.0f);
  EXPECT_EQ(Preferences::GetFloat("volumeSFX", 1.0f), 1.0f);
  EXPECT_FALSE(Preferences::HasKey("volumeBGM"));
  Preferences::SetFloat("volumeBGM", 0.0f);
  Preferences::SetInt("launches", 3);
  Preferences::SetString("lastScene", "Main");
  EXPECT_TRUE(Preferences::HasKey("volumeBGM"));
  EXPECT_EQ(Preferences::GetFloat("volumeBGM", 1.0f), 0.0f);
  EXPECT_EQ(Preferences::GetInt("launches"), 3);
  EXPECT_EQ(Preferences::GetString("lastScene"), "Main");

  Debug::SetEcho(false);
  Debug::ClearCapture();
  EXPECT_EQ(Preferences::GetInt("volumeBGM", 9), 9);
  EXPECT_TRUE(Debug::CapturedContains("'volumeBGM' is not a whole number"));
  EXPECT_EQ(Preferences::GetString("launches", "none"), "none");
  Preferences::SetFloat("volumeBGM", std::numeric_limits<float>::infinity());
  EXPECT_TRUE(Debug::CapturedContains("non-finite"));
  EXPECT_EQ(Preferences::GetFloat("volumeBGM", 1.0f), 0.0f);
  Debug::SetEcho(true);
}
