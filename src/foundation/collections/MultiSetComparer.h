#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/collections/EqualityComparer.h"
#include "foundation/collections/Error.h"
#include "foundation/text/TextForm.h"

// Equality of sequences as multisets: the same elements the same number of times, in any
// order. Absent elements (null pointers) are counted apart.
template <typename T>
class MultiSetComparer : public IEqualityComparer<std::vector<T>> {
 public:
  // A null element comparer means the element type's default equality.
  explicit MultiSetComparer(std::shared_ptr<const IEqualityComparer<T>> comparer = nullptr)
      : m_comparer(comparer ? std::move(comparer) : EqualityComparer<T>::Default()) {}

  bool Equals(const std::vector<T>& first, const std::vector<T>& second) const override {
    return Equals(&first, &second);
  }
  bool Equals(const std::vector<T>* first, const std::vector<T>* second) const {
    if (!first) return !second;
    if (!second) return false;
    if (first == second) return true;
    if (first->size() != second->size()) return false;
    if (first->empty()) return true;
    int nullsA = 0, nullsB = 0;
    const Counts a = Count(*first, nullsA);
    const Counts b = Count(*second, nullsB);
    if (nullsA != nullsB || a.size() != b.size()) return false;
    for (const auto& [elem, n] : a) {
      auto it = b.find(elem);
      if ((it == b.end() ? 0 : it->second) != n) return false;
    }
    return true;
  }

  // 17 XOR each element's hash (42 for an absent one): independent of the order.
  int32_t GetHashCode(const std::vector<T>& enumerable) const override { return GetHashCode(&enumerable); }
  int32_t GetHashCode(const std::vector<T>* enumerable) const {
    if (!enumerable) throw ArgumentNullException("enumerable");
    int32_t h = 17;
    for (const auto& e : *enumerable) h ^= IsAbsent(e) ? 42 : m_comparer->GetHashCode(e);
    return h;
  }

 private:
  using Counts = std::unordered_map<T, int, ComparerHash<T>, ComparerEqual<T>>;

  Counts Count(const std::vector<T>& seq, int& nulls) const {
    Counts counts(seq.size(), ComparerHash<T>{m_comparer}, ComparerEqual<T>{m_comparer});
    for (const auto& e : seq) {
      if (IsAbsent(e))
        ++nulls;
      else
        ++counts[e];
    }
    return counts;
  }

  std::shared_ptr<const IEqualityComparer<T>> m_comparer;
};
