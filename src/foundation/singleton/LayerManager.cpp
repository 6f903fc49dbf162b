/*
 * Reads layer masks from JSON and converts a mask to a layer index; a missing or non-integer key
 * leaves its field at 0 and does not fail the load.
 */
#include "foundation/singleton/LayerManager.h"

#include <climits>
#include <cmath>

#include "engine/log/Debug.h"

std::shared_ptr<LayerManager> LayerManager::FromJson(const nlohmann::json& j) {
  auto m = std::make_shared<LayerManager>();
  auto read = [&](const char* key, int32_t& field) {
    if (j.contains(key) && j[key].is_number_integer())
      field = j[key].get<int32_t>();
    else
      engine::Debug::LogWarning(std::string("LayerManager: missing or non-integer mask '") + key + "'");
  };
  read("Hero", m->Hero);
  read("Enemy", m->Enemy);
  read("Minion", m->Minion);
  read("FieldAndSupplies", m->FieldAndSupplies);
  read("Tutorial", m->Tutorial);
  return m;
}

int32_t LayerManagerExtension::ToLayer(int32_t mask) {
  if (mask <= 0) return INT32_MIN;
  // Mask 256 gives layer 8. The mask must have one bit: 12 gives 3.58, rounded to 4.
  return static_cast<int32_t>(std::nearbyint(std::log2(static_cast<double>(mask))));
}
