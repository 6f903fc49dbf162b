/*
 * Leads a purchase from its start to the grant. InitIAP registers the listed packs with this
 * object as the listener, and OnInitialized keeps the two handles that make IsInit true and so
 * open Purchase and GetProduct. A paid product arrives in ProcessPurchase, which either grants it
 * and answers Complete, or queues it in waiting_ and answers Pending. GrantWhenLoaded later
 * empties that queue, confirming each product to the store after its grant.
 */
#include "shell/store/IAPManager.h"

#include "data/records/PlayerData.h"
#include "data/records/StageHub.h"
#include "engine/core/GameObject.h"
#include "engine/device/Settings.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveStore.h"
#include "services/Services.h"
#include "shell/lifecycle/GameManager.h"
#include "shell/lifecycle/KeptManager.h"
#include "shell/ports/ShellDialogs.h"

using services::PurchaseResult;

// A short catalogue leaves the last packs without an id: with two entries, indices 2 and 3 give
// empty strings.
std::string IAPManager::PackId(int index) {
  const auto& catalogue = engine::Settings::Current().storeCatalogue;
  return index >= 0 && index < static_cast<int>(catalogue.size()) ? catalogue[static_cast<size_t>(index)].productId
                                                                    : std::string();
}

double IAPManager::SoulStonesOf(const std::string& productId) {
  // A pack missing from the catalogue has an empty id too, so without this test an empty product
  // id would match it and be worth soul stones.
  if (productId.empty()) return 0;
  if (productId == SoulStone1Id()) return 1500;
  if (productId == SoulStone2Id()) return 4200;
  if (productId == SoulStone3Id()) return 9000;
  if (productId == SoulStone4Id()) return 22000;
  return 0;
}

void IAPManager::Awake() {
  SceneSingleton::Awake();
  duplicate_ = DiscardIfDuplicate(this, Ins());
}

void IAPManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  if (!GameManager::OfflineRewardOpened()) InitIAP();
}

void IAPManager::InitIAP() {
  if (IsInit()) return;
  services::StoreConfiguration builder;
  const size_t listed = engine::Settings::Current().storeCatalogue.size();
  if (listed < static_cast<size_t>(kPackCount))
    engine::Debug::LogError("IAPManager: the store catalogue of the settings lists " + std::to_string(listed) +
                            " products; the packs without one cannot be sold");
  for (const std::string& id : {SoulStone1Id(), SoulStone2Id(), SoulStone3Id(), SoulStone4Id()})
    if (!id.empty()) builder.AddProduct(id, services::ProductType::Consumable, id);
  services::Services::Store().Initialize(this, builder);
}

void IAPManager::OnInitialized(std::shared_ptr<services::StoreController> controller,
                               std::shared_ptr<services::StoreExtensions> extensions) {
  engine::Debug::Log("IAPManager: the store is ready");
  Controller = std::move(controller);
  Extension = std::move(extensions);
}

void IAPManager::OnInitializeFailed(services::StoreInitFailure reason) {
  engine::Debug::LogError(std::string("IAPManager: the store failed to start: ") + services::ToString(reason));
}

void IAPManager::Purchase(const std::string& productId) {
  if (!IsInit()) return;
  const services::Product* product = Controller->products().WithId(productId);
  if (!product || !product->availableToPurchase) {
    engine::Debug::Log("구매 시도 불가 - " + productId);
    return;
  }
  engine::Debug::Log("구매 시도 - " + product->definition.id);
  Controller->StartPurchase(*product);
}

const services::Product* IAPManager::GetProduct(const std::string& productId) const {
  if (!IsInit()) return nullptr;
  return Controller->products().WithId(productId);
}

void IAPManager::OnPurchaseFailed(const services::Product& product, services::PurchaseFailure reason) {
  engine::Debug::Log("구매 실패 - " + product.definition.id + ", " + services::ToString(reason));
}

PurchaseResult IAPManager::ProcessPurchase(const services::PurchaseEvent& purchase) {
  const std::string& id = purchase.purchasedProduct.definition.id;
  engine::Debug::Log("구매 성공 - ID: " + id);
  const double amount = SoulStonesOf(id);
  // An id that is no pack has nothing to grant, so it is closed here instead of waiting for a
  // player record.
  if (amount <= 0) return PurchaseResult::Complete;
  if (!CanGrant()) {
    waiting_.push_back(purchase.purchasedProduct);
    // One routine serves the whole queue: a second pack paid during the wait is picked up by the
    // loop of the one already running.
    if (!cGrantWait.IsRunning()) cGrantWait = StartCoroutine(GrantWhenLoaded());
    return PurchaseResult::Pending;
  }
  Grant(amount);
  return PurchaseResult::Complete;
}

// Grant uses StageHub::Current() without a null test, so this must have held just before it is
// called.
bool IAPManager::CanGrant() {
  if (engine::SceneManager::GetActiveScene().name != "Main") return false;
  StageHub* hub = StageHub::Current();
  const PlayerData* record = hub ? hub->LivePlayerData() : nullptr;
  return record && record->IsLoaded();
}

void IAPManager::Grant(double amount) {
  // The soul stones do not depend on the pop-up, which is left out when no dialogs are installed.
  StageHub::Current()->ChangeSoulStone(amount);
  if (ShellDialogs* dialogs = ShellDialogs::Current()) dialogs->OpenReceiveReward(RewardType::SoulStone, amount);
}

// Each waiting pack is granted and confirmed to the store in one group of saves, so the soul
// stones and the receipt become durable together.
engine::Routine IAPManager::GrantWhenLoaded() {
  co_await engine::WaitUntil([] { return CanGrant(); });
  // The loop has no co_await, so the whole queue is emptied in the same step in which CanGrant
  // held.
  while (!waiting_.empty()) {
    // A copy, because the erase below would leave a reference to the front element pointing at
    // another product or at none.
    const services::Product product = waiting_.front();
    waiting_.erase(waiting_.begin());
    engine::SaveTransaction group;
    Grant(SoulStonesOf(product.definition.id));
    if (Controller) Controller->ConfirmPurchase(product);
    group.Commit();
  }
}
