// A game killed while it grants a purchase, on the real save database: the purchase is granted
// exactly once over the crash and the restart that follows.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/storage/SqliteSaveStore.h"
#include "services/store/LocalStore.h"

using namespace services;

namespace {

// Grants 9000 soul stones into the saved player record for each delivered purchase; with
// killMidGrant it kills its own process after saving the grant and before answering.
class GrantingShop : public StoreListener {
 public:
  explicit GrantingShop(bool killMidGrant) : killMidGrant_(killMidGrant) {}
  std::shared_ptr<StoreController> controller;
  int delivered = 0;

  void OnInitializeFailed(StoreInitFailure) override {}
  PurchaseResult ProcessPurchase(const PurchaseEvent&) override {
    ++delivered;
    auto record = engine::SaveStore::Current().Load("PlayerData").value_or(nlohmann::json{{"SoulStone", 0.0}});
    record["SoulStone"] = record["SoulStone"].get<double>() + 9000;
    engine::SaveStore::Current().Save("PlayerData", record);
    if (killMidGrant_) raise(SIGKILL);
    return PurchaseResult::Complete;
  }
  void OnPurchaseFailed(const Product&, PurchaseFailure) override {}
  void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<StoreExtensions>) override {
    controller = std::move(c);
  }

 private:
  bool killMidGrant_;
};

StoreConfiguration Packs() {
  StoreConfiguration c;
  c.AddProduct("soulstone3", ProductType::Consumable);
  return c;
}

double StoredSoulStones(engine::SaveStore& store) {
  const auto record = store.Load("PlayerData");
  return record ? (*record)["SoulStone"].get<double>() : 0.0;
}

}  // namespace

TEST(StoreCrashTest, KillDuringTheGrantNeverGrantsTwiceNorLosesThePurchase) {
  char pattern[] = "/tmp/ic-store-crash-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  engine::EngineConfig config;
  config.dataDir = dir;

  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    engine::Debug::SetEcho(false);
    engine::Engine eng(config);
    LocalStore store({{"soulstone3", "6500", "KRW"}});
    GrantingShop shop(true);
    store.Initialize(&shop, Packs());
    for (int i = 0; i < 10 && !shop.controller; ++i) eng.Step();
    if (!shop.controller) _exit(3);
    shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone3"));
    for (int i = 0; i < 10; ++i) eng.Step();
    _exit(4);  // the grant should have killed the game
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with " << status;

  {
    engine::Engine eng(config);
    // The grant saved before the kill was never committed: no soul stones, the purchase pending.
    EXPECT_EQ(StoredSoulStones(engine::SaveStore::Current()), 0);
    LocalStore store({{"soulstone3", "6500", "KRW"}});
    EXPECT_EQ(store.ledger().Pending().size(), 1u);
    GrantingShop shop(false);
    store.Initialize(&shop, Packs());
    for (int i = 0; i < 20; ++i) eng.Step();
    EXPECT_EQ(shop.delivered, 1);
    EXPECT_EQ(StoredSoulStones(engine::SaveStore::Current()), 9000);
  }
  {
    engine::Engine eng(config);
    LocalStore store({{"soulstone3", "6500", "KRW"}});
    GrantingShop shop(false);
    store.Initialize(&shop, Packs());
    for (int i = 0; i < 20; ++i) eng.Step();
    EXPECT_EQ(shop.delivered, 0);
    EXPECT_EQ(StoredSoulStones(engine::SaveStore::Current()), 9000);
  }
  std::filesystem::remove_all(dir);
}
