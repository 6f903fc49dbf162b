#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The calls a fake service received, one line each ("Load quest-placement"), in order.
class CallLog {
 public:
  void Add(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& calls() const { return calls_; }
  // Calls whose line starts with prefix.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const auto& c : calls_)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  void Clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

}  // namespace services
