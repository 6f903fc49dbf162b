/*
 * Keeps the layer names in one function-local static and turns a name into its position in that
 * list. The first use also registers a StaticReset callback that restores the initial list.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
struct Layers {
  std::vector<std::string> names{"Default"};
  std::set<std::string> warned;
};
Layers& L() {
  static Layers l;
  static const bool registered = [] {
    StaticReset::Add([] { SortingLayer::Reset(); });
    return true;
  }();
  (void)registered;
  return l;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
  L().names = names;
  // A list without "Default" gets it at the front, so {"A", "B"} puts A at index 1.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) L().names.insert(L().names.begin(), "Default");
}

int SortingLayer::IndexOf(const std::string& name) {
  const auto& n = L().names;
  auto it = std::find(n.begin(), n.end(), name);
  if (it != n.end()) return static_cast<int>(it - n.begin());
  if (L().warned.insert(name).second) Debug::LogWarning("Unknown sorting layer '" + name + "', drawn as Default");
  // Recurses once at most, because the list holds "Default".
  return IndexOf("Default");
}

const std::vector<std::string>& SortingLayer::layers() { return L().names; }

void SortingLayer::Reset() { L() = Layers{}; }

}  // namespace engine
