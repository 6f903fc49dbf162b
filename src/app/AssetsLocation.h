#pragma once
#include <optional>
#include <string>
#include <vector>

// Where the game's data folder is, so that a built game finds it wherever it was moved or
// installed. In order: the --assets flag, the IDLE_CASTLE_ASSETS environment variable,
// "assets" next to the executable, "../share/idle-castle" from the executable's folder, the
// install prefix's share folder, and the source tree the game was built from. A folder counts
// when it holds a DataTables folder.
struct AssetsLocation {
  static constexpr const char* kEnvironmentVariable = "IDLE_CASTLE_ASSETS";

  // The folder to use, or nothing with the reason: a folder named by the flag or the variable
  // must hold the data (a mistyped override is an error, not silently replaced).
  static std::optional<std::string> Find(const std::string& flag, const char* environment,
                                         const std::string& executableDir, std::string& error);
  // The folders looked in when neither override is given, in order.
  static std::vector<std::string> Candidates(const std::string& executableDir);
  // The running executable's folder; empty when unknown.
  static std::string ExecutableDir();
};
