/*
 * Answers questions about language and time, keeps a sleep timeout, and opens web pages through a
 * helper program. The replaced clock, the timeout and the opened addresses share one static state,
 * which returns to its defaults when the registered resets run. OpenURL checks an address before
 * StartProgram passes it on as a single argument, with no shell in between.
 */
#include "engine/device/Device.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

extern char** environ;

namespace engine {
namespace {

struct DeviceState {
  std::function<DateTime()> clock;
  int sleepTimeout = 0;
  std::vector<std::string> openedUrls;
};

DeviceState& State() {
  static DeviceState state;
  // Registers the reset once, on first use. The lambda calls State() only when it runs later, not
  // while this static is still being set up.
  static const bool registered = [] {
    StaticReset::Add([] { State() = DeviceState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// "ko_KR.UTF-8@euro" -> "ko".
std::string LanguagePart(const std::string& locale) {
  const std::string lang = Lower(locale.substr(0, locale.find_first_of("_.@")));
  // "C.UTF-8" is cut to "c", which names no language and gives an empty string.
  return lang == "c" || lang == "posix" ? std::string() : lang;
}

// An http or https address with a host, and nothing a launcher could take for an option or a
// second argument (spaces, control characters).
bool IsWebAddress(const std::string& url) {
  const std::string lower = Lower(url);
  size_t rest = 0;
  if (lower.rfind("http://", 0) == 0)
    rest = 7;
  else if (lower.rfind("https://", 0) == 0)
    rest = 8;
  else
    return false;
  if (url.size() <= rest || url[rest] == '/') return false;
  // Unsigned, so the bytes of UTF-8 text from 0x80 up do not turn negative and fail the test.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace

std::string Device::LanguageCode() {
  if (!Application::languageOverride.empty()) return Lower(Application::languageOverride);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is set and not empty decides, even if it is "C" and yields no
    // language.
    if (value && *value) return LanguagePart(value);
  }
  return "";
}

SystemLanguage Device::Language() {
  const std::string code = LanguageCode();
  // Unknown means no language was found; Other means a code without an entry here.
  if (code.empty()) return SystemLanguage::Unknown;
  if (code == "ko") return SystemLanguage::Korean;
  if (code == "ja") return SystemLanguage::Japanese;
  if (code == "en") return SystemLanguage::English;
  return SystemLanguage::Other;
}

DateTime Device::UtcNow() {
  const auto& clock = State().clock;
  // The replaced clock's value is marked as UTC whatever kind it came with, so Now() converts from
  // UTC.
  return clock ? clock().WithKind(DateTimeKind::Utc) : DateTime::UtcNow();
}

DateTime Device::Now() { return UtcNow().ToLocalTime(); }

void Device::SetClock(std::function<DateTime()> utcNow) { State().clock = std::move(utcNow); }

int Device::sleepTimeout() { return State().sleepTimeout; }

void Device::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

bool Device::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Debug::LogWarning("Device: refused to open '" + url + "': only http and https addresses are opened");
    return false;
  }
  if (Application::isHeadless) {
    Debug::Log("Device: open web page " + url);
  } else if (!StartProgram({"xdg-open", url})) {
    Debug::LogWarning("Device: could not start xdg-open to show " + url);
    return false;
  }
  // Reached for headless runs too, but not for refused addresses or failed starts.
  State().openedUrls.push_back(url);
  return true;
}

const std::vector<std::string>& Device::openedUrls() { return State().openedUrls; }

bool Device::StartProgram(std::vector<std::string> commandLine) {
  if (commandLine.empty()) return false;
  std::vector<char*> argv;
  // The pointers refer to the strings of this function's own copy, and the list must end in a null
  // pointer.
  for (auto& a : commandLine) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program is looked up in PATH. Success means a process was started, not that it did its
  // work.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Helpers return quickly; reaping them on a thread of their own leaves no zombie behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void Device::Quit() { Application::Quit(); }

}  // namespace engine
