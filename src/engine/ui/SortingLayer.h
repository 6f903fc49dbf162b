#pragma once
#include <string>
#include <vector>

namespace engine {

// Named draw layers, drawn in list order (first at the back). "Default" always exists; an
// unknown name draws as "Default" (warned once per name).
class SortingLayer {
 public:
  static void SetLayers(const std::vector<std::string>& namesBackToFront);
  static int IndexOf(const std::string& name);
  static const std::vector<std::string>& layers();
  static void Reset();
};

}  // namespace engine
