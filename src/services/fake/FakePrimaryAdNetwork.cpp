/*
 * Logs calls and supplies scripted endings to the local network. The ads are the base class's own;
 * their Load and Show come back through the virtual hooks, which log the request and look up the
 * script by unit id. Scripts are read when an ad is loaded or shown, so they may be changed after
 * it was created.
 */
#include "services/fake/FakePrimaryAdNetwork.h"

namespace services {

void FakePrimaryAdNetwork::Initialize(std::function<void()> onComplete) {
  log.Add("Initialize");
  LocalPrimaryAdNetwork::Initialize(std::move(onComplete));
}

std::shared_ptr<Ad> FakePrimaryAdNetwork::CreateRewardedAd(const std::string& unitId) {
  log.Add("CreateRewardedAd " + unitId);
  auto ad = LocalPrimaryAdNetwork::CreateRewardedAd(unitId);
  // Kept as a weak pointer, so the list does not hold the ad alive; the entry expires once its
  // owners drop it.
  created.push_back(ad);
  return ad;
}

std::shared_ptr<Ad> FakePrimaryAdNetwork::CreateInterstitialAd(const std::string& unitId) {
  log.Add("CreateInterstitialAd " + unitId);
  auto ad = LocalPrimaryAdNetwork::CreateInterstitialAd(unitId);
  created.push_back(ad);
  return ad;
}

// An entry in loads replaces defaultLoad whole, delay and error included.
const FakePrimaryAdNetwork::LoadScript& FakePrimaryAdNetwork::ScriptFor(const std::string& unitId) const {
  const auto it = loads.find(unitId);
  return it == loads.end() ? defaultLoad : it->second;
}

std::optional<AdError> FakePrimaryAdNetwork::LoadOutcome(const std::string& unitId) {
  const auto& s = ScriptFor(unitId);
  if (s.succeeds) return std::nullopt;
  return s.error;
}

double FakePrimaryAdNetwork::LoadDelaySeconds(const std::string& unitId) { return ScriptFor(unitId).delaySeconds; }

void FakePrimaryAdNetwork::OnLoadRequested(const Ad& ad) { log.Add("Load " + ad.unitId()); }

// Shows are scripted apart from loads: a unit id listed only in loads still uses defaultShow.
const FakePrimaryAdNetwork::ShowScript& FakePrimaryAdNetwork::ShowScriptFor(const std::string& unitId) const {
  const auto it = shows.find(unitId);
  return it == shows.end() ? defaultShow : it->second;
}

bool FakePrimaryAdNetwork::ShowWatched(const std::string& unitId) { return ShowScriptFor(unitId).watched; }

double FakePrimaryAdNetwork::ShowSeconds(const std::string& unitId) { return ShowScriptFor(unitId).seconds; }

void FakePrimaryAdNetwork::OnShowRequested(const Ad& ad) { log.Add("Show " + ad.unitId()); }

}  // namespace services
