#pragma once
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace services {

// A store's receipts, kept in the current save store under one key, so they outlive a crash
// and a restart. Each call reads and writes the stored value, which is the only copy; a write
// made inside an engine::SaveTransaction becomes durable with that group.
class PurchaseLedger {
 public:
  struct Receipt {
    std::string transactionId;
    std::string productId;
    bool complete = false;
    engine::DateTime purchasedAt;  // UTC
  };

  // idPrefix starts every transaction id ("local" -> "local-1", "local-2", ...).
  PurchaseLedger(std::string key, std::string idPrefix);

  // Records a paid purchase as pending; durable when it returns. Its transaction id, or empty
  // when it could not be stored (logged).
  std::string Record(const std::string& productId);
  // Marks a pending purchase complete; false (with a warning) when no such purchase is pending.
  bool Complete(const std::string& transactionId);

  std::vector<Receipt> Receipts() const;
  std::vector<Receipt> Pending() const;
  bool IsPending(const std::string& transactionId) const;
  bool HasPending(const std::string& productId) const;

 private:
  std::string key_;
  std::string idPrefix_;
};

}  // namespace services
