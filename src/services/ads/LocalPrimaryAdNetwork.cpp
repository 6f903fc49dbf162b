/*
 * Simulates an ad network without real ads. The Create methods hand out LocalAd objects, whose
 * Load and Show ask the network's virtual hooks for outcome and delay at the moment of the call.
 * The answer is then posted through ServiceDispatcher, so the caller hears back later and not from
 * inside its own call.
 */
#include "services/ads/LocalPrimaryAdNetwork.h"

#include "services/ServiceDispatcher.h"

namespace services {

// An ad whose loads end as its network decides, after the network's delay.
class LocalPrimaryAdNetwork::LocalAd final : public Ad {
 public:
  LocalAd(AdKind kind, std::string unitId, LocalPrimaryAdNetwork& network)
      : Ad(kind, std::move(unitId)), network_(network), networkAlive_(network.alive_) {}

  void Load(const AdRequest&) override {
    // Only a weak pointer is posted, so a pending load does not keep the ad alive; if its owners
    // drop it first, nothing is reported.
    std::weak_ptr<Ad> self = shared_from_this();
    if (networkAlive_.expired()) {
      ServiceDispatcher::Post([self] {
        if (auto ad = std::static_pointer_cast<LocalAd>(self.lock())) ad->ReportFailed({-1, "the ad network has stopped"});
      });
      return;
    }
    network_.OnLoadRequested(*this);
    const auto outcome = network_.LoadOutcome(unitId());
    ServiceDispatcher::Post(
        [self, outcome] {
          auto ad = std::static_pointer_cast<LocalAd>(self.lock());
          if (!ad) return;
          if (outcome)
            ad->ReportFailed(*outcome);
          else
            ad->ReportLoaded();
        },
        network_.LoadDelaySeconds(unitId()));
  }

  void Show(std::function<void(bool)> onClosed) override {
    // Calling an empty std::function throws, so the posted lambdas get a callback that does
    // nothing instead.
    if (!onClosed) onClosed = [](bool) {};
    if (!isLoaded() || networkAlive_.expired()) {
      ServiceDispatcher::Post([onClosed] { onClosed(false); });
      return;
    }
    // The loaded state is cleared before the close is posted, so a second Show in the meantime
    // takes the branch above and closes with false.
    ReportShown();
    network_.OnShowRequested(*this);
    const bool watched = network_.ShowWatched(unitId());
    // The callback does not capture the ad, so the close is still delivered if the ad is destroyed
    // while it is showing.
    ServiceDispatcher::Post([onClosed, watched] { onClosed(watched); }, network_.ShowSeconds(unitId()));
  }

 private:
  LocalPrimaryAdNetwork& network_;
  std::weak_ptr<bool> networkAlive_;
};

void LocalPrimaryAdNetwork::Initialize(std::function<void()> onComplete) {
  if (onComplete) ServiceDispatcher::Post(std::move(onComplete));
}

std::shared_ptr<Ad> LocalPrimaryAdNetwork::CreateRewardedAd(const std::string& unitId) {
  return Create(AdKind::Rewarded, unitId);
}

std::shared_ptr<Ad> LocalPrimaryAdNetwork::CreateInterstitialAd(const std::string& unitId) {
  return Create(AdKind::Interstitial, unitId);
}

std::shared_ptr<Ad> LocalPrimaryAdNetwork::Create(AdKind kind, const std::string& unitId) {
  return std::make_shared<LocalAd>(kind, unitId, *this);
}

std::optional<AdError> LocalPrimaryAdNetwork::LoadOutcome(const std::string&) { return std::nullopt; }

double LocalPrimaryAdNetwork::LoadDelaySeconds(const std::string&) { return kLoadDelaySeconds; }

void LocalPrimaryAdNetwork::OnLoadRequested(const Ad&) {}

bool LocalPrimaryAdNetwork::ShowWatched(const std::string&) { return true; }

double LocalPrimaryAdNetwork::ShowSeconds(const std::string&) { return kShowSeconds; }

void LocalPrimaryAdNetwork::OnShowRequested(const Ad&) {}

}  // namespace services
