#pragma once
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/singleton/ResourceSingleton.h"

// The physics layer masks that battlefield touches use, read from "GameSystem/LayerManager".
class LayerManager : public ResourceSingleton<LayerManager> {
 public:
  static constexpr const char* ResourcePath = "GameSystem/LayerManager";

  int32_t Hero = 0;
  int32_t Enemy = 0;
  int32_t Minion = 0;
  int32_t FieldAndSupplies = 0;
  int32_t Tutorial = 0;

  static std::shared_ptr<LayerManager> FromJson(const nlohmann::json& j);
};

struct LayerManagerExtension {
  // The layer index of a one-bit mask: log2 rounded to the nearest integer. A mask with no
  // positive value has no layer and gives INT32_MIN, as the original integer conversion did.
  static int32_t ToLayer(int32_t mask);
};
