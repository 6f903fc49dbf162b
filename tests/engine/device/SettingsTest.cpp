/*
 * Checks how settings are parsed, loaded, replaced and reset. Most inputs come from the shipped
 * JSON file with one member edited and dumped back to text, so a case differs from a valid file in
 * a single place. Parse takes text directly, Load reads the file chosen with SetFile, and Current
 * hands out the settings in force. That state is static, so the cases that choose another file
 * also clear the choice.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"

using engine::Settings;
using nlohmann::json;

namespace {

const std::string kShipped = std::string(IC_ASSETS_DIR) + "/settings.json";

// A missing or broken file makes json::parse throw, since an unreadable stream leaves the text
// empty; the calling test then fails with that exception.
json ShippedJson() {
  std::ifstream in(kShipped);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

// Removes or replaces the member at a dotted path ("store.catalogue.0.price").
json Edited(const std::string& path, const std::optional<json>& value) {
  // Read anew on each call, so edits never pile up from one case to the next.
  json root = ShippedJson();
  // Turns the dotted path into a JSON pointer: "store.catalogue.0.price" becomes
  // "/store/catalogue/0/price", where 0 selects the first array element. A member name that
  // contains a dot cannot be reached this way.
  json::json_pointer ptr("/" + [&] {
    std::string p = path;
    for (char& c : p)
      if (c == '.') c = '/';
    return p;
  }());
  // Assigning through the pointer also creates a member that is absent, which the unknown-member
  // cases use. Removal works by key, so the last part of the path must name an object member; an
  // array index there would throw.
  if (value)
    root[ptr] = *value;
  else
    root[ptr.parent_pointer()].erase(ptr.back());
  return root;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCapture();
  }
  void TearDown() override {
    // Clears the file override, which is static. TearDown also runs after a failed ASSERT in the
    // test body, so the next case starts from the default file either way.
    Settings::SetFile("");
    engine::Debug::SetEcho(true);
  }
  engine::Engine eng_;
};

}  // namespace

TEST_F(SettingsTest, ShippedFileLoadsCleanlyWithTheStoreCatalogueAndHttpsTimeSources) {
  std::string error;
  ASSERT_TRUE(Settings::Load(&error)) << error;
  EXPECT_EQ(Settings::File(), kShipped);
  // Unknown members cause just a warning, so this is what catches a misspelt name in the shipped
  // file.
  EXPECT_EQ(engine::Debug::CountCaptured(engine::LogLevel::Warning), 0);
  const auto& s = Settings::Current();
  for (const char* id : {"soulstone1", "soulstone2", "soulstone3", "soulstone4"}) {
    SCOPED_TRACE(id);
    const auto* product = s.FindProduct(id);
    ASSERT_NE(product, nullptr);
    EXPECT_FALSE(product->price.empty());
    EXPECT_EQ(product->currency.size(), 3u);
  }
  // An id that is not in the catalogue gives null and no error.
  EXPECT_EQ(s.FindProduct("soulstone5"), nullptr);
  ASSERT_FALSE(s.timeSources.empty());
  for (const auto& url : s.timeSources) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
  EXPECT_EQ(s.gachaInfoUrl.rfind("https://", 0), 0u);
  EXPECT_EQ(s.artistUrl.rfind("https://", 0), 0u);
  EXPECT_FALSE(s.leaderboards.topStage.empty());
  EXPECT_NE(s.leaderboards.topStage, s.leaderboards.ascension);
  EXPECT_FALSE(s.gameServicesEnvironment.empty());
  EXPECT_FALSE(s.primaryAds.offlineRewardId.empty());
  EXPECT_FALSE(s.fallbackAds.gameId.empty());
}

TEST_F(SettingsTest, MalformedSettingsNameTheFileAndTheMember) {
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  // Edits address list entries with dots, while messages use brackets: "store.catalogue.2.price"
  // is reported as 'store.catalogue[2].price'. A price has to be text, so the number 1200 is
  // refused, and so is "9,000". The repeated product case relies on entry 0 of the shipped
  // catalogue being soulstone1; the message then names entry 1, the later of the two.
  const Case cases[] = {
      {"not json", "{ \"primaryAds\": ", "is not valid JSON"},
      {"not an object", "[1, 2]", "must hold a JSON object"},
      {"missing group", Edited("leaderboards", std::nullopt).dump(), "member 'leaderboards' is missing"},
      {"missing id", Edited("primaryAds.offlineRewardId", std::nullopt).dump(),
       "member 'primaryAds.offlineRewardId' is missing"},
      {"empty id", Edited("fallbackAds.gameId", "").dump(), "member 'fallbackAds.gameId' must be a non-empty string"},
      {"wrong type", Edited("fallbackAds.testMode", "yes").dump(), "member 'fallbackAds.testMode' must be true or false"},
      {"group of wrong type", Edited("gameServices", 3).dump(), "member 'gameServices' must be an object"},
      {"no time source", Edited("clock.timeSources", json::array()).dump(), "member 'clock.timeSources' must be a list"},
      {"bad time source", Edited("clock.timeSources.1", "ftp://example.com").dump(),
       "member 'clock.timeSources[1]' must be an http or https address"},
      {"bad web page", Edited("links.gachaInfo", "javascript:alert(1)").dump(), "member 'links.gachaInfo'"},
      {"missing artist page", Edited("links.artist", std::nullopt).dump(), "member 'links.artist' is missing"},
      {"bad price", Edited("store.catalogue.2.price", "9,000").dump(), "member 'store.catalogue[2].price'"},
      {"numeric price", Edited("store.catalogue.0.price", 1200).dump(), "member 'store.catalogue[0].price'"},
      {"bad currency", Edited("store.catalogue.1.currency", "won").dump(), "member 'store.catalogue[1].currency'"},
      {"missing product id", Edited("store.catalogue.3.productId", std::nullopt).dump(),
       "member 'store.catalogue[3].productId' is missing"},
      {"repeated product", Edited("store.catalogue.1.productId", "soulstone1").dump(),
       "member 'store.catalogue[1].productId' repeats 'soulstone1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // "custom.json" is a label for the messages; the text comes from the first argument and no
    // such file has to exist.
    EXPECT_FALSE(Settings::Parse(c.text, "custom.json", error));
    EXPECT_NE(error.find("settings file 'custom.json'"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(SettingsTest, UnknownMembersAreIgnoredWithAWarning) {
  std::string error;
  // The shipped entry has no such member, so the edit adds it. Parsing must still succeed, with
  // the warning as the sole sign.
  const auto s = Settings::Parse(Edited("store.catalogue.0.colour", "gold").dump(), "custom.json", error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(engine::Debug::CapturedContains("unknown member 'store.catalogue[0].colour' is ignored"));
  const auto t = Settings::Parse(Edited("clock.timezone", "KST").dump(), "custom.json", error);
  ASSERT_TRUE(t) << error;
  EXPECT_TRUE(engine::Debug::CapturedContains("unknown member 'clock.timezone' is ignored"));
}

TEST_F(SettingsTest, OverrideFileIsUsedAndAFailedLoadKeepsThePreviousSettings) {
  // The process id keeps test runs on the same machine from writing to each other's file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("ic-settings-" + std::to_string(getpid()) + ".json")).string();
  // The temporary stream is flushed and closed at the end of the statement, so the reader sees the
  // whole text. Opening it also truncates, so the later write replaces this content completely.
  std::ofstream(file) << Edited("gameServices.environment", "staging").dump();
  Settings::SetFile(file);
  EXPECT_EQ(Settings::File(), file);
  // No Load comes before this: Current reads the chosen file by itself on first use.
  EXPECT_EQ(Settings::Current().gameServicesEnvironment, "staging");

  std::ofstream(file) << "{ broken";
  std::string error;
  EXPECT_FALSE(Settings::Load(&error));
  EXPECT_NE(error.find(file), std::string::npos);
  // The failed load must leave the earlier value in place and not fall back to empty or shipped
  // settings.
  EXPECT_EQ(Settings::Current().gameServicesEnvironment, "staging");

  // With the file gone, the error has to say that it cannot be read, which tells this failure
  // apart from the broken JSON above.
  std::filesystem::remove(file);
  EXPECT_FALSE(Settings::Load(&error));
  EXPECT_NE(error.find("'" + file + "' cannot be read"), std::string::npos) << error;
}

TEST(SettingsCurrentTest, MissingFileOnFirstUseIsLoggedAndGivesEmptySettings) {
  engine::Engine eng;
  engine::Debug::SetEcho(false);
  engine::Debug::ClearCapture();
  Settings::SetFile("/nonexistent/settings.json");
  // Current has no way to return an error, so the caller gets empty settings and the reason goes
  // to the log.
  EXPECT_TRUE(Settings::Current().storeCatalogue.empty());
  EXPECT_TRUE(engine::Debug::CapturedContains("'/nonexistent/settings.json' cannot be read"));
  Settings::SetFile("");
  engine::Debug::SetEcho(true);
}

TEST(SettingsCurrentTest, TestSettingsLastUntilTheNextEngine) {
  {
    // The block ends this engine, and the settings given to Set with it, before the next engine
    // starts.
    engine::Engine eng;
    engine::GameSettings custom;
    custom.gameServicesEnvironment = "test";
    Settings::Set(custom);
    EXPECT_EQ(Settings::Current().gameServicesEnvironment, "test");
  }
  engine::Engine eng;
  // The custom value is gone, so Current reads the default file again.
  EXPECT_EQ(Settings::Current().gameServicesEnvironment, "production");
}
