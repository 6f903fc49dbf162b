#pragma once
#include <utility>
#include <vector>

#include "foundation/collections/OrderedMap.h"
#include "foundation/reuse/Reusable.h"

// The walk of a subject's subscribers (keyed by the owner's instance id): it walks a snapshot,
// so handlers may subscribe or unsubscribe while it runs; an owner that is gone or inactive
// when the walk reaches it is not called and is removed after the walk. The scratch lists come
// from the reusable pools and go back also when a handler throws (the exception propagates).
template <typename Entry, typename IsLive, typename Call>
void NotificationSweep(OrderedMap<int, Entry>& subscribers, const IsLive& isLive, const Call& call) {
  auto snapshot = ReusableList<std::pair<int, Entry>>::Pop();
  // The pooled copy must not keep handlers (and what they capture) alive after the walk.
  struct ClearOnExit {
    std::vector<std::pair<int, Entry>>& list;
    ~ClearOnExit() { list.clear(); }
  } clearSnapshot{*snapshot};
  snapshot->assign(subscribers.begin(), subscribers.end());
  auto gone = ReusableList<int>::Pop();
  for (auto& [id, entry] : *snapshot) {
    if (!isLive(entry)) {
      gone->push_back(id);
      continue;
    }
    call(entry);
  }
  for (int id : *gone) subscribers.erase(id);
}
