#pragma once
#include <array>
#include <cstddef>

#include "data/tables/TableEnums.h"

// A modifier per attribute (percentage points). Starts without keys, like a fresh dictionary;
// PlayerStat::Init puts all four in. Reading a key that is not there logs an error and gives 0
// instead of inserting it.
class AttrMap {
 public:
  static constexpr size_t kAttrCount = 4;

  size_t size() const;
  bool Contains(Attr attr) const;
  float Get(Attr attr) const;
  void Set(Attr attr, float value);
  // Adds to the entry; a missing entry is logged and starts from 0.
  void Add(Attr attr, float amount);
  void Clear();

 private:
  static bool Valid(Attr attr);
  std::array<float, kAttrCount> values_{};
  std::array<bool, kAttrCount> present_{};
};
