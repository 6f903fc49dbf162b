#pragma once
#include <optional>

#include "services/ads/PrimaryAdNetwork.h"

namespace services {

// The primary network on the desktop: it starts in the next frame, every ad loads after a short
// delay, and a loaded ad shown is watched to the end a moment later (nothing is drawn).
class LocalPrimaryAdNetwork : public PrimaryAdNetwork {
 public:
  // Unscaled seconds from Load to the ad's loaded event.
  static constexpr double kLoadDelaySeconds = 0.5;
  // Unscaled seconds from Show to the ad's close.
  static constexpr double kShowSeconds = 0;

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<Ad> CreateRewardedAd(const std::string& unitId) override;
  std::shared_ptr<Ad> CreateInterstitialAd(const std::string& unitId) override;

 protected:
  // How a load of unitId ends: nothing for success, else the error. The local network always loads.
  virtual std::optional<AdError> LoadOutcome(const std::string& unitId);
  virtual double LoadDelaySeconds(const std::string& unitId);
  virtual void OnLoadRequested(const Ad& ad);
  // Whether a shown ad of unitId is watched to the end, and after how long it closes.
  virtual bool ShowWatched(const std::string& unitId);
  virtual double ShowSeconds(const std::string& unitId);
  virtual void OnShowRequested(const Ad& ad);

 private:
  class LocalAd;
  std::shared_ptr<Ad> Create(AdKind kind, const std::string& unitId);
  // Ads may outlive their network; they ask this before calling back into it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
