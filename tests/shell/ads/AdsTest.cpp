/*
 * Checks how the app starts its ad networks and preloads ads, seen through the fakes' call logs
 * and the ads manager's flags. The title starts the networks, and the first entry to Main creates
 * and loads the ads; leaving for the empty Dungeon and coming back proves that the preload does
 * not repeat. Scripted answers must be set before Main is entered, and the flags are read only
 * after a moment of game time, when the answers have arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ShellTestKit.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "shell/ads/PrimaryAdsManager.h"
#include "shell/lifecycle/GameManager.h"

namespace {
const engine::GameSettings::PrimaryAds& Ids() { return engine::Settings::Current().primaryAds; }
const engine::GameSettings::FallbackAds& Placements() { return engine::Settings::Current().fallbackAds; }

void ReenterMainAfterTheDungeon(ShellRun& run) {
  GameManager::Ins()->OpenedOfflineReward = true;
  engine::SceneManager::LoadScene("Dungeon");
  run.Step();
  engine::SceneManager::LoadScene("Main");
  run.Step();
  // A second frame, so that calls made just after Main's first frame would show in the logs too.
  run.Step();
}
}  // namespace

TEST(Ads, TheNetworksStartOnceAtTheTitle) {
  ShellRun run;
  run.StartTitle();
  run.Run(1);
  EXPECT_EQ(run.primaryAds->log.Count("Initialize"), 2);  // its start-up component and its manager
  // Comparing the whole log also shows that the title loads no fallback ad yet.
  EXPECT_EQ(run.fallbackAds->log.calls(),
            std::vector<std::string>{"Initialize " + Placements().gameId + " testMode=0"});
  EXPECT_EQ(run.partnerAds->log.Count("Initialize"), 1);
  EXPECT_TRUE(engine::Debug::CapturedContains("initialisation complete"));
}

TEST(Ads, SetupCreatesAndLoadsTheSixAdsOncePerRun) {
  ShellRun run;
  run.EnterMainDirectly();
  const auto& ids = Ids();
  // Each ad is loaded right after it is created. The two quest refresh ids belong to
  // interstitials, although their names say reward.
  const std::vector<std::string> expected = {
      "CreateRewardedAd " + ids.offlineRewardId,         "Load " + ids.offlineRewardId,
      "CreateRewardedAd " + ids.suppliesRewardId,        "Load " + ids.suppliesRewardId,
      "CreateInterstitialAd " + ids.questRefreshRewardId, "Load " + ids.questRefreshRewardId,
      "CreateInterstitialAd " + ids.questRefreshReward2Id, "Load " + ids.questRefreshReward2Id,
      "CreateRewardedAd " + ids.questRewardId,           "Load " + ids.questRewardId,
      "CreateRewardedAd " + ids.ascensionRewardId,       "Load " + ids.ascensionRewardId,
  };
  std::vector<std::string> calls;
  for (const auto& c : run.primaryAds->log.calls())
    if (c != "Initialize") calls.push_back(c);
  EXPECT_EQ(calls, expected);
  // The flags are set by the answers and not by the Load calls, so the answers get a tenth of a
  // second.
  run.Run(0.1);
  const auto* ads = PrimaryAdsManager::Ins();
  EXPECT_TRUE(ads->isFirst);
  EXPECT_TRUE(ads->isOfflineAdLoaded);
  EXPECT_TRUE(ads->isSuppliesRewardAdLoaded);
  EXPECT_TRUE(ads->isQuestRewardAdLoaded);
  EXPECT_TRUE(ads->isAscensionRewardAdLoaded);

  // Counts calls of every kind, so the second entry may neither initialise, create nor load
  // anything.
  const size_t before = run.primaryAds->log.calls().size();
  ReenterMainAfterTheDungeon(run);
  EXPECT_EQ(run.primaryAds->log.calls().size(), before);
}

TEST(Ads, TestModeUsesTheTestUnitOfEachKind) {
  ShellRun run;
  // Edits a copy and installs it before Main is entered, since the unit ids are picked when the
  // ads are created there.
  auto settings = engine::Settings::Current();
  settings.primaryAds.testMode = true;
  engine::Settings::Set(settings);
  run.EnterMainDirectly();
  // The six ads share two test units: four rewarded ones and two interstitials.
  EXPECT_EQ(run.primaryAds->log.Count("CreateRewardedAd " + settings.primaryAds.rewardTestId), 4);
  EXPECT_EQ(run.primaryAds->log.Count("CreateInterstitialAd " + settings.primaryAds.interstitialTestId), 2);
}

TEST(Ads, LoadFlagsFollowTheLastAnswer) {
  ShellRun run;
  run.primaryAds->loads[Ids().offlineRewardId] = {false};
  run.EnterMainDirectly();
  run.Run(0.1);
  auto* ads = PrimaryAdsManager::Ins();
  EXPECT_FALSE(ads->isOfflineAdLoaded);
  EXPECT_TRUE(engine::Debug::CapturedContains("로드 실패"));
  // With the script cleared the fake gives its default answer, a success, and the flag must turn
  // to true.
  run.primaryAds->loads.clear();
  ads->LoadAd(AdType::OfflineReward);
  run.Run(0.1);
  EXPECT_TRUE(ads->isOfflineAdLoaded);
  EXPECT_TRUE(engine::Debug::CapturedContains("로드 완료"));
}

TEST(Ads, LoadAdOutsideTheEnumLoadsNothing) {
  ShellRun run;
  run.EnterMainDirectly();
  // Count matches the start of the call here, so "Load " covers the loads of every id.
  const int loads = run.primaryAds->log.Count("Load ");
  PrimaryAdsManager::Ins()->LoadAd(static_cast<AdType>(6));
  PrimaryAdsManager::Ins()->LoadAd(static_cast<AdType>(-1));
  EXPECT_EQ(run.primaryAds->log.Count("Load "), loads);
}

TEST(Ads, FallbackPreloadsItsFourPlacementsAtTheFirstEntryOnly) {
  ShellRun run;
  run.EnterMainDirectly();
  const auto& p = Placements();
  std::vector<std::string> loads;
  for (const auto& c : run.fallbackAds->log.calls())
    if (c.rfind("Load ", 0) == 0) loads.push_back(c);
  EXPECT_EQ(loads, (std::vector<std::string>{"Load " + p.questRewarded, "Load " + p.suppliesRewarded,
                                             "Load " + p.ascensionRewarded, "Load " + p.offlineRewarded}));
  run.Run(0.1);
  EXPECT_TRUE(ShellRun::CautionTexts().empty());
  ReenterMainAfterTheDungeon(run);
  EXPECT_EQ(run.fallbackAds->log.Count("Load "), 4);
}

TEST(Ads, AFailedFallbackPreloadShowsCantPlayAdForEachPlacement) {
  ShellRun run;
  run.fallbackAds->defaultLoad.succeeds = false;
  run.EnterMainDirectly();
  run.Run(0.1);
  const auto cautions = ShellRun::CautionTexts();
  // Four copies of one text: each failed placement opens its own bar, and none replaces another.
  EXPECT_EQ(cautions, std::vector<std::string>(4, "The ad could not be loaded."));
  EXPECT_TRUE(engine::Debug::CapturedContains(Placements().offlineRewarded));
}
