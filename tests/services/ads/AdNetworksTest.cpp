/*
 * Checks the primary and fallback ad networks, local and fake, for what they report and in which
 * frame. Each test makes a network, starts loads or shows, then steps the fixture's engine, since
 * results arrive in later frames and not inside the call. AdEvents and PlacementListener turn
 * callbacks into text lines, so one vector comparison checks content and order together. The fakes
 * take their outcomes from scripts keyed by unit or placement id and keep a log of the calls made
 * to them. The tests also cover lifetime: ads dropped early, ads that outlive their network, and
 * destroyed listeners.
 */
#include <string>
#include <vector>

#include "services/ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "services/ads/LocalFallbackAdNetwork.h"
#include "services/ads/LocalPrimaryAdNetwork.h"
#include "services/fake/FakeFallbackAdNetwork.h"
#include "services/fake/FakePrimaryAdNetwork.h"

using namespace services;

namespace {

// Records an ad's events as lines.
struct AdEvents {
  // One list serves all the watched ads, so it also shows the order in which different ads
  // finished.
  std::vector<std::string> lines;
  // The lambdas hold a pointer to this recorder, so it must stay in place while a watched ad can
  // still fire. The id is copied into them, so they never go back to the ad for it.
  void Watch(Ad& ad) {
    ad.loaded.Add([this, id = ad.unitId()] { lines.push_back("loaded " + id); });
    ad.failedToLoad.Add([this, id = ad.unitId()](const AdError& e) { lines.push_back("failed " + id + " " + e.message); });
  }
};

class PlacementListener : public FallbackInitListener, public FallbackLoadListener {
 public:
  std::vector<std::string> lines;
  void OnInitializationComplete() override { lines.push_back("init complete"); }
  void OnInitializationFailed(FallbackInitError error, const std::string&) override {
    // The message text is left out of the line, so the expectations depend on the error kind
    // alone.
    lines.push_back(std::string("init failed ") + ToString(error));
  }
  void OnAdLoaded(const std::string& placementId) override { lines.push_back("loaded " + placementId); }
  void OnAdFailedToLoad(const std::string& placementId, FallbackLoadError error, const std::string&) override {
    lines.push_back("failed " + placementId + " " + ToString(error));
  }
};

class AdNetworksTest : public ServicesFixture {};

}  // namespace

TEST_F(AdNetworksTest, LocalPrimaryNetworkStartsNextFrameAndLoadsAfterAShortDelay) {
  LocalPrimaryAdNetwork network;
  bool started = false;
  network.Initialize([&] { started = true; });
  EXPECT_FALSE(started);
  eng().Step();
  EXPECT_TRUE(started);

  auto rewarded = network.CreateRewardedAd("offline");
  auto interstitial = network.CreateInterstitialAd("refresh");
  EXPECT_EQ(rewarded->kind(), AdKind::Rewarded);
  EXPECT_EQ(interstitial->kind(), AdKind::Interstitial);
  AdEvents events;
  events.Watch(*rewarded);
  events.Watch(*interstitial);
  rewarded->Load(AdRequest{});
  interstitial->Load(AdRequest{});
  EXPECT_TRUE(events.lines.empty());
  // Stops 1/64 s before the delay is over, so nothing may have arrived yet; the single Step below
  // must then bring both loads, in the order they were asked for.
  eng().RunFor(LocalPrimaryAdNetwork::kLoadDelaySeconds - 1.0 / 64);
  EXPECT_TRUE(events.lines.empty());
  eng().Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"loaded offline", "loaded refresh"}));
  EXPECT_TRUE(rewarded->isLoaded());
}

TEST_F(AdNetworksTest, FakePrimaryNetworkFailsAsScriptedAndLogsItsCalls) {
  FakePrimaryAdNetwork network;
  // Scripts a failure with no delay. The quest ad gets no entry and is expected to load.
  network.loads["supplies"] = {false, 0, {3, "no fill"}};
  network.Initialize({});
  auto supplies = network.CreateRewardedAd("supplies");
  auto quest = network.CreateRewardedAd("quest");
  AdEvents events;
  events.Watch(*supplies);
  events.Watch(*quest);
  supplies->Load({});
  quest->Load({});
  eng().Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"failed supplies no fill", "loaded quest"}));
  EXPECT_FALSE(supplies->isLoaded());
  // A load that fails and later succeeds leaves the ad loaded.
  network.loads["supplies"].succeeds = true;
  // The same ad object is loaded again after the script changed, so the script has to be read at
  // each load and not once when the ad is created.
  supplies->Load({});
  eng().Step();
  EXPECT_TRUE(supplies->isLoaded());
  EXPECT_EQ(network.log.calls(), (std::vector<std::string>{"Initialize", "CreateRewardedAd supplies",
                                                           "CreateRewardedAd quest", "Load supplies", "Load quest",
                                                           "Load supplies"}));
  EXPECT_EQ(network.created.size(), 2u);
}

