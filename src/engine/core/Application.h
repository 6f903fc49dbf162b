#pragma once
#include <string>

namespace engine {

// Process-wide facts and requests of the running app.
struct Application {
  static inline bool isHeadless = true;
  static inline bool isFocused = true;
  static inline bool isPlaying = false;
  // Where the save database and other per-player files live.
  static inline std::string persistentDataPath;
  static inline std::string productName = "idle-castle";
  static inline int targetFrameRate = 60;
  // The --lang choice ("ko", "en", "ja"); empty: the device's locale decides.
  static inline std::string languageOverride;

  // Asks the engine to stop after the current frame; the quit path then runs.
  static void Quit();
  static bool quitRequested();
  static void ResetQuit();
};

}  // namespace engine
