// The local store and its fake: start-up, purchases, failures, and receipts across restarts.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "services/fake/FakeStore.h"
#include "services/store/LocalStore.h"

using namespace services;
using nlohmann::json;

namespace {

// These are the only products the stores under test sell. A test that needs an unsold product adds
// another id to its configuration and leaves this list alone.
std::vector<engine::StoreCatalogueEntry> Catalogue() {
  return {{"soulstone1", "1200", "KRW"},
          {"soulstone2", "3300", "KRW"},
          {"soulstone3", "6500", "KRW"},
          {"soulstone4", "15000", "KRW"}};
}

StoreConfiguration SoulStonePacks() {
  StoreConfiguration c;
  // The ids match the catalogue one for one, so a store started with this configuration has every
  // product on sale unless a script says otherwise.
  for (const char* id : {"soulstone1", "soulstone2", "soulstone3", "soulstone4"}) c.AddProduct(id, ProductType::Consumable);
  return c;
}

// A listener that records what the store tells it and grants soul stones into a saved record,
// as the game's store manager does.
class Shop : public StoreListener {
 public:
  // Holds each callback as one line in order of arrival. Tests compare the whole list, so an extra
  // or repeated callback fails them too.
  std::vector<std::string> events;
  std::shared_ptr<StoreController> controller;
  // Returned from each delivery. Complete ends the purchase, while Pending leaves it open until
  // ConfirmPurchase or a delivery at a later start.
  PurchaseResult answer = PurchaseResult::Complete;
  bool throwOnPurchase = false;
  // Copies of the delivered products, kept so that a test can confirm one later or compare its
  // transaction id after a restart.
  std::vector<Product> purchases;

  void OnInitializeFailed(StoreInitFailure reason) override {
    events.push_back(std::string("init failed ") + ToString(reason));
  }
  // The order matters: the purchase is recorded first, so a test can wait for it even when the
  // delivery throws, and the grant is saved before the throw, so there is something to undo.
  PurchaseResult ProcessPurchase(const PurchaseEvent& e) override {
    events.push_back("purchase " + e.purchasedProduct.definition.id);
    purchases.push_back(e.purchasedProduct);
    // soulstone3 grants 9000 and every other product 1500, so a total of 9000 stands for exactly
    // one soulstone3 delivery; a second would make it 18000.
    Grant(e.purchasedProduct.definition.id == "soulstone3" ? 9000 : 1500);
    if (throwOnPurchase) throw std::runtime_error("dialog missing");
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override {
    events.push_back("failed " + product.definition.id + " " + ToString(reason));
  }
  void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<StoreExtensions> extensions) override {
    // Missing extensions give a different text, so each test that expects "initialized" also
    // checks that they were passed.
    events.push_back(extensions ? "initialized" : "initialized without extensions");
    controller = std::move(c);
  }

  // Reads the saved record and not a member, so it shows what really is in the save store. Without
  // a record the balance counts as 0.
  static double SoulStones() {
    const auto record = engine::SaveStore::Current().Load("PlayerData");
    return record ? (*record)["SoulStone"].get<double>() : 0.0;
  }

 private:
  static void Grant(double amount) {
    // Reads, adds and writes back the whole record, so a repeated grant adds up and shows in the
    // total and is not hidden by an overwrite.
    engine::SaveStore::Current().Save("PlayerData", {{"SoulStone", SoulStones() + amount}});
  }
};

// The same store rules hold for the local store and the fake with its default script.
struct StoreKind {
  const char* name;
  // A factory and not a finished store, because each test needs its own store, made while that
  // test's engine is running, and often another one after a restart.
  std::function<std::shared_ptr<LocalStore>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// in place of its raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

// Each TEST_P on this fixture runs once for each StoreKind, so a rule written here has to hold for
// both stores.
class StoreTest : public ServicesFixture, public ::testing::WithParamInterface<StoreKind> {
 protected:
  std::shared_ptr<LocalStore> MakeStore() { return GetParam().make(); }

