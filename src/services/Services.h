#pragma once
#include <memory>

#include "services/ads/FallbackAdNetwork.h"
#include "services/ads/PartnerAdNetwork.h"
#include "services/ads/PrimaryAdNetwork.h"
#include "services/notifications/NotificationService.h"
#include "services/platform/GamePlatform.h"
#include "services/platform/GameServices.h"
#include "services/store/Store.h"
#include "services/update/AppUpdateService.h"

namespace services {

// Where game code reaches the platform services. Each is the local implementation, made on
// first use, unless a test installed another (a fake) with Install after constructing its
// Engine. A new Engine forgets them all, so the next run starts afresh.
class Services {
 public:
  static AppUpdateService& AppUpdate();
  static PrimaryAdNetwork& PrimaryAds();
  static FallbackAdNetwork& FallbackAds();
  static PartnerAdNetwork& PartnerAds();
  static StoreService& Store();
  static GamePlatformService& GamePlatform();
  static GameServicesBackend& GameServices();
  static NotificationService& Notifications();

  static void Install(std::shared_ptr<AppUpdateService> service);
  static void Install(std::shared_ptr<PrimaryAdNetwork> service);
  static void Install(std::shared_ptr<FallbackAdNetwork> service);
  static void Install(std::shared_ptr<PartnerAdNetwork> service);
  static void Install(std::shared_ptr<StoreService> service);
  static void Install(std::shared_ptr<GamePlatformService> service);
  static void Install(std::shared_ptr<GameServicesBackend> service);
  static void Install(std::shared_ptr<NotificationService> service);
};

}  // namespace services
