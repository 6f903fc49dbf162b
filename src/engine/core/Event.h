#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

using ListenerId = int;

// A list of listeners. Invoking walks a copy, so a listener may add or remove listeners (itself
// included) while it runs; a listener removed during an invocation is still called in that one,
// like a multicast delegate. Each listener is guarded: one that throws does not stop the others.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  ListenerId Add(Handler h) { return Add(nullptr, std::move(h)); }
  // A listener tagged with an owner can be removed with RemoveOwner(owner).
  ListenerId Add(const void* owner, Handler h) {
    const ListenerId id = nextId_++;
    entries_.push_back({id, owner, std::move(h)});
    return id;
  }
  void Remove(ListenerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveOwner(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  }
  void RemoveAll() { entries_.clear(); }
  bool HasOwner(const void* owner) const {
    for (const auto& e : entries_)
      if (e.owner == owner) return true;
    return false;
  }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    const auto copy = entries_;
    for (const auto& e : copy) Guarded("event listener", [&] { e.handler(args...); });
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    ListenerId id;
    const void* owner;
    Handler handler;
  };
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