  // Starts a store with the shop and steps until it answered.
  std::shared_ptr<LocalStore> Started(Shop& shop) {
    auto store = MakeStore();
    store->Initialize(&shop, SoulStonePacks());
    EXPECT_TRUE(shop.events.empty());  // never inside the call
    // Any event ends the wait, a failed start included, so callers that use the controller rely on
    // the configuration having products the store sells.
    StepUntil([&] { return !shop.events.empty(); });
    return store;
  }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreTest,
    ::testing::Values(StoreKind{"local", [] { return std::make_shared<LocalStore>(Catalogue()); }},
                      StoreKind{"fake", [] { return std::make_shared<FakeStore>(Catalogue()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(StoreTest, StartsInALaterFrameWithTheCataloguePrices) {
  Shop shop;
  auto store = MakeStore();
  StoreConfiguration config = SoulStonePacks();
  // Goes into the configuration but not the catalogue, to see how one unsold product is treated
  // beside four that are sold.
  config.AddProduct("soulstone9", ProductType::Consumable);
  store->Initialize(&shop, config);
  EXPECT_TRUE(shop.events.empty());
  eng().Step();
  ASSERT_EQ(shop.events, (std::vector<std::string>{"initialized"}));
  const auto& products = shop.controller->products();
  ASSERT_NE(products.WithId("soulstone3"), nullptr);
  EXPECT_EQ(products.WithId("soulstone3")->metadata.localizedPrice, "6500");
  EXPECT_EQ(products.WithId("soulstone3")->metadata.isoCurrencyCode, "KRW");
  EXPECT_TRUE(products.WithId("soulstone3")->availableToPurchase);
  EXPECT_EQ(products.WithId("soulstone1")->definition.storeSpecificId, "soulstone1");
  // Registered but not sold by this store: listed, not available.
  ASSERT_NE(products.WithId("soulstone9"), nullptr);
  EXPECT_FALSE(products.WithId("soulstone9")->availableToPurchase);
  EXPECT_EQ(products.WithId("nothing"), nullptr);
  // Four sold products and one unsold one; the unsold one is not left out of the list.
  EXPECT_EQ(products.all().size(), 5u);
}

TEST_P(StoreTest, ConfigurationWithoutAnyKnownProductFailsToStart) {
  Shop shop;
  auto store = MakeStore();
  StoreConfiguration config;
  // Here no configured product is in the catalogue, so the start itself fails. One unknown id
  // among known ones, as in the test above, does not stop it.
  config.AddProduct("gem_pack", ProductType::Consumable);
  store->Initialize(&shop, config);
  eng().Step();
  EXPECT_EQ(shop.events, (std::vector<std::string>{"init failed NoProductsAvailable"}));
}

TEST_P(StoreTest, PurchaseIsDeliveredOnceAndItsReceiptKept) {
  Shop shop;
  auto store = Started(shop);
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone3"));
  // Still only the "initialized" line: StartPurchase returns before anything is delivered.
  EXPECT_EQ(shop.events.size(), 1u);
  StepUntil([&] { return shop.events.size() == 2; });
  EXPECT_EQ(shop.events.back(), "purchase soulstone3");
  EXPECT_FALSE(shop.purchases.back().transactionId.empty());
  EXPECT_EQ(Shop::SoulStones(), 9000);
  // Extra frames give a wrong second delivery time to appear before the count is checked again.
  for (int i = 0; i < 30; ++i) eng().Step();
  EXPECT_EQ(shop.events.size(), 2u);
  const auto receipts = store->ledger().Receipts();
  ASSERT_EQ(receipts.size(), 1u);
  EXPECT_TRUE(receipts[0].complete);
  EXPECT_EQ(receipts[0].productId, "soulstone3");
  EXPECT_EQ(receipts[0].transactionId, shop.purchases.back().transactionId);

  Restart();
  Shop again;
  auto restarted = Started(again);
  for (int i = 0; i < 30; ++i) eng().Step();
  // The receipt is complete, so the new start delivers nothing, and the balance stays at 9000.
  EXPECT_EQ(again.events, (std::vector<std::string>{"initialized"}));
  EXPECT_EQ(Shop::SoulStones(), 9000);
}

TEST_P(StoreTest, PendingAnswerIsDeliveredAgainAfterTheNextStartUnlessConfirmed) {
  Shop shop;
  shop.answer = PurchaseResult::Pending;
  auto store = Started(shop);
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone1"));
  // Two purchases of different products may be under way at the same time; only a second one of
  // the same product is refused further down.
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone2"));
  StepUntil([&] { return shop.purchases.size() == 2; });
  for (int i = 0; i < 30; ++i) eng().Step();
  EXPECT_EQ(shop.purchases.size(), 2u);  // not again within this start
  // A second purchase of a product whose purchase is still pending is refused.
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone1"));
  // rfind with position 0 tests whether the line starts with "failed".
  StepUntil([&] { return shop.events.back().rfind("failed", 0) == 0; });
  EXPECT_EQ(shop.events.back(), "failed soulstone1 ExistingPurchasePending");
  // Confirms the first delivery only, which leaves the second as the one purchase the next start
  // has to deliver.
  shop.controller->ConfirmPurchase(shop.purchases[0]);

  Restart();
  Shop again;
  auto restarted = Started(again);
  StepUntil([&] { return !again.purchases.empty(); });
  for (int i = 0; i < 30; ++i) eng().Step();
  ASSERT_EQ(again.purchases.size(), 1u);
  EXPECT_EQ(again.purchases[0].definition.id, "soulstone2");
  // The same transaction id shows that this is the old purchase delivered again and not a new one.
  EXPECT_EQ(again.purchases[0].transactionId, shop.purchases[1].transactionId);
  EXPECT_EQ(again.events, (std::vector<std::string>{"initialized", "purchase soulstone2"}));
}

TEST_P(StoreTest, GrantThatThrowsIsUndoneAndDeliveredAgainAfterARestart) {
  Shop shop;
  shop.throwOnPurchase = true;
  auto store = Started(shop);
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone3"));
  // The shop stores the product before it throws, so this wait ends although the delivery failed.
  StepUntil([&] { return !shop.purchases.empty(); });
  EXPECT_TRUE(engine::Debug::CapturedContains("dialog missing"));
  EXPECT_TRUE(engine::Debug::CapturedContains("delivered again at the next start"));
  // The grant saved inside the delivery was undone with it.
  EXPECT_EQ(Shop::SoulStones(), 0);
  // Only the grant was rolled back. The purchase itself stays in the ledger, which is what makes
  // the next delivery possible.
  EXPECT_EQ(store->ledger().Pending().size(), 1u);

  Restart();
  Shop again;
  auto restarted = Started(again);
  StepUntil([&] { return !again.purchases.empty(); });
  // 9000 and not 18000: the first grant left nothing behind, so only the second one counts.
  EXPECT_EQ(Shop::SoulStones(), 9000);
  EXPECT_TRUE(restarted->ledger().Pending().empty());
}

TEST_P(StoreTest, PurchaseCutOffBeforeItWasPaidGrantsNothing) {
  {
    Shop shop;
    auto store = Started(shop);
    // No Step follows in this block, so the purchase has been asked for but no frame has worked on
    // it.
    shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone4"));
  }
  Restart();  // the frame that would have paid and delivered it never came
  Shop again;
  auto restarted = Started(again);
  for (int i = 0; i < 30; ++i) eng().Step();
  EXPECT_EQ(again.events, (std::vector<std::string>{"initialized"}));
  // There is not even a pending receipt, so a later start has nothing to deliver either.
  EXPECT_TRUE(restarted->ledger().Receipts().empty());
}

TEST_P(StoreTest, UnknownProductsFailInALaterFrame) {
  Shop shop;
  StoreConfiguration config = SoulStonePacks();
  config.AddProduct("soulstone9", ProductType::Consumable);
  auto store = MakeStore();
  store->Initialize(&shop, config);
  // Waits for the controller and not for just any event, because the next line uses it.
  StepUntil([&] { return shop.controller != nullptr; });
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone9"));
  // Made by hand and not taken from the controller's list, so its id is unknown to the
  // configuration as well as to the catalogue.
  Product stranger;
  stranger.definition.id = "gem_pack";
  shop.controller->StartPurchase(stranger);
  EXPECT_EQ(shop.events.size(), 1u);
  eng().Step();
  EXPECT_EQ(shop.events, (std::vector<std::string>{"initialized", "failed soulstone9 ProductUnavailable",
                                                   "failed gem_pack ProductUnavailable"}));
}

TEST_P(StoreTest, ListenerDestroyedBeforeTheAnswerHearsNothing) {
  class ShopComponent : public engine::Behaviour, public Shop {
   public:
    // The counter lives in the test body, so it can be read after the component has been
    // destroyed.
    int* heard = nullptr;
    void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<StoreExtensions> e) override {
      ++*heard;
      // Passes the call on so that the recording in Shop still happens; the override only adds the
      // count.
      Shop::OnInitialized(std::move(c), std::move(e));
    }
  };
  int destroyedHeard = 0, keptHeard = 0;
  auto* destroyed = engine::GameObject::Create("IAP")->AddComponent<ShopComponent>();
  auto* kept = engine::GameObject::Create("IAP 2")->AddComponent<ShopComponent>();
  destroyed->heard = &destroyedHeard;
  kept->heard = &keptHeard;
  auto first = MakeStore();
  auto second = MakeStore();
  first->Initialize(destroyed, SoulStonePacks());
  second->Initialize(kept, SoulStonePacks());
  // Runs after both Initialize calls but before any frame, so the first store's answer is still
  // due when its listener goes. The second store shows that an answer does come to a living one.
  engine::Destroy(destroyed->gameObject());
  for (int i = 0; i < 5; ++i) eng().Step();
  EXPECT_EQ(destroyedHeard, 0);
  EXPECT_EQ(keptHeard, 1);
}

// Uses the plain fixture because the script fields and the call log belong to FakeStore, and the
// parameterised tests see only LocalStore.
TEST_F(ServicesFixture, FakeStoreFollowsItsScriptAndLogsItsCalls) {
  auto store = std::make_shared<FakeStore>(Catalogue());
  // A quarter of a second is 16/64. The run of 8/64 below covers half of it, so no event may have
  // come yet.
  store->init.delaySeconds = 0.25;
  store->unavailable = {"soulstone2"};
  // Scripts a refusal with its reason and a half-second delay, so this purchase fails well after
  // the one for soulstone2.
  store->purchases["soulstone4"] = {false, PurchaseFailure::PaymentDeclined, 0.5};
  Shop shop;
  store->Initialize(&shop, SoulStonePacks());
  eng().RunFor(8.0 / 64);
  EXPECT_TRUE(shop.events.empty());
  StepUntil([&] { return shop.controller != nullptr; });
  EXPECT_FALSE(shop.controller->products().WithId("soulstone2")->availableToPurchase);

  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone2"));
  shop.controller->StartPurchase(*shop.controller->products().WithId("soulstone4"));
  // One frame is enough for the unavailable product, while the declined one is still waiting for
  // its delay.
  eng().Step();
  EXPECT_EQ(shop.events.back(), "failed soulstone2 ProductUnavailable");
  eng().RunFor(0.5);
  EXPECT_EQ(shop.events.back(), "failed soulstone4 PaymentDeclined");
  // Neither failure went through ProcessPurchase, so nothing was granted.
  EXPECT_TRUE(shop.purchases.empty());
  // Purchases that end in a failure are logged like others, since the log holds the calls and not
  // their outcomes.
  EXPECT_EQ(store->log.calls(), (std::vector<std::string>{"Initialize soulstone1,soulstone2,soulstone3,soulstone4",
                                                          "StartPurchase soulstone2", "StartPurchase soulstone4"}));

  // The same store object is started again with a new script and another listener, and the failure
  // goes to that listener without delay.
  store->init = {false, StoreInitFailure::Unavailable, 0};
  Shop other;
  store->Initialize(&other, SoulStonePacks());
  eng().Step();
  EXPECT_EQ(other.events, (std::vector<std::string>{"init failed Unavailable"}));
}
