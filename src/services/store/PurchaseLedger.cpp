/*
 * Keeps purchase receipts and their running number as one JSON document in the save store. Nothing
 * is cached: each call reads the document again, and Record and Complete change their copy and
 * save it whole. A receipt begins as Pending, moves to Complete and is not removed. The queries
 * build on Receipts, so an entry it cannot read is absent from all of them.
 */
#include "services/store/PurchaseLedger.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/device/Device.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"

namespace services {
namespace {
using nlohmann::json;

// Stored shape: {"NextNumber": 3, "Receipts": [{"TransactionId", "ProductId", "State": "Pending"
// | "Complete", "PurchasedAt": <date>}]}.
// A whole number from 1 that can still be counted on from.
bool CountsFromOne(const json& n) {
  // Unsigned values are tested as such, since one above INT64_MAX would not survive conversion to
  // int64_t. INT64_MAX itself is excluded because Record adds 1.
  if (n.is_number_unsigned()) return n.get<uint64_t>() >= 1 && n.get<uint64_t>() < static_cast<uint64_t>(INT64_MAX);
  return n.is_number_integer() && n.get<int64_t>() >= 1 && n.get<int64_t>() < INT64_MAX;
}

// A stored ledger of another shape is kept aside (its receipts may still be wanted) and the
// ledger starts empty.
json Read(const std::string& key) {
  auto& store = engine::SaveStore::Current();
  auto stored = store.Load(key);
  const json fresh = {{"NextNumber", 1}, {"Receipts", json::array()}};
  if (!stored) return fresh;
  json value = *stored;
  std::string wrong;
  // A missing field is not an error; it gets its default below. Only a field of the wrong kind
  // rejects the ledger.
  if (const auto r = value.find("Receipts"); r != value.end() && !r->is_array())
    wrong = "Receipts is not a list";
  else if (const auto n = value.find("NextNumber"); n != value.end() && !CountsFromOne(*n))
    wrong = "NextNumber is not a whole number from 1";
  if (!wrong.empty()) {
    // Overwrites the stored ledger only once it has been set aside; otherwise it stays where it
    // is.
    if (store.SetAside(key, value, wrong)) store.Save(key, fresh);
    return fresh;
  }
  if (!value.contains("Receipts")) value["Receipts"] = json::array();
  if (!value.contains("NextNumber")) value["NextNumber"] = 1;
  return value;
}

// Gives nothing unless both ids and the state are text. A missing or unreadable date is tolerated
// and leaves the default.
std::optional<PurchaseLedger::Receipt> ToReceipt(const json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto id = j.find("TransactionId");
  const auto product = j.find("ProductId");
  const auto state = j.find("State");
  if (id == j.end() || !id->is_string() || product == j.end() || !product->is_string() || state == j.end() ||
      !state->is_string())
    return std::nullopt;
  PurchaseLedger::Receipt r{id->get<std::string>(), product->get<std::string>(), *state == "Complete", {}};
  if (const auto at = j.find("PurchasedAt"); at != j.end())
    if (auto d = engine::DateTime::FromJson(*at)) r.purchasedAt = *d;
  return r;
}

}  // namespace

PurchaseLedger::PurchaseLedger(std::string key, std::string idPrefix)
    : key_(std::move(key)), idPrefix_(std::move(idPrefix)) {}

// With prefix "local" and NextNumber 3, the receipt becomes "local-3" and 4 is stored. Number and
// receipt go into the same save, so a saved id is not handed out again.
std::string PurchaseLedger::Record(const std::string& productId) {
  json value = Read(key_);
  const int64_t number = value["NextNumber"].get<int64_t>();
  const std::string id = idPrefix_ + "-" + std::to_string(number);
  value["NextNumber"] = number + 1;
  value["Receipts"].push_back(
      {{"TransactionId", id}, {"ProductId", productId}, {"State", "Pending"}, {"PurchasedAt", engine::Device::UtcNow()}});
  // Only the copy was changed, so after a failed save the number remains unused. Callers must
  // check for the empty id.
  if (!engine::SaveStore::Current().Save(key_, value)) {
    engine::Debug::LogError("Store: the purchase of " + productId + " could not be recorded");
    return "";
  }
  return id;
}

// Edits the raw JSON rather than parsed receipts, so unreadable entries and unknown fields survive
// the save. False means either no pending receipt with this id, as on a second call, or a failed
// save.
bool PurchaseLedger::Complete(const std::string& transactionId) {
  json value = Read(key_);
  for (auto& r : value["Receipts"]) {
    if (!r.is_object() || !r.contains("TransactionId") || r["TransactionId"] != transactionId) continue;
    if (!r.contains("State") || r["State"] != "Pending") break;
    r["State"] = "Complete";
    return engine::SaveStore::Current().Save(key_, value);
  }
  engine::Debug::LogWarning("Store: no pending purchase '" + transactionId + "' to complete");
  return false;
}

std::vector<PurchaseLedger::Receipt> PurchaseLedger::Receipts() const {
  std::vector<Receipt> out;
  const json value = Read(key_);
  // Indexing a const value requires the key to exist; Read guarantees it.
  for (const auto& j : value["Receipts"]) {
    if (auto r = ToReceipt(j))
      out.push_back(*r);
    else
      engine::Debug::LogWarning("Store: skipped a receipt it cannot read: " + engine::json_bounds::Preview(j));
  }
  return out;
}

std::vector<PurchaseLedger::Receipt> PurchaseLedger::Pending() const {
  std::vector<Receipt> out;
  for (auto& r : Receipts())
    if (!r.complete) out.push_back(std::move(r));
  return out;
}

bool PurchaseLedger::IsPending(const std::string& transactionId) const {
  for (const auto& r : Pending())
    if (r.transactionId == transactionId) return true;
  return false;
}

// Asks by product, where IsPending asks by transaction; one product can have many receipts, and a
// single pending one is enough.
bool PurchaseLedger::HasPending(const std::string& productId) const {
  for (const auto& r : Pending())
    if (r.productId == productId) return true;
  return false;
}

}  // namespace services
