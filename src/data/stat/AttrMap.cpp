/*
 * Holds one float per attribute in a fixed array, with a parallel array of flags telling a stored
 * 0 from a missing entry.
 */
#include "data/stat/AttrMap.h"

#include <string>

#include "engine/log/Debug.h"

namespace {
void LogMissing(Attr attr) { engine::Debug::LogError("PlayerStat에 속성 " + EnumToString(attr) + " 키가 없습니다."); }
}  // namespace

// Guards the array indexing, since an enum can carry a number outside its named values.
bool AttrMap::Valid(Attr attr) {
  const auto i = static_cast<int>(attr);
  return i >= 0 && i < static_cast<int>(kAttrCount);
}

size_t AttrMap::size() const {
  size_t n = 0;
  for (bool p : present_) n += p ? 1 : 0;
  return n;
}

bool AttrMap::Contains(Attr attr) const { return Valid(attr) && present_[static_cast<size_t>(attr)]; }

float AttrMap::Get(Attr attr) const {
  if (!Contains(attr)) {
    LogMissing(attr);
    return 0;
  }
  return values_[static_cast<size_t>(attr)];
}

void AttrMap::Set(Attr attr, float value) {
  if (!Valid(attr)) {
    LogMissing(attr);
    return;
  }
  values_[static_cast<size_t>(attr)] = value;
  present_[static_cast<size_t>(attr)] = true;
}

// For a missing entry Get logs and gives 0, then Set creates it holding just the amount.
void AttrMap::Add(Attr attr, float amount) { Set(attr, Get(attr) + amount); }

void AttrMap::Clear() {
  values_ = {};
  present_ = {};
}
