#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One product of the local store's catalogue.
struct StoreCatalogueEntry {
  std::string productId;  // "soulstone1"
  std::string price;      // decimal text in the invariant form, "1200" or "0.99"
  std::string currency;   // ISO 4217 code, "KRW"
};

// The ids and addresses of the build that the code treats as opaque values (assets/settings.json).
// Every member is required in the file; the JSON member names are the field names below, in the
// groups primaryAds, fallbackAds, leaderboards, gameServices, clock, links and store.
struct GameSettings {
  struct PrimaryAds {
    bool testMode = false;  // every ad object uses the test unit id of its kind
    std::string rewardTestId;
    std::string interstitialTestId;
    std::string suppliesRewardId;
    std::string questRewardId;
    std::string questRefreshRewardId;   // the full-screen quest-refresh ad
    std::string questRefreshReward2Id;  // the second full-screen quest ad
    std::string ascensionRewardId;
    std::string offlineRewardId;
  } primaryAds;
  struct FallbackAds {
    std::string gameId;
    bool testMode = false;
    std::string questRewarded;
    std::string suppliesRewarded;
    std::string ascensionRewarded;
    std::string offlineRewarded;
  } fallbackAds;
  struct Leaderboards {
    std::string topStage;
    std::string ascension;
  } leaderboards;
  std::string gameServicesEnvironment;   // gameServices.environment
  std::vector<std::string> timeSources;  // clock.timeSources: http(s) addresses, at least one
  std::string gachaInfoUrl;              // links.gachaInfo
  std::string artistUrl;                 // links.artist: the sprite artist's page, shown in the credits
  std::vector<StoreCatalogueEntry> storeCatalogue;  // store.catalogue

  // The catalogue entry of a product, or null.
  const StoreCatalogueEntry* FindProduct(const std::string& productId) const;
};

// Where the settings come from and the loaded copy.
class Settings {
 public:
  // A settings file is a few KB; a larger one is refused rather than read without end.
  static constexpr size_t kMaxFileBytes = 256 * 1024;

  // The file named by --settings; kept across Engines. Empty: <assets>/settings.json.
  static void SetFile(std::string path);
  static std::string File();
  // Reads and checks File() now. False, with a message naming the file and the member, when the
  // file is missing, not a regular file, larger than kMaxFileBytes or malformed; the previous
  // settings stay.
  static bool Load(std::string* error = nullptr);
  // The settings in use: loaded from File() on first use. A failure then is logged as an error
  // and empty settings are used (the game binary checks with Load at start instead).
  static const GameSettings& Current();
  // Tests: use these settings until the next Engine.
  static void Set(GameSettings settings);

  // Parses settings text; file names the source in messages. Unknown members are ignored with
  // a warning.
  static std::optional<GameSettings> Parse(std::string_view text, const std::string& file, std::string& error);
};

}  // namespace engine
