#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

// The languages the game tells apart; every other language is Other.
enum class SystemLanguage { Unknown, English, Korean, Japanese, Other };

// The machine the game runs on: its language, clocks and screen, web pages, quitting.
class Device {
 public:
  // The screen-sleep time-out that means "never sleep".
  static constexpr int NeverSleep = -1;

  // The language code: Application::languageOverride (--lang) when set, else the language part
  // of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty ("ko_KR.UTF-8" ->
  // "ko"), in lower case. Empty when none is set or the locale is "C" or "POSIX".
  static std::string LanguageCode();
  static SystemLanguage Language();

  // The device's clocks (a Utc and a Local value).
  static DateTime UtcNow();
  static DateTime Now();
  // Tests: replaces the device's UTC clock until the next Engine; an empty function restores it.
  static void SetClock(std::function<DateTime()> utcNow);

  // Recorded only: a desktop has no screen sleep that a game could hold off.
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);

  // Opens an http or https address in the desktop's browser (xdg-open, started directly, never
  // through a shell). Any other address is refused with a warning. Headless runs log the
  // address instead of opening it. True when the page was opened or logged.
  static bool OpenURL(const std::string& url);
  // The addresses opened or logged since the last Engine, in order (for tests).
  static const std::vector<std::string>& openedUrls();
  // Starts a desktop helper: the command line's program, found on the PATH, with the rest as its
  // arguments, never through a shell; reaped off the main thread. False when it could not start.
  static bool StartProgram(std::vector<std::string> commandLine);

  // Ends the app through the engine's quit path after the current frame.
  static void Quit();
};

}  // namespace engine