TEST_F(AdNetworksTest, AdDroppedBeforeItsLoadEndsHearsNothingAndAdOutlivingItsNetworkFails) {
  // Declared outside both blocks so that it outlives the ads and networks it listens to.
  AdEvents events;
  {
    LocalPrimaryAdNetwork network;
    // Declared after the network, so it is destroyed first, with its load still under way.
    auto ad = network.CreateRewardedAd("dropped");
    events.Watch(*ad);
    ad->Load({});
  }
  eng().RunFor(1.0);
  EXPECT_TRUE(events.lines.empty());

  std::shared_ptr<Ad> orphan;
  {
    LocalPrimaryAdNetwork network;
    orphan = network.CreateRewardedAd("orphan");
  }
  events.Watch(*orphan);
  orphan->Load({});
  eng().Step();
  // The list was still empty after the first half, so this one line comes from the orphan alone.
  // Its load is answered with a failure, not with silence.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"failed orphan the ad network has stopped"}));
}

TEST_F(AdNetworksTest, FallbackNetworkReportsToItsListenersInLaterFrames) {
  LocalFallbackAdNetwork local;
  PlacementListener listener;
  local.Initialize("game", false, &listener);
  local.Load("quest", &listener);
  local.Load("", &listener);
  EXPECT_TRUE(listener.lines.empty());
  eng().RunFor(1.0);
  // The empty placement id sits between two separators, which gives the double space in the last
  // line.
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"init complete", "loaded quest", "failed  InvalidArgument"}));

  FakeFallbackAdNetwork fake;
  // Fails half a second after the load, so the first Step below brings the other three placements
  // but not this one.
  fake.loads["offline"] = {false, 0.5};
  PlacementListener fakeListener;
  fake.Initialize("game", true, &fakeListener);
  for (const char* placement : {"quest", "supplies", "ascension", "offline"}) fake.Load(placement, &fakeListener);
  eng().Step();
  EXPECT_EQ(fakeListener.lines,
            (std::vector<std::string>{"init complete", "loaded quest", "loaded supplies", "loaded ascension"}));
  eng().RunFor(0.5);
  EXPECT_EQ(fakeListener.lines.back(), "failed offline NoFill");
  EXPECT_EQ(fake.log.calls(), (std::vector<std::string>{"Initialize game testMode=1", "Load quest", "Load supplies",
                                                        "Load ascension", "Load offline"}));
  // The script is changed on a fake that has already started; the next Initialize has to follow
  // the new value.
  fake.init.succeeds = false;
  fake.Initialize("game", false, &fakeListener);
  eng().Step();
  EXPECT_EQ(fakeListener.lines.back(), "init failed InternalError");
}

TEST_F(AdNetworksTest, FallbackListenerThatIsADestroyedComponentHearsNothing) {
  struct Manager : engine::Behaviour, FallbackLoadListener {
    // Points at a counter in the test body, which can still be read once the component is gone.
    int* heard = nullptr;
    void OnAdLoaded(const std::string&) override { ++*heard; }
    void OnAdFailedToLoad(const std::string&, FallbackLoadError, const std::string&) override { ++*heard; }
  };
  int destroyedHeard = 0, keptHeard = 0;
  auto* destroyed = engine::GameObject::Create("Fallback")->AddComponent<Manager>();
  auto* kept = engine::GameObject::Create("Fallback 2")->AddComponent<Manager>();
  destroyed->heard = &destroyedHeard;
  kept->heard = &keptHeard;
  FakeFallbackAdNetwork network;
  network.Load("quest", destroyed);
  network.Load("quest", kept);
  // A load without a listener is allowed and must run to its end without calling anyone.
  network.Load("offline", nullptr);
  // Comes before any Step, so the load result is still outstanding when the listener goes.
  engine::Destroy(destroyed->gameObject());
  eng().Step();
  eng().Step();
  EXPECT_EQ(destroyedHeard, 0);
  EXPECT_EQ(keptHeard, 1);
}

TEST_F(AdNetworksTest, ARewardedAdIsWatchedOnlyWhenLoadedAndMustLoadAgainAfterShowing) {
  FakePrimaryAdNetwork network;
  auto ad = network.CreateRewardedAd("bonus");
  std::vector<bool> closes;
  auto record = [&](bool watched) { closes.push_back(watched); };

  ad->Show(record);
  EXPECT_TRUE(closes.empty()) << "never inside the call";
  eng().Step();
  EXPECT_EQ(closes, std::vector<bool>{false}) << "an ad not loaded closes unwatched";
  EXPECT_EQ(network.log.Count("Show bonus"), 0);

  ad->Load(AdRequest{});
  eng().Step();
  ASSERT_TRUE(ad->isLoaded());
  ad->Show(record);
  EXPECT_FALSE(ad->isLoaded()) << "a shown ad is used up";
  eng().Step();
  EXPECT_EQ(closes, (std::vector<bool>{false, true}));
  ad->Show(record);
  eng().Step();
  EXPECT_EQ(closes, (std::vector<bool>{false, true, false})) << "the second show needs a new load";

  // Scripts a show that closes unwatched after 2 seconds. After 1.9 s there are still three
  // closes; 0.2 s more makes 2.1 s and brings the fourth.
  network.shows["bonus"] = {false, 2.0};
  ad->Load(AdRequest{});
  eng().Step();
  ad->Show(record);
  eng().RunFor(1.9);
  EXPECT_EQ(closes.size(), 3u);
  eng().RunFor(0.2);
  EXPECT_EQ(closes, (std::vector<bool>{false, true, false, false})) << "skipped before the end";
  // Show was called four times, but the two calls on an ad that was not loaded never reached the
  // network's log.
  EXPECT_EQ(network.log.Count("Show bonus"), 2);
}
