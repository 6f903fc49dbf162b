/*
 * Checks how the game picks its language and looks up display text in it. The device language
 * comes from an override or from the locale environment, SelectLanguage maps it to a language
 * type, and SetString reads that language's column. Failed lookups fall into two groups: a missing
 * key or empty cell returns the key itself, while an unusable language returns no text. The
 * override and the environment are process-wide, so the fixture and ScopedEnv undo their changes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "data/DataTestSupport.h"
#include "data/localisation/DeviceLanguage.h"
#include "data/localisation/LanguageManager.h"
#include "data/tables/CsvData.h"
#include "engine/core/Application.h"

namespace {
using Lang = LanguageManager::LanguageType;

// Sets an environment variable for the test's lifetime and puts the old value back.
class ScopedEnv {
 public:
  // The name pointer is kept, not copied, so it has to outlive this object; the tests pass
  // literals. A null value means the variable is removed.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied at once, because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    // No stored value means the variable did not exist before, which is not the same as being
    // empty, so it is removed again.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class LanguageManagerTest : public DataTest {
 protected:
  LanguageManagerTest() { assets_.CopyFixtureTables(); }
  ~LanguageManagerTest() override { engine::Application::languageOverride.clear(); }

  LanguageManager& Manager(const char* lang) {
    // Set before Ins(), so that the override is already in place if this call creates the manager.
    engine::Application::languageOverride = lang;
    return *LanguageManager::Ins();
  }
};

TEST_F(LanguageManagerTest, DeviceLanguagePicksTheColumn) {
  struct Case {
    const char* device;
    Lang language;
    const char* text;
  };
  // "kok_IN" starts with "ko" but is not Korean, so comparing the first two letters is not enough.
  // Languages without a case of their own fall back to English.
  const Case cases[] = {
      {"ko", Lang::Korean, "로딩 중"},      {"ko_KR.UTF-8", Lang::Korean, "로딩 중"},
      {"ja", Lang::Japanese, "読み込み中"}, {"ja_JP", Lang::Japanese, "読み込み中"},
      {"zh_CN", Lang::English, "Loading"},  {"fr", Lang::English, "Loading"},
      {"kok_IN", Lang::English, "Loading"}, {"C", Lang::English, "Loading"},
  };
  LanguageManager& manager = Manager("en");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    engine::Application::languageOverride = c.device;
    // Changing the override has no effect on an existing manager until the language is selected
    // again.
    manager.SelectLanguage();
    EXPECT_EQ(manager.currentLanguageType, c.language);
    EXPECT_EQ(manager.SetString("desc_loading"), c.text);
  }
}

TEST_F(LanguageManagerTest, WithoutALangChoiceTheLocaleEnvironmentDecidesInItsOrder) {
  // LC_ALL has to be absent for LC_MESSAGES to count. LANG names a different language, so a wrong
  // order would show up as Korean.
  ScopedEnv all("LC_ALL", nullptr);
  ScopedEnv messages("LC_MESSAGES", "ja_JP.UTF-8");
  ScopedEnv lang("LANG", "ko_KR.UTF-8");
  EXPECT_EQ(ReadDeviceLanguage(), "ja_JP.UTF-8");
  EXPECT_EQ(LanguageManager::Ins()->currentLanguageType, Lang::Japanese);
  {
    ScopedEnv allSet("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(ReadDeviceLanguage(), "ko_KR.UTF-8");
  }
  engine::Application::languageOverride = "en";
  EXPECT_EQ(ReadDeviceLanguage(), "en");
}

TEST_F(LanguageManagerTest, FirstLookupLoadsTheTables) {
  LanguageManager& manager = Manager("en");
  EXPECT_EQ(manager.SetString("desc_loading"), "Loading");
  EXPECT_EQ(CsvData::Ins()->HeroChart.size(), 2u);
}

TEST_F(LanguageManagerTest, MissingKeyComesBackAsTheKeyWithAWarningPerLookup) {
  LanguageManager& manager = Manager("ko");
  // The same key is asked for twice to show that warnings are not limited to the first miss.
  EXPECT_EQ(manager.SetString("no_such_key"), "no_such_key");
  EXPECT_EQ(manager.SetString("no_such_key"), "no_such_key");
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(Logged("no_such_key: 스트링 키가 없습니다.")) << CapturedText();
}

TEST_F(LanguageManagerTest, EmptyCellComesBackAsTheKeyEvenWhenAnotherLanguageHasText) {
  LanguageManager& manager = Manager("en");
  EXPECT_EQ(manager.SetString("no_english"), "no_english");
  EXPECT_TRUE(Logged("no_english: 스트링 값이 비어있습니다.")) << CapturedText();
  // Setting the field is enough to switch columns; the next lookup uses it without a reload.
  manager.currentLanguageType = Lang::Korean;
  EXPECT_EQ(manager.SetString("no_english"), "한국어만");
}

TEST_F(LanguageManagerTest, BackslashNBecomesALineBreakAndNoOtherEscapeExists) {
  LanguageManager& manager = Manager("en");
  EXPECT_EQ(manager.SetString("two_lines"), "first\nsecond");
  EXPECT_EQ(manager.SetString("three_lines"), "a\nb\nc");
  // The C++ literal is one backslash followed by x, which comes back unchanged.
  EXPECT_EQ(manager.SetString("backslash"), "path\\x");
  EXPECT_EQ(manager.SetString("comma_text"), "one,two");
}

TEST_F(LanguageManagerTest, LanguageWithoutAColumnGivesNoTextAndNoKeyGivesNoText) {
  LanguageManager& manager = Manager("en");
  EXPECT_EQ(manager.SetString(""), "");
  EXPECT_EQ(Warnings(), 0);
  // The value 7 has no column in the text table. The result is empty here, not the key.
  manager.currentLanguageType = static_cast<Lang>(7);
  EXPECT_EQ(manager.SetString("desc_loading"), "");
  EXPECT_TRUE(Logged("현재 선택된 언어에 맞는 컬럼이 스트링 테이블에 없습니다.")) << CapturedText();
}

TEST_F(LanguageManagerTest, ChangeLanguageSwitchesTheColumnAndReloadsTheMainScene) {
  std::string requested;
  LanguageManager& manager = Manager("ko");
  LanguageManager::ChangeScene = [&](const std::string& scene) { requested = scene; };
  manager.ChangeLanguage(Lang::Japanese);
  EXPECT_EQ(requested, "Main");
  EXPECT_EQ(manager.SetString("desc_loading"), "読み込み中");
}
}  // namespace
