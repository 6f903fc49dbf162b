/*
 * Tests the command line at two levels: CommandLine::Parse is called directly for the values it
 * fills in and the reasons it gives for refusing, and the built game is run through the shell for
 * its exit codes. The refusal cases look for a piece of the error text, so the wording around it
 * may change without breaking them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"

TEST(CommandLineTest, GoodFlagsFillTheOptions) {
  CommandLine cl;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"--headless", "--seconds", "2.5", "--data-dir", "/tmp/x", "--lang", "ja", "--seed",
                                  "7", "--screenshot", "a.png", "--screenshot-at", "1"},
                                 cl, error))
      << error;
  EXPECT_TRUE(cl.headless);
  // The fallback differs from the expected value, so an option left unset fails the comparison
  // instead of throwing.
  EXPECT_EQ(cl.seconds.value_or(-1), 2.5);
  EXPECT_EQ(cl.dataDir, "/tmp/x");
  EXPECT_EQ(cl.lang, "ja");
  EXPECT_EQ(cl.seed.value_or(0), 7u);
  EXPECT_EQ(cl.screenshot, "a.png");
  EXPECT_EQ(cl.screenshotAt, 1.0);

  // A value may start with one dash: a relative path, a negative-looking name.
  CommandLine other;
  ASSERT_TRUE(CommandLine::Parse({"--assets", "-data", "--data-dir", "-saves"}, other, error)) << error;
  EXPECT_EQ(other.assets, "-data");
  EXPECT_EQ(other.dataDir, "-saves");
}

TEST(CommandLineTest, BadFlagsAreRefusedWithTheReason) {
  // An option is not taken as the value of the one before it: in "--data-dir --lang en" the
  // complaint must be about --data-dir, not a folder named "--lang".
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "ten"}, "not 'ten'"},
      {{"--seconds", "-1"}, "not '-1'"},
      {{"--seconds", "inf"}, "not 'inf'"},
      {{"--lang", "fr"}, "ko, en or ja"},
      {{"--seed", "1.5"}, "whole number"},
      {{"--data-dir", ""}, "needs a folder"},
      {{"--data-dir", "--lang", "en"}, "--data-dir needs a value, not the option '--lang'"},
      {{"--settings", "--headless"}, "--settings needs a value, not the option '--headless'"},
      {{"--assets", "--seconds", "3"}, "--assets needs a value, not the option '--seconds'"},
      {{"--assets", ""}, "--assets needs a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, cl, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

namespace {
// A game ended by a signal has no exit code and gives -1, which matches neither of the expected
// codes, 0 and 2.
int RunGame(const std::string& args) {
  const std::string cmd = std::string(IC_GAME_BINARY) + " " + args + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(GameBinaryTest, HeadlessTimedRunEndsCleanlyAndBadFlagsFail) {
  // The process id keeps test processes running at the same time out of each other's saves.
  const auto dir = std::filesystem::temp_directory_path() / ("ic-bin-" + std::to_string(::getpid()));
  EXPECT_EQ(RunGame("--headless --seconds 5 --seed 1 --data-dir " + dir.string()), 0);
  EXPECT_EQ(RunGame("--help"), 0);
  EXPECT_EQ(RunGame("--frobnicate"), 2);
  std::filesystem::remove_all(dir);
}
