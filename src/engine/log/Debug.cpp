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
  if (gEcho && level >= gMinEcho) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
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
