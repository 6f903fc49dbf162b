/*
 * Appends each message to one in-memory list and, if echo is on and the level is high enough,
 * prints an escaped copy to stderr. The level-specific calls all go through Write; the search and
 * count functions scan the same list under the same mutex. The list holds the raw text, so
 * searches must look for the unescaped message.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<LogEntry> gCapture;
bool gEcho = true;
LogLevel gMinEcho = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[log] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}
}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(gMutex);
  gCapture.push_back({level, std::string(message)});
  // Relies on the enumerators being declared in rising severity: with a minimum of Warning, an
  // Info line is captured but not printed.
  if (gEcho && level >= gMinEcho) {
    const std::string shown = Printable(message);
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(shown.size()), shown.data());
  }
}

std::string Debug::Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char hex[8];
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // C1 controls in UTF-8: C2 80 to C2 9F.
    const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    // NUL is escaped too, as \x00; left raw it would end the %.*s output in Write early.
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else if (c1) {
      std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned char>(text[++i]));
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

const std::vector<LogEntry>& Debug::Captured() { return gCapture; }

void Debug::ClearCapture() {
  std::lock_guard lock(gMutex);
  gCapture.clear();
}

bool Debug::CapturedContains(std::string_view text) {
  std::lock_guard lock(gMutex);
  // An empty text matches the first entry, so it tests whether anything was captured.
  for (const auto& e : gCapture)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

int Debug::CountCaptured(LogLevel level) {
  std::lock_guard lock(gMutex);
  int n = 0;
  for (const auto& e : gCapture)
    if (e.level == level) ++n;
  return n;
}

void Debug::SetEcho(bool echo) { gEcho = echo; }
void Debug::SetMinimumEchoLevel(LogLevel level) { gMinEcho = level; }

}  // namespace engine
