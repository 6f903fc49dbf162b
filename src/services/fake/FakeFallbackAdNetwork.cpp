/*
 * Logs each Initialize and Load, then hands the call on to LocalFallbackAdNetwork. The protected
 * overrides supply outcomes and delays from the public scripts.
 */
#include "services/fake/FakeFallbackAdNetwork.h"

namespace services {

void FakeFallbackAdNetwork::Initialize(const std::string& gameId, bool testMode, FallbackInitListener* listener) {
  log.Add("Initialize " + gameId + " testMode=" + (testMode ? "1" : "0"));
  LocalFallbackAdNetwork::Initialize(gameId, testMode, listener);
}

void FakeFallbackAdNetwork::Load(const std::string& placementId, FallbackLoadListener* listener) {
  log.Add("Load " + placementId);
  LocalFallbackAdNetwork::Load(placementId, listener);
}

// An entry in loads replaces defaultLoad as a whole. With loads["p"] = {false, 2}, placement "p"
// gets NoFill and a delay of 2 seconds, whatever defaultLoad says.
const FakeFallbackAdNetwork::Script& FakeFallbackAdNetwork::LoadScriptFor(const std::string& placementId) const {
  const auto it = loads.find(placementId);
  return it == loads.end() ? defaultLoad : it->second;
}

// The error kind and text are fixed, so the script chooses only whether start-up fails and after
// what delay.
std::optional<LocalFallbackAdNetwork::InitFailure> FakeFallbackAdNetwork::InitOutcome(const std::string&) {
  if (init.succeeds) return std::nullopt;
  return InitFailure{FallbackInitError::InternalError, "scripted start-up failure"};
}

double FakeFallbackAdNetwork::InitDelaySeconds() { return init.delaySeconds; }

std::optional<LocalFallbackAdNetwork::LoadFailure> FakeFallbackAdNetwork::LoadOutcome(const std::string& placementId) {
  if (LoadScriptFor(placementId).succeeds) return std::nullopt;
  return LoadFailure{FallbackLoadError::NoFill, "scripted load failure"};
}

double FakeFallbackAdNetwork::LoadDelaySeconds(const std::string& placementId) {
  return LoadScriptFor(placementId).delaySeconds;
}

}  // namespace services
