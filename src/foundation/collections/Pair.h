#pragma once
#include <string>

#include "foundation/text/TextForm.h"

// An immutable pair of two values.
template <typename T1, typename T2>
class Pair {
 public:
  Pair(T1 item1, T2 item2) : key_(std::move(item1)), val_(std::move(item2)) {}

  const T1& Key() const { return key_; }
  const T2& Val() const { return val_; }

  // "Pair(key, val)"; an absent item shows as empty text.
  std::string ToString() const { return CompositeFormat("Pair({0}, {1})", {ToText(key_), ToText(val_)}); }

  bool operator==(const Pair& o) const { return key_ == o.key_ && val_ == o.val_; }

 private:
  T1 key_;
  T2 val_;
};

// A mutable key-value pair; a new one holds the types' defaults.
template <typename K, typename T>
struct FancyKeyValuePair {
  K Key{};
  T Value{};
  bool operator==(const FancyKeyValuePair& o) const { return Key == o.Key && Value == o.Value; }
};
