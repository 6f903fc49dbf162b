/*
 * Checks which implementation each service accessor hands out: the local ones by default, an
 * installed fake until the engine is replaced. A pointer dynamic_cast gives null for any other
 * type, so the checks are on the concrete class.
 */
#include "services/ServicesTestSupport.h"
#include "services/Services.h"
#include "services/ads/LocalFallbackAdNetwork.h"
#include "services/ads/LocalPrimaryAdNetwork.h"
#include "services/fake/FakeStore.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/platform/LocalGamePlatform.h"
#include "services/store/LocalStore.h"

using namespace services;

class ServicesTest : public ServicesFixture {};

TEST_F(ServicesTest, LocalServicesByDefaultAndInstalledFakesUntilTheNextEngine) {
  EXPECT_NE(dynamic_cast<LocalStore*>(&Services::Store()), nullptr);
  EXPECT_NE(dynamic_cast<LocalPrimaryAdNetwork*>(&Services::PrimaryAds()), nullptr);
  EXPECT_NE(dynamic_cast<LocalFallbackAdNetwork*>(&Services::FallbackAds()), nullptr);
  EXPECT_NE(dynamic_cast<LocalGamePlatform*>(&Services::GamePlatform()), nullptr);
  EXPECT_NE(dynamic_cast<LocalNotificationService*>(&Services::Notifications()), nullptr);
  EXPECT_EQ(&Services::Store(), &Services::Store());
  // The local store sells the shipped settings' catalogue.
  EXPECT_NE(engine::Settings::Current().FindProduct("soulstone1"), nullptr);

  auto fake = std::make_shared<FakeStore>();
  Services::Install(fake);
  EXPECT_EQ(&Services::Store(), fake.get());
  // The test's own shared_ptr keeps the fake alive across the restart, so a new store cannot land
  // on the same address and the comparison below stays meaningful.
  Restart();
  EXPECT_NE(&Services::Store(), fake.get());
  EXPECT_NE(dynamic_cast<LocalStore*>(&Services::Store()), nullptr);
}
