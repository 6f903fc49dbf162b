/*
 * Checks language choice, clocks, sleep timeout, web page opening and quitting on a headless
 * engine. Much of what the cases touch is static or belongs to the process, so ScopedLocale
 * restores the environment, the fixture silences the log echo and clears captured messages, and
 * each case gets a new Engine. Expected log messages are read from the capture, which goes on
 * working while the echo is off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/log/Debug.h"

using engine::Device;
using engine::SystemLanguage;

namespace {

// Sets the locale variables for one case and puts the old values back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const std::map<std::string, const char*>& values) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(name);
      // Copied before the variable is changed, since setenv may invalidate the pointer from
      // getenv. An empty optional records "was not set", which differs from "was set to an empty
      // string".
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      const auto it = values.find(name);
      // A name absent from the map is unset, so the locale of the host cannot leak into a case. An
      // empty string is really set, as the "empty LC_ALL is skipped" case needs.
      if (it != values.end() && it->second)
        setenv(name, it->second, 1);
      else
        unsetenv(name);
    }
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCapture();
  }
  void TearDown() override { engine::Debug::SetEcho(true); }
  engine::Engine eng_;
};

}  // namespace

TEST_F(DeviceTest, LanguageComesFromTheOverrideThenTheLocaleVariablesInOrder) {
  struct Case {
    const char* name;
    const char* override;
    std::map<std::string, const char*> env;
    std::string code;
    SystemLanguage language;
  };
  // "KO@euro" is cut at the '@' and lowered to "ko". "C" in LC_ALL ends the search with an empty
  // code, even though LANG names Korean, whereas an empty LC_ALL lets the search go on.
  const Case cases[] = {
      {"--lang wins", "ja", {{"LC_ALL", "ko_KR.UTF-8"}}, "ja", SystemLanguage::Japanese},
      {"LC_ALL first", "", {{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US"}}, "ko",
       SystemLanguage::Korean},
      {"empty LC_ALL is skipped", "", {{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US"}}, "ja",
       SystemLanguage::Japanese},
      {"LANG last", "", {{"LANG", "en_GB.UTF-8"}}, "en", SystemLanguage::English},
      {"modifier and case", "", {{"LANG", "KO@euro"}}, "ko", SystemLanguage::Korean},
      {"other language", "", {{"LANG", "zh_CN.UTF-8"}}, "zh", SystemLanguage::Other},
      {"French", "", {{"LC_MESSAGES", "fr_FR"}}, "fr", SystemLanguage::Other},
      {"C locale", "", {{"LC_ALL", "C"}, {"LANG", "ko_KR"}}, "", SystemLanguage::Unknown},
      {"POSIX", "", {{"LANG", "POSIX"}}, "", SystemLanguage::Unknown},
      {"nothing set", "", {}, "", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round of the loop, so the old variables are back before the next case saves
    // them again.
    ScopedLocale locale(c.env);
    // An empty override leaves the choice to the locale variables. Setting it in each round keeps
    // "ja" from the first case out of the later ones.
    engine::Application::languageOverride = c.override;
    EXPECT_EQ(Device::LanguageCode(), c.code);
    EXPECT_EQ(Device::Language(), c.language);
  }
  engine::Application::languageOverride.clear();
}

TEST_F(DeviceTest, ClocksGiveUtcAndLocalValuesAndCanBeScripted) {
  EXPECT_EQ(Device::UtcNow().Kind(), engine::DateTimeKind::Utc);
  EXPECT_EQ(Device::Now().Kind(), engine::DateTimeKind::Local);
  // The two clocks are read at different moments, so they are compared with a wide margin and not
  // for equality.
  EXPECT_NEAR(Device::UtcNow() - engine::DateTime::UtcNow(), 0.0, 60.0);

  const auto fixed = *engine::DateTime::FromParts(2024, 3, 5, 10, 0, 0);
  Device::SetClock([fixed] { return fixed; });
  EXPECT_EQ(Device::UtcNow(), fixed);
  // The scripted value was built without naming a kind, yet UtcNow has to report Utc.
  EXPECT_EQ(Device::UtcNow().Kind(), engine::DateTimeKind::Utc);
  // Converted back to UTC before comparing, so the check holds in whatever time zone the host
  // uses.
  EXPECT_EQ(Device::Now().ToUniversalTime(), fixed);
  // An empty function ends the script and brings the system clock back.
  Device::SetClock({});
  EXPECT_GT(Device::UtcNow().Year(), 2020);
}

TEST(DeviceResetTest, ScriptedClockAndRecordsEndWithTheEngine) {
  {
    // The inner block destroys this engine before the second one is built; the checks after it
    // depend on that order.
    engine::Engine first;
    Device::SetClock([] { return engine::DateTime::MinValue(); });
    Device::SetSleepTimeout(Device::NeverSleep);
    engine::Debug::SetEcho(false);
    ASSERT_TRUE(Device::OpenURL("https://www.example.com/"));
    engine::Debug::SetEcho(true);
    EXPECT_EQ(Device::UtcNow(), engine::DateTime::MinValue());
    EXPECT_EQ(Device::sleepTimeout(), -1);
  }
  engine::Engine second;
  EXPECT_GT(Device::UtcNow().Year(), 2020);
  EXPECT_EQ(Device::sleepTimeout(), 0);
  EXPECT_TRUE(Device::openedUrls().empty());
}

TEST_F(DeviceTest, OnlyWebAddressesOpenAndHeadlessRunsLogThem) {
  // Stops the case early if the run is not headless, because the accepted addresses below could
  // then reach a real browser.
  ASSERT_TRUE(engine::Application::isHeadless);
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://www.example.com/idle-castle/gacha-rates", true},
      {"HTTP://example.com/a?b=c&d=e", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com/", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"--help", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Without this, a refusal logged in an earlier round would satisfy the check of a later one.
    engine::Debug::ClearCapture();
    EXPECT_EQ(Device::OpenURL(c.url), c.opens);
    if (c.opens)
      EXPECT_TRUE(engine::Debug::CapturedContains(std::string("open web page ") + c.url));
    else
      EXPECT_TRUE(engine::Debug::CapturedContains("only http and https addresses are opened"));
  }
  // Accepted addresses are recorded in call order and with their spelling untouched, including the
  // upper-case "HTTP".
  EXPECT_EQ(Device::openedUrls(),
            (std::vector<std::string>{"https://www.example.com/idle-castle/gacha-rates", "HTTP://example.com/a?b=c&d=e"}));
}

TEST_F(DeviceTest, QuitAsksTheEngineToStop) {
  EXPECT_FALSE(engine::Application::quitRequested());
  // Quit raises a request flag and returns, so the test process carries on.
  Device::Quit();
  EXPECT_TRUE(engine::Application::quitRequested());
}
