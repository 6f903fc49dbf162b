#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "foundation/collections/EqualityComparer.h"
#include "foundation/text/TextForm.h"

// Combination of element hash codes on 32-bit integers that wrap around. An absent element
// (null pointer or handle) throws NullReferenceError.
struct HashHelper {
  template <typename T>
  static int32_t CombineHashCode(int32_t hashCode, const T& a) {
    return Add(Mul(hashCode, 31), H(a));
  }
  template <typename T1, typename T2>
  static int32_t GetHashCode(const T1& a, const T2& b) {
    return Add(Mul(H(a), 31), H(b));
  }
  template <typename T1, typename T2, typename T3>
  static int32_t GetHashCode(const T1& a, const T2& b, const T3& c) {
    return Add(Add(Mul(H(a), 961), Mul(H(b), 31)), H(c));
  }
  template <typename T1, typename T2, typename T3, typename T4>
  static int32_t GetHashCode(const T1& a, const T2& b, const T3& c, const T4& d) {
    return Add(Add(Add(Mul(H(a), 29791), Mul(H(b), 961)), Mul(H(c), 31)), H(d));
  }
  // In order: hash x 31 + h(element), from 0.
  template <typename Seq>
  static int32_t GetHashCode(const Seq& list) {
    int32_t hash = 0;
    for (const auto& e : list) hash = Add(Mul(hash, 31), H(e));
    return hash;
  }
  // (sum of h(element)) x 31 + count: the same for any order.
  template <typename Seq>
  static int32_t GetHashCodeForOrderNoMatterCollection(const Seq& list) {
    int32_t sum = 0, count = 0;
    for (const auto& e : list) {
      sum = Add(sum, H(e));
      count = Add(count, 1);
    }
    return Add(Mul(sum, 31), count);
  }

 private:
  template <typename T>
  static int32_t H(const T& v) {
    if (IsAbsent(v)) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
    return HashCode::Of(v);
  }
  static int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
  static int32_t Mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
};
