#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game binary's options.
struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<double> seconds;  // stop after this many seconds of the unscaled clock
  std::string dataDir;
  std::string assets;             // the assets folder; empty: looked for (see AssetsLocation.h)
  std::string settings;           // the settings file; empty: assets/settings.json
  std::string lang;               // "ko", "en" or "ja"; empty: from the locale
  std::optional<uint64_t> seed;
  std::string screenshot;
  double screenshotAt = 3.0;

  // Fills the options from argv; on a bad flag returns false with the reason in error.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage();
};
