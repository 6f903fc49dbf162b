#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void StaticReset::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticReset::RunAll() {
  // Resets are kept: the statics they clear may be used again by the next engine.
  const auto copy = Resets();
  for (const auto& r : copy) r();
}

}  // namespace engine
