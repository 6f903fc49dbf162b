/*
 * Follows a purchase through IAPManager: the store's start-up, the request, the grant to the
 * player in "Main", the reward pop-up and the receipt in the fake store's ledger. A paid purchase
 * that cannot be granted yet stays pending in the ledger, which lets a later scene or a later run
 * grant it. Tests that expect a sale wait for StoreReady first, because an earlier request is
 * dropped. Grants are checked both as changes on the live stage and as the amount in the saved
 * record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ShellTestKit.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "services/Services.h"
#include "shell/store/IAPManager.h"

namespace {
// Reads the saved record and not the live player, so a grant that was never saved does not show.
// With no saved player the result is 0.
double StoredSoulStones(const ShellRun& run) {
  auto stored = run.StoredPlayer();
  return stored ? (*stored)["SoulStone"].get<double>() : 0;
}

bool StoreReady() { return IAPManager::Ins()->IsInit(); }
}  // namespace

TEST(Store, EachPackGrantsItsSoulStonesOnceWithOneRewardPopUp) {
  struct Case {
    const char* product;
    double stones;
  };
  const Case cases[] = {{"soulstone1", 1500}, {"soulstone2", 4200}, {"soulstone3", 9000}, {"soulstone4", 22000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    ShellRun run;
    run.EnterMainDirectly();
    run.RunUntil(StoreReady);
    IAPManager::Ins()->Purchase(c.product);
    run.Run(0.5);
    EXPECT_EQ(run.storeService->log.Count(std::string("StartPurchase ") + c.product), 1);
    // The list must hold exactly one change, so a second grant fails here even if the saved total
    // looked right.
    EXPECT_EQ(TestStage::Live()->soulStoneChanges, std::vector<double>{c.stones});
    EXPECT_DOUBLE_EQ(StoredSoulStones(run), c.stones);
    // The cast to int matters: std::to_string on the double 1500 would give "1500.000000" and not
    // "1500".
    EXPECT_EQ(ShellRun::RewardAmounts(), std::vector<std::string>{std::to_string(static_cast<int>(c.stones))});
    EXPECT_TRUE(engine::Debug::CapturedContains(std::string("구매 성공 - ID: ") + c.product));
    ASSERT_EQ(run.storeService->ledger().Receipts().size(), 1u);
    EXPECT_TRUE(run.storeService->ledger().Receipts()[0].complete);
  }
}

TEST(Store, TheShopReadsPricesOnceTheStoreIsReady) {
  ShellRun run;
  run.StartTitle();
  run.Step();
  EXPECT_EQ(IAPManager::Ins()->GetProduct("soulstone1"), nullptr);
  // Asked for before the store is ready. The request must be dropped and not queued, so the count
  // is still 0 after the store has opened.
  IAPManager::Ins()->Purchase("soulstone1");
  run.RunUntil(StoreReady);
  EXPECT_EQ(run.storeService->log.Count("StartPurchase"), 0);
  const services::Product* product = IAPManager::Ins()->GetProduct("soulstone2");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->metadata.localizedPrice, "3300");
  EXPECT_EQ(product->metadata.isoCurrencyCode, "KRW");
  EXPECT_EQ(IAPManager::Ins()->GetProduct("gems"), nullptr);
  // All product ids go out in a single call, in catalogue order.
  EXPECT_EQ(run.storeService->log.Count("Initialize soulstone1,soulstone2,soulstone3,soulstone4"), 1);
}

TEST(Store, AFailedStartLeavesTheStoreClosedForTheRun) {
  ShellRun run;
  // Set before the scene starts, so that the store's start-up meets the failure.
  run.storeService->init.succeeds = false;
  run.EnterMainDirectly();
  run.Run(1);
  EXPECT_FALSE(IAPManager::Ins()->IsInit());
  EXPECT_GE(engine::Debug::CountCaptured(engine::LogLevel::Error), 1);
  // The store does not open later by itself, so this request must end without reaching the store.
  IAPManager::Ins()->Purchase("soulstone1");
  run.Run(0.5);
  EXPECT_EQ(run.storeService->log.Count("StartPurchase"), 0);
  EXPECT_TRUE(TestStage::Live()->soulStoneChanges.empty());
}

TEST(Store, APackTheStoreWillNotSellIsOnlyLogged) {
  ShellRun run;
  run.storeService->unavailable = {"soulstone2"};
  run.EnterMainDirectly();
  run.RunUntil(StoreReady);
  IAPManager::Ins()->Purchase("soulstone2");
  // One id is in the catalogue but not for sale and the other is unknown. Both end in the same log
  // message, before any purchase starts.
  IAPManager::Ins()->Purchase("gems");
  run.Run(0.5);
  EXPECT_TRUE(engine::Debug::CapturedContains("구매 시도 불가 - soulstone2"));
  EXPECT_TRUE(engine::Debug::CapturedContains("구매 시도 불가 - gems"));
  EXPECT_EQ(run.storeService->log.Count("StartPurchase"), 0);
}

TEST(Store, AFailedPurchaseGrantsNothing) {
  ShellRun run;
  run.storeService->defaultPurchase.succeeds = false;
  run.EnterMainDirectly();
  run.RunUntil(StoreReady);
  IAPManager::Ins()->Purchase("soulstone1");
  run.Run(0.5);
  EXPECT_TRUE(engine::Debug::CapturedContains("구매 실패 - soulstone1, UserCancelled"));
  EXPECT_TRUE(TestStage::Live()->soulStoneChanges.empty());
  EXPECT_TRUE(ShellRun::RewardAmounts().empty());
}

TEST(Store, AnUnknownProductIsFinishedAndGrantsNothing) {
  ShellRun run;
  run.EnterMainDirectly();
  services::PurchaseEvent purchase;
  purchase.purchasedProduct.definition.id = "gems";
  // The handler is called directly because Purchase stops an unknown id early. Complete tells the
  // store that the purchase is finished, so it is not kept as pending for an id that no pack
  // matches.
  EXPECT_EQ(IAPManager::Ins()->ProcessPurchase(purchase), services::PurchaseResult::Complete);
  EXPECT_TRUE(TestStage::Live()->soulStoneChanges.empty());
}

TEST(Store, APackPaidOutsideMainIsGrantedOnceMainHasLoaded) {
  ShellRun run;
  run.StartTitle();
  run.RunUntil(StoreReady);
  IAPManager::Ins()->Purchase("soulstone3");
  run.Run(0.5);
  // The title has no saved player to credit, so the purchase stays pending.
  EXPECT_FALSE(run.StoredPlayer());
  ASSERT_EQ(run.storeService->ledger().Pending().size(), 1u);
  engine::SceneManager::LoadScene("Dungeon");
  run.Run(0.5);
  // Loading just any scene does not release the purchase.
  EXPECT_EQ(run.storeService->ledger().Pending().size(), 1u);
  // Keeps the stage from loading the player record on its own. This separates the two conditions:
  // "Main" being active is not enough, and the grant comes only after the explicit Load below.
  TestStage::loadOnStart = false;
  engine::SceneManager::LoadScene("Main");
  run.Run(0.5);
  EXPECT_TRUE(TestStage::Live()->soulStoneChanges.empty());
  TestStage::Live()->PlayerData.Load();
  run.Run(0.5);
  EXPECT_EQ(TestStage::Live()->soulStoneChanges, std::vector<double>{9000});
  EXPECT_DOUBLE_EQ(StoredSoulStones(run), 9000);
  EXPECT_EQ(ShellRun::RewardAmounts().size(), 1u);
  EXPECT_TRUE(run.storeService->ledger().Pending().empty());
  // One confirmation for one grant; it is what takes the purchase off the pending list.
  EXPECT_EQ(run.storeService->log.Count("ConfirmPurchase"), 1);
}

TEST(Store, APurchaseIsGrantedOnceAcrossARestart) {
  struct Case {
    const char* name;
    bool paidInMain;
  };
  for (const Case& c : {Case{"granted, then restarted", true}, Case{"paid at the title, then restarted", false}}) {
    SCOPED_TRACE(c.name);
    auto store = std::make_shared<engine::MemorySaveStore>();
    {
      ShellRun first(store);
      if (c.paidInMain)
        first.EnterMainDirectly();
      else
        first.StartTitle();
      first.RunUntil(StoreReady);
      IAPManager::Ins()->Purchase("soulstone1");
      first.Run(0.5);
    }
    {
      ShellRun second(store);
      second.EnterMainDirectly();
      second.Run(1);
      EXPECT_DOUBLE_EQ(StoredSoulStones(second), 1500);
      // The cases differ in which run grants. Paid in "Main", the first run grants 1500 and the
      // second sees no change; paid at the title, the purchase waits and the second run makes the
      // one change. The saved total is 1500 either way.
      EXPECT_EQ(TestStage::Live()->soulStoneChanges.size(), c.paidInMain ? 0u : 1u);
      EXPECT_TRUE(second.storeService->ledger().Pending().empty());
    }
    // A third start shows that a grant made in the second run is not repeated either.
    ShellRun third(store);
    third.EnterMainDirectly();
    third.Run(1);
    EXPECT_DOUBLE_EQ(StoredSoulStones(third), 1500);
  }
}

TEST(Store, ThePacksAreTheProductsOfTheCatalogueInTheSettings) {
  ShellRun run;
  // Another catalogue: new ids, in pack order.
  engine::GameSettings settings = engine::Settings::Current();
  settings.storeCatalogue = {{"gems_s", "1", "USD"}, {"gems_m", "3", "USD"}, {"gems_l", "6", "USD"}, {"gems_xl", "15", "USD"}};
  engine::Settings::Set(settings);
  // The fake takes its catalogue when it is built, so a new one is needed. It must be installed
  // before "Main" starts, and the run's own pointer must be replaced too, or the checks below
  // would read the old log.
  run.storeService = std::make_shared<services::FakeStore>(settings.storeCatalogue);
  services::Services::Install(std::static_pointer_cast<services::StoreService>(run.storeService));
  run.EnterMainDirectly();
  run.RunUntil(StoreReady);
  EXPECT_EQ(run.storeService->log.Count("Initialize gems_s,gems_m,gems_l,gems_xl"), 1);
  EXPECT_EQ(IAPManager::ProductSoulStone2(), "gems_m");
  // Amounts go by position in the catalogue and not by id: "gems_xl" is fourth and gives 22000,
  // while "soulstone1" is no longer listed and gives 0.
  EXPECT_EQ(IAPManager::SoulStonesOf("gems_xl"), 22000);
  EXPECT_EQ(IAPManager::SoulStonesOf("soulstone1"), 0);
  IAPManager::Ins()->Purchase("gems_m");
  run.Run(0.5);
  EXPECT_EQ(TestStage::Live()->soulStoneChanges, std::vector<double>{4200});
}
