#pragma once
// The platform services of a headless run of the whole game, every one a fake, and the game clock
// refused on the loopback: what the shell, battle and layout tests that start from the title need.
#include <memory>

#include "engine/device/Settings.h"
#include "services/Services.h"
#include "services/fake/FakeAppUpdateService.h"
#include "services/fake/FakeFallbackAdNetwork.h"
#include "services/fake/FakeGamePlatform.h"
#include "services/fake/FakeGameServices.h"
#include "services/fake/FakeNotificationService.h"
#include "services/fake/FakePartnerAdNetwork.h"
#include "services/fake/FakePrimaryAdNetwork.h"
#include "services/fake/FakeStore.h"
#include "support/LoopbackSettings.h"

struct FakeServices {
  std::shared_ptr<services::FakeAppUpdateService> update = std::make_shared<services::FakeAppUpdateService>();
  std::shared_ptr<services::FakePrimaryAdNetwork> primaryAds = std::make_shared<services::FakePrimaryAdNetwork>();
  std::shared_ptr<services::FakeFallbackAdNetwork> fallbackAds = std::make_shared<services::FakeFallbackAdNetwork>();
  std::shared_ptr<services::FakePartnerAdNetwork> partnerAds = std::make_shared<services::FakePartnerAdNetwork>();
  std::shared_ptr<services::FakeStore> store = std::make_shared<services::FakeStore>();
  std::shared_ptr<services::FakeGamePlatform> platform = std::make_shared<services::FakeGamePlatform>();
  std::shared_ptr<services::FakeGameServices> gameServices = std::make_shared<services::FakeGameServices>();
  std::shared_ptr<services::FakeNotificationService> notifications =
      std::make_shared<services::FakeNotificationService>();

  // Makes them the game's services.
  void Install() const {
    using namespace services;
    Services::Install(std::static_pointer_cast<AppUpdateService>(update));
    Services::Install(std::static_pointer_cast<PrimaryAdNetwork>(primaryAds));
    Services::Install(std::static_pointer_cast<FallbackAdNetwork>(fallbackAds));
    Services::Install(std::static_pointer_cast<PartnerAdNetwork>(partnerAds));
    Services::Install(std::static_pointer_cast<StoreService>(store));
    Services::Install(std::static_pointer_cast<GamePlatformService>(platform));
    Services::Install(std::static_pointer_cast<GameServicesBackend>(gameServices));
    Services::Install(std::static_pointer_cast<NotificationService>(notifications));
  }
};

// The build's current settings with the game clock's time source refused on the loopback.
inline void RefuseClockOnLoopback() {
  engine::GameSettings settings = engine::Settings::Current();
  settings.timeSources = {loopback_settings::kTimeSource};
  engine::Settings::Set(settings);
}
