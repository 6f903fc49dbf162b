#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace services {

struct AdRequest {};

struct AdError {
  int code = 0;
  std::string message;
};

enum class AdKind { Rewarded, Interstitial };

// An ad object of the primary network, loaded in advance. loaded / failedToLoad fire on the main
// thread in a later frame than the Load that caused them.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Ad(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  // The last load succeeded and the ad has not been shown since.
  bool isLoaded() const { return loaded_; }
  virtual void Load(const AdRequest& request) = 0;
  // Shows a loaded ad; onClosed runs on the main thread in a later frame with whether the player
  // watched it to the end (a rewarded ad earns its reward only then). An ad not loaded closes at
  // once unwatched. A shown ad must be loaded again before it can be shown again.
  virtual void Show(std::function<void(bool watched)> onClosed) = 0;

  engine::Event<> loaded;
  engine::Event<const AdError&> failedToLoad;

 protected:
  void ReportLoaded() {
    loaded_ = true;
    loaded.Invoke();
  }
  void ReportFailed(const AdError& error) {
    loaded_ = false;
    failedToLoad.Invoke(error);
  }
  void ReportShown() { loaded_ = false; }

 private:
  AdKind kind_;
  std::string unitId_;
  bool loaded_ = false;
};

// The primary ad network: started once, then ad objects by unit id.
class PrimaryAdNetwork {
 public:
  virtual ~PrimaryAdNetwork() = default;
  // onComplete (may be empty) runs in a later frame once the network has started.
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual std::shared_ptr<Ad> CreateRewardedAd(const std::string& unitId) = 0;
  virtual std::shared_ptr<Ad> CreateInterstitialAd(const std::string& unitId) = 0;
};

}  // namespace services
