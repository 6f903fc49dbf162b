#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The debug log: every line goes to stderr (UTF-8) and to an in-memory capture that tests read.
class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // The capture keeps every line since the last ClearCapture().
  static const std::vector<LogEntry>& Captured();
  static void ClearCapture();
  // True when a captured line of the level (any level when null) contains the text.
  static bool CapturedContains(std::string_view text);
  static int CountCaptured(LogLevel level);
  // The text as it may be shown on a terminal: control characters (but newline and tab) written
  // as \xNN or \uNNNN, so that a value from a file can never drive the terminal.
  static std::string Printable(std::string_view text);
  // Stderr output can be silenced (tests that log on purpose); the capture always runs.
  static void SetEcho(bool echo);
  static void SetMinimumEchoLevel(LogLevel level);
};

}  // namespace engine
