/*
 * Answers ad requests locally: Initialize and Load settle the outcome during the call, then post a
 * callback to ServiceDispatcher that tells the listener after a delay. The outcome and delay
 * methods decide what is reported and when, while the two request methods only handle delivery.
 */
#include "services/ads/LocalFallbackAdNetwork.h"

#include "services/ListenerRef.h"
#include "services/ServiceDispatcher.h"

namespace services {

// Without a default case, a compiler can warn when an enumerator is added but not handled; a value
// outside the enum still yields "Unknown".
const char* ToString(FallbackInitError error) {
  switch (error) {
    case FallbackInitError::InternalError: return "InternalError";
    case FallbackInitError::InvalidArgument: return "InvalidArgument";
    case FallbackInitError::AdBlockerDetected: return "AdBlockerDetected";
    case FallbackInitError::Unknown: break;
  }
  return "Unknown";
}

const char* ToString(FallbackLoadError error) {
  switch (error) {
    case FallbackLoadError::NotInitialized: return "NotInitialized";
    case FallbackLoadError::InternalError: return "InternalError";
    case FallbackLoadError::InvalidArgument: return "InvalidArgument";
    case FallbackLoadError::NoFill: return "NoFill";
    case FallbackLoadError::Timeout: return "Timeout";
    case FallbackLoadError::Unknown: break;
  }
  return "Unknown";
}

void LocalFallbackAdNetwork::Initialize(const std::string& gameId, bool, FallbackInitListener* listener) {
  // The listener is wrapped because it may be destroyed during the delay; a raw pointer could not
  // reveal that.
  ServiceDispatcher::Post(
      [to = ListenerRef<FallbackInitListener>(listener), outcome = InitOutcome(gameId)] {
        FallbackInitListener* l = to.get();
        if (!l) return;
        // The optional holds a value only on failure, so the true branch reports the error.
        if (outcome)
          l->OnInitializationFailed(outcome->error, outcome->message);
        else
          l->OnInitializationComplete();
      },
      InitDelaySeconds());
}

void LocalFallbackAdNetwork::Load(const std::string& placementId, FallbackLoadListener* listener) {
  // The placement id is captured by value, since the caller's string may be gone when the callback
  // runs.
  ServiceDispatcher::Post(
      [to = ListenerRef<FallbackLoadListener>(listener), placementId, outcome = LoadOutcome(placementId)] {
        FallbackLoadListener* l = to.get();
        if (!l) return;
        if (outcome)
          l->OnAdFailedToLoad(placementId, outcome->error, outcome->message);
        else
          l->OnAdLoaded(placementId);
      },
      LoadDelaySeconds(placementId));
}

// An empty optional means success; an empty id is the one case that fails here.
std::optional<LocalFallbackAdNetwork::InitFailure> LocalFallbackAdNetwork::InitOutcome(const std::string& gameId) {
  if (gameId.empty()) return InitFailure{FallbackInitError::InvalidArgument, "the game id is empty"};
  return std::nullopt;
}

double LocalFallbackAdNetwork::InitDelaySeconds() { return kInitDelaySeconds; }

std::optional<LocalFallbackAdNetwork::LoadFailure> LocalFallbackAdNetwork::LoadOutcome(const std::string& placementId) {
  if (placementId.empty()) return LoadFailure{FallbackLoadError::InvalidArgument, "the placement id is empty"};
  return std::nullopt;
}

// The id is ignored, so each placement takes equally long to load.
double LocalFallbackAdNetwork::LoadDelaySeconds(const std::string&) { return kLoadDelaySeconds; }

}  // namespace services
