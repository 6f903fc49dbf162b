/*
 * Feeds scripted answers into LocalStore and logs what reaches it. Initialize writes its line
 * before the base runs, while purchases are logged from the start and confirm hooks. Outcomes and
 * delays are looked up each time they are asked for, so scripts can change between purchases.
 */
#include "services/fake/FakeStore.h"

namespace services {

FakeStore::FakeStore() : FakeStore(engine::Settings::Current().storeCatalogue) {}

FakeStore::FakeStore(std::vector<engine::StoreCatalogueEntry> catalogue) : LocalStore(std::move(catalogue), kReceiptsKey) {}

void FakeStore::Initialize(StoreListener* listener, const StoreConfiguration& configuration) {
  std::string ids;
  // The comma is added only once ids has text: "a" and "b" give "a,b", and no products leave it
  // empty.
  for (const auto& p : configuration.products()) ids += (ids.empty() ? "" : ",") + p.id;
  log.Add("Initialize " + ids);
  LocalStore::Initialize(listener, configuration);
}

// Scripts are found by product id, so repeated purchases of one product share an entry until the
// test changes it.
const FakeStore::PurchaseScript& FakeStore::ScriptFor(const Product& product) const {
  const auto it = purchases.find(product.definition.id);
  return it == purchases.end() ? defaultPurchase : it->second;
}

std::optional<StoreInitFailure> FakeStore::InitOutcome() {
  if (init.succeeds) return std::nullopt;
  return init.failure;
}

double FakeStore::InitDelaySeconds() { return init.delaySeconds; }

bool FakeStore::IsAvailable(const std::string& productId) { return !unavailable.count(productId); }

std::optional<PurchaseFailure> FakeStore::PurchaseOutcome(const Product& product) {
  const auto& s = ScriptFor(product);
  if (s.succeeds) return std::nullopt;
  return s.failure;
}

double FakeStore::PurchaseDelaySeconds(const Product& product) { return ScriptFor(product).delaySeconds; }

void FakeStore::OnStartPurchase(const Product& product) { log.Add("StartPurchase " + product.definition.id); }

// Logs the transaction id, where OnStartPurchase logs the product id.
void FakeStore::OnConfirmPurchase(const Product& product) { log.Add("ConfirmPurchase " + product.transactionId); }

}  // namespace services
