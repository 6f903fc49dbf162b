// What the game binary needs before it plays: its data, found wherever it is installed, and a
// save database it can write. Without either it refuses to start with the reason in one line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AssetsLocation.h"

namespace fs = std::filesystem;

namespace {

// The exit code stays -1 when the pipe cannot be opened and is -1 after a signal, outside the 0 to
// 255 of a real exit status.
struct Result {
  int exitCode = -1;
  std::string output;
};

Result RunShell(const std::string& command) {
  Result r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  // Reached only after the output has been read to its end, so a command printing more than the
  // pipe holds is not left blocked while this waits for it.
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Gives each test a temporary folder of its own with a settings file in it. GoogleTest builds a
// new fixture for every test, so no save passes from one to the next.
class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() {
    std::string pattern = (fs::temp_directory_path() / "ic-start-XXXXXX").string();
    // mkdtemp writes the real name over the six X's, so dir_ is taken from the string afterwards.
    // Fatal assertions cannot be used in a constructor, hence the abort.
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    // The shipped settings with the time source on the loopback, where it is refused at once.
    std::ifstream in(std::string(IC_ASSETS_DIR) + "/settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["clock"]["timeSources"] = {"http://127.0.0.1:9/"};
    // The unnamed stream is closed at the end of the statement, so the file is complete before a
    // game reads it.
    std::ofstream(dir_ / "settings.json") << settings.dump(2);
  }
  ~StartUpTest() override {
    std::error_code ec;
    // A test may leave "locked" without write permission, which would keep its contents from being
    // deleted. Where the folder does not exist, the error code absorbs the failure.
    fs::permissions(dir_ / "locked", fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }

  // A short headless run of the binary at `binary` with the loopback settings.
  Result Game(const std::string& args, const std::string& binary = IC_GAME_BINARY,
              const std::string& environment = "") const {
    // The environment stands in front of the binary, so the shell sets the variable for this one
    // command alone.
    return RunShell(environment + " " + binary + " --headless --seconds 1 --seed 1 --settings " +
               (dir_ / "settings.json").string() + " " + args);
  }

  fs::path dir_;
};

// The last line of the output.
std::string LastLine(const std::string& output) {
  std::string text = output;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // Without a newline rfind gives npos, and npos + 1 wraps to 0, so a single line comes back
  // whole. For "a\nb\n" the loop leaves "a\nb", rfind gives 1 and the result is "b".
  return text.substr(text.rfind('\n') + 1);
}

}  // namespace

TEST_F(StartUpTest, AFolderThatCannotHoldTheSaveStopsTheStart) {
  // A plain file where a folder is needed stops root as well, which permission bits would not.
  std::ofstream(dir_ / "a-file") << "not a folder";
  struct Case {
    const char* name;
    std::string args;
    std::string environment;
  } cases[] = {
      {"data dir is a file", "--data-dir " + (dir_ / "a-file").string(), ""},
      {"data dir below a file", "--data-dir " + (dir_ / "a-file" / "saves").string(), ""},
      {"default folder below a file", "", "XDG_DATA_HOME=" + (dir_ / "a-file").string()},
      {"a folder not even root can make", "--data-dir /proc/ic-saves", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = Game(c.args, IC_GAME_BINARY, c.environment);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(LastLine(r.output).find("idle-castle: cannot keep saves in '"), std::string::npos) << r.output;
  }
  // A folder it can make is made, and the game plays.
  const Result ok = Game("--data-dir " + (dir_ / "new" / "saves").string());
  EXPECT_EQ(ok.exitCode, 0) << ok.output;
  EXPECT_TRUE(fs::exists(dir_ / "new" / "saves" / "save.db"));
}

TEST_F(StartUpTest, AReadOnlyFolderHoldingASaveStopsTheStart) {
  const fs::path locked = dir_ / "locked";
  // The first run makes the folder and its save while writing is still allowed, so the second
  // meets an existing save it cannot write.
  ASSERT_EQ(Game("--data-dir " + locked.string()).exitCode, 0);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(locked / "save.db", fs::perms::owner_read);
  if (access((locked / "save.db").c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user (root)";
  const Result r = Game("--data-dir " + locked.string());
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(LastLine(r.output).find("cannot keep saves"), std::string::npos) << r.output;
}

TEST_F(StartUpTest, SettingsThatAreNotASmallRegularFileAreRefused) {
  fs::create_directories(dir_ / "folder");
  {
    // The block closes the stream before the game runs. The 300 * 1024 = 307200 letters exceed 256
    // KB (262144 bytes) and the text is valid JSON, so its size is the one thing to refuse.
    std::ofstream big(dir_ / "big.json");
    big << "{\"x\":\"" << std::string(300 * 1024, 'a') << "\"}";
  }
  // Reading /dev/zero never reaches an end, so the kind of file has to be judged before its
  // content is read whole.
  struct Case {
    std::string file;
    const char* reason;
  } cases[] = {
      {(dir_ / "folder").string(), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {(dir_ / "big.json").string(), "is larger than 256 KB"},
      {(dir_ / "missing.json").string(), "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Calls RunShell directly because Game would add a --settings of its own.
    const Result r = RunShell(std::string(IC_GAME_BINARY) + " --headless --seconds 1 --data-dir " + (dir_ / "d").string() +
                         " --settings " + c.file);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
  }
}

TEST_F(StartUpTest, AnInstalledGameFindsItsDataInTheShareFolder) {
  const fs::path prefix = dir_ / "prefix";
  // Installing into the test's own folder tries the search on the real layout of bin and share.
  const Result install = RunShell(std::string(IC_CMAKE_COMMAND) + " --install " + IC_BUILD_DIR + " --prefix " +
                             prefix.string() + " >/dev/null");
  ASSERT_EQ(install.exitCode, 0) << install.output;
  const fs::path binary = prefix / "bin" / "idle-castle";
  ASSERT_TRUE(fs::exists(binary));
  ASSERT_TRUE(fs::exists(prefix / "share" / "idle-castle" / "DataTables" / "StageChart.csv"));

  const Result r = Game("--data-dir " + (dir_ / "d").string(), binary.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("data from '" + (prefix / "share" / "idle-castle").string() + "'"), std::string::npos)
      << r.output;

  // A folder "assets" next to the executable comes first; the overrides come before both.
  fs::create_directory_symlink(prefix / "share" / "idle-castle", prefix / "bin" / "assets");
  // The link leads to the same data, so it is the path printed that shows which folder was chosen.
  const Result beside = Game("--data-dir " + (dir_ / "d").string(), binary.string());
  EXPECT_NE(beside.output.find("data from '" + (prefix / "bin" / "assets").string() + "'"), std::string::npos)
      << beside.output;
  const Result flag = Game("--data-dir " + (dir_ / "d").string() + " --assets " + IC_ASSETS_DIR, binary.string());
  EXPECT_NE(flag.output.find(std::string("data from '") + IC_ASSETS_DIR + "'"), std::string::npos) << flag.output;

  // dir_ itself holds no DataTables. Good data still lies in both default places, so these cases
  // show that a bad override is refused, not passed over.
  struct Case {
    const char* name;
    std::string args, environment, reason;
  } bad[] = {
      {"flag naming no data", "--assets " + dir_.string(), "", "--assets '" + dir_.string() + "' holds no DataTables"},
      {"variable naming no data", "", "IDLE_CASTLE_ASSETS=" + dir_.string(), "IDLE_CASTLE_ASSETS '" + dir_.string()},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    const Result r2 = Game("--data-dir " + (dir_ / "d").string() + " " + c.args, binary.string(), c.environment);
    EXPECT_EQ(r2.exitCode, 2) << r2.output;
    EXPECT_NE(r2.output.find(c.reason), std::string::npos) << r2.output;
  }
}

TEST(AssetsLocationTest, OverridesComeFirstAndMustHoldTheData) {
  const fs::path root = fs::temp_directory_path() / ("ic-assets-" + std::to_string(::getpid()));
  const fs::path exeDir = root / "bin";
  fs::create_directories(exeDir);
  fs::create_directories(root / "share" / "idle-castle" / "DataTables");
  fs::create_directories(root / "mine" / "DataTables");
  std::string error;
  // From here each call adds a stronger candidate while the weaker ones stay in place: the share
  // folder, "assets" beside the executable, the variable, then the flag.
  EXPECT_EQ(AssetsLocation::Find("", nullptr, exeDir.string(), error), (root / "share" / "idle-castle").string());
  fs::create_directories(exeDir / "assets" / "DataTables");
  // An empty variable counts the same as an unset one.
  EXPECT_EQ(AssetsLocation::Find("", "", exeDir.string(), error), (exeDir / "assets").string());
  const std::string mine = (root / "mine").string();
  EXPECT_EQ(AssetsLocation::Find("", mine.c_str(), exeDir.string(), error), mine);
  // A good flag decides alone, so the variable's missing folder does no harm; in the next call a
  // bad flag is refused although the variable is good.
  EXPECT_EQ(AssetsLocation::Find(mine, "/nowhere", exeDir.string(), error), mine);
  EXPECT_FALSE(AssetsLocation::Find("/nowhere", mine.c_str(), exeDir.string(), error));
  EXPECT_NE(error.find("--assets '/nowhere'"), std::string::npos) << error;
  fs::remove_all(root);
}

TEST(PlayScriptTest, WithoutADisplayItSaysHowToRunHeadlessAndStops) {
  // Bounded: a script that went on to build and play unseen would be cut off and fail here.
  const Result r = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 600 bash " IC_ASSETS_DIR
                       "/../scripts/play --lang en");
  // timeout exits with 124 when it cuts a command off, which this tells apart from the script's
  // own refusal.
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("no display found"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}
