#pragma once
// Runs the game binary the way a player's machine would, on its own data folder.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/LoopbackSettings.h"

namespace game_binary {

// Writes the shipped settings with the game clock refused on the loopback into dir.
inline std::filesystem::path WriteSettings(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / "settings.json";
  std::ofstream(file) << loopback_settings::Shipped().dump(2);
  return file;
}

// The exit status of the command (-1 when it did not exit normally); its output lands in output.
inline int Run(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A headless run of the binary for the given engine seconds on dir/data.
inline int RunHeadless(const std::filesystem::path& dir, int seconds, int seed, std::string& output) {
  std::filesystem::create_directories(dir / "data");
  const std::filesystem::path settings = WriteSettings(dir);
  return Run("'" + std::string(IC_GAME_BINARY) + "' --headless --seconds " + std::to_string(seconds) + " --seed " +
                 std::to_string(seed) + " --lang en --data-dir '" + (dir / "data").string() + "' --settings '" +
                 settings.string() + "'",
             output);
}

}  // namespace game_binary
