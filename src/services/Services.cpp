/*
 * Each accessor goes through Get, which fills the service's slot in one shared Registry with the
 * local implementation if it is empty, then returns a reference to what the slot holds. Install
 * overwrites a slot, so a fake should be in place before code keeps a reference from an accessor.
 */
#include "services/Services.h"

#include "engine/core/StaticReset.h"
#include "services/ads/LocalFallbackAdNetwork.h"
#include "services/ads/LocalPartnerAdNetwork.h"
#include "services/ads/LocalPrimaryAdNetwork.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/platform/LocalGamePlatform.h"
#include "services/platform/LocalGameServices.h"
#include "services/store/LocalStore.h"
#include "services/update/LocalAppUpdateService.h"

namespace services {
namespace {

// An empty pointer means the service has been neither used nor installed since the last reset.
// Shared ownership lets a test keep its own handle on a fake it installs.
struct Registry {
  std::shared_ptr<AppUpdateService> appUpdate;
  std::shared_ptr<PrimaryAdNetwork> primaryAds;
  std::shared_ptr<FallbackAdNetwork> fallbackAds;
  std::shared_ptr<PartnerAdNetwork> partnerAds;
  std::shared_ptr<StoreService> store;
  std::shared_ptr<GamePlatformService> gamePlatform;
  std::shared_ptr<GameServicesBackend> gameServices;
  std::shared_ptr<NotificationService> notifications;
};

// A function-local static is built on the first call, so the registry is ready even if another
// file's static initialiser asks for a service. That first call also registers the reset, once.
Registry& R() {
  static Registry registry;
  static const bool registered = [] {
    engine::StaticReset::Add([] { R() = Registry{}; });
    return true;
  }();
  (void)registered;
  return registry;
}

// The caller names Local, and Interface is deduced from the slot: AppUpdate() makes a
// LocalAppUpdateService and stores it as an AppUpdateService.
template <typename Local, typename Interface>
Interface& Get(std::shared_ptr<Interface>& slot) {
  if (!slot) slot = std::make_shared<Local>();
  // The reference does not own the service; it dangles once the slot is replaced or reset, unless
  // another shared_ptr keeps the object alive.
  return *slot;
}

}  // namespace

AppUpdateService& Services::AppUpdate() { return Get<LocalAppUpdateService>(R().appUpdate); }
PrimaryAdNetwork& Services::PrimaryAds() { return Get<LocalPrimaryAdNetwork>(R().primaryAds); }
FallbackAdNetwork& Services::FallbackAds() { return Get<LocalFallbackAdNetwork>(R().fallbackAds); }
PartnerAdNetwork& Services::PartnerAds() { return Get<LocalPartnerAdNetwork>(R().partnerAds); }
StoreService& Services::Store() { return Get<LocalStore>(R().store); }
GamePlatformService& Services::GamePlatform() { return Get<LocalGamePlatform>(R().gamePlatform); }
GameServicesBackend& Services::GameServices() { return Get<LocalGameServices>(R().gameServices); }
NotificationService& Services::Notifications() { return Get<LocalNotificationService>(R().notifications); }

// The pointer's type picks the overload and so the slot. Installing a null pointer of that type
// empties the slot, and the next access makes the local implementation again.
void Services::Install(std::shared_ptr<AppUpdateService> s) { R().appUpdate = std::move(s); }
void Services::Install(std::shared_ptr<PrimaryAdNetwork> s) { R().primaryAds = std::move(s); }
void Services::Install(std::shared_ptr<FallbackAdNetwork> s) { R().fallbackAds = std::move(s); }
void Services::Install(std::shared_ptr<PartnerAdNetwork> s) { R().partnerAds = std::move(s); }
void Services::Install(std::shared_ptr<StoreService> s) { R().store = std::move(s); }
void Services::Install(std::shared_ptr<GamePlatformService> s) { R().gamePlatform = std::move(s); }
void Services::Install(std::shared_ptr<GameServicesBackend> s) { R().gameServices = std::move(s); }
void Services::Install(std::shared_ptr<NotificationService> s) { R().notifications = std::move(s); }

}  // namespace services
