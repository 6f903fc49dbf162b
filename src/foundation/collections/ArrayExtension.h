/*
 * Gives vectors a set of stateless array queries: search, folds, sums, projection, filtering and
 * random choice. Where a query takes both a pointer and a reference, one form forwards to the
 * other, except for the one-dimensional GetArraySize, so null rules sit in one place. Callables
 * are tested before the loop, which makes an absent one throw even on an empty array. They are
 * called as const objects, so a mutable lambda does not fit. Sizes and indices are int32_t, with
 * -1 for not found.
 */
#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/collections/ArgumentChecks.h"
#include "foundation/collections/EqualityComparer.h"
#include "foundation/vectors/IVector2.h"

// Queries over arrays (std::vector used as a fixed-length array). Members that have a null
// behaviour of their own also take the array as a pointer; the others take a reference.
struct ArrayExtension {
  // Null counts as length 0. A vector of vectors selects the more specialised overload below and
  // yields an IVector2 instead.
  template <typename T>
  static int32_t GetArraySize(const std::vector<T>* source) {
    return source ? Length(*source) : 0;
  }
  template <typename T>
  static int32_t GetArraySize(const std::vector<T>& source) {
    return Length(source);
  }
  // Rows, and the length of row 0; an array without rows throws IndexOutOfRangeException.
  template <typename T>
  static IVector2 GetArraySize(const std::vector<std::vector<T>>* source) {
    // Null gives zero, unlike an array without rows. Only row 0 is measured, so rows of other
    // lengths go unnoticed: 3 rows starting with one of 5 give (3, 5).
    if (!source) return IVector2::zero;
    if (source->empty()) throw IndexOutOfRangeException();
    return {Length(*source), Length((*source)[0])};
  }
  template <typename T>
  static IVector2 GetArraySize(const std::vector<std::vector<T>>& source) {
    return GetArraySize(&source);
  }

  template <typename T>
  static std::vector<std::vector<T>> Create2d(int32_t w, int32_t h) {
    // Tested before the casts, which would turn a negative size into a huge one. When both are
    // negative the error names w.
    if (w < 0) throw ArgumentOutOfRangeException("w");
    if (h < 0) throw ArgumentOutOfRangeException("h");
    // Makes w rows of h value-initialised elements, indexed [x][y]. With w 0 there are no rows,
    // and GetArraySize throws for the result.
    return std::vector<std::vector<T>>(static_cast<size_t>(w), std::vector<T>(static_cast<size_t>(h)));
  }

  template <typename T>
  static int32_t LastIndex(const std::vector<T>& target) {
    // An empty array gives -1.
    return Length(target) - 1;
  }

  // True when the index lies OUTSIDE the array (false for a null or empty array).
  template <typename T>
  static bool VerifyIndex(const std::vector<T>* target, int32_t index) {
    if (!target || target->empty()) return false;
    // For length 3, the indices -1 and 3 give true, 0 to 2 false. Since null and empty arrays also
    // give false, that answer alone does not prove the index usable.
    return index < 0 || index > Length(*target) - 1;
  }
  template <typename T>
  static bool VerifyIndex(const std::vector<T>& target, int32_t index) {
    return VerifyIndex(&target, index);
  }

  // The first of several equal elements wins. type_identity_t leaves T to be deduced from the
  // array alone, so a plain 5 can be sought in an int64_t array.
  template <typename T>
  static int32_t IndexOf(const std::vector<T>& source, const std::type_identity_t<T>& value) {
    for (size_t i = 0; i < source.size(); ++i)
      if (DefaultEquals<T>(source[i], value)) return static_cast<int32_t>(i);
    return -1;
  }
  // The constraint keeps ordinary values out of this overload, so they go to the equality search.
  template <typename T, typename P>
    requires std::predicate<const P&, const T&>
  static int32_t IndexOf(const std::vector<T>& source, const P& predicate) {
    kit_detail::RequireCallable(predicate, "predicate");
    for (size_t i = 0; i < source.size(); ++i)
      if (predicate(source[i])) return static_cast<int32_t>(i);
    return -1;
  }

  template <typename T>
  static bool Contains(const std::vector<T>& source, const std::type_identity_t<T>& value) {
    return IndexOf(source, value) != -1;
  }
  template <typename T>
  static bool Contains(const std::vector<T>* source, const std::type_identity_t<T>& value) {
    // The error names the parameter "array" here, where the other pointer forms say "source".
    return Contains(kit_detail::RequireSource(source, "array"), value);
  }

  template <typename T>
  static T FirstOrDefault(const std::vector<T>* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    // An empty array and a first element equal to the default look the same to the caller.
    return s.empty() ? T{} : s.front();
  }
  template <typename T>
  static T FirstOrDefault(const std::vector<T>& source) {
    return FirstOrDefault(&source);
  }
  template <typename T, typename P>
  static T FirstOrDefault(const std::vector<T>* source, const P& predicate) {
    // The source is tested before the predicate, so with both absent the error names the source.
    const auto& s = kit_detail::RequireSource(source, "source");
    kit_detail::RequireCallable(predicate, "predicate");
    for (const auto& e : s)
      if (predicate(e)) return e;
    return T{};
  }
  template <typename T, typename P>
  static T FirstOrDefault(const std::vector<T>& source, const P& predicate) {
    return FirstOrDefault(&source, predicate);
  }

  template <typename T>
  static T LastOrDefault(const std::vector<T>* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    return s.empty() ? T{} : s.back();
  }
  template <typename T>
  static T LastOrDefault(const std::vector<T>& source) {
    return LastOrDefault(&source);
  }
  // The last match in array order (walks from the end).
  template <typename T, typename P>
  static T LastOrDefault(const std::vector<T>* source, const P& predicate) {
    const auto& s = kit_detail::RequireSource(source, "source");
    kit_detail::RequireCallable(predicate, "predicate");
    // Stops at the first hit from the back: for even numbers in {1, 4, 6, 3} it tests 3, then
    // returns 6.
    for (auto it = s.rbegin(); it != s.rend(); ++it)
      if (predicate(*it)) return *it;
    return T{};
  }
  template <typename T, typename P>
  static T LastOrDefault(const std::vector<T>& source, const P& predicate) {
    return LastOrDefault(&source, predicate);
  }

  template <typename T>
  static bool Any(const std::vector<T>& source) {
    return !source.empty();
  }
  template <typename T, typename P>
  static bool Any(const std::vector<T>& source, const P& predicate) {
    // False for an empty array, while All is true for one.
    return IndexOf(source, predicate) != -1;
  }
  template <typename T, typename P>
  static bool All(const std::vector<T>& source, const P& predicate) {
    kit_detail::RequireCallable(predicate, "predicate");
    for (const auto& e : source)
      if (!predicate(e)) return false;
    return true;
  }
  template <typename T, typename P>
  static int32_t Count(const std::vector<T>& source, const P& predicate) {
    kit_detail::RequireCallable(predicate, "predicate");
    int32_t n = 0;
    for (const auto& e : source)
      if (predicate(e)) ++n;
    return n;
  }

  // Left fold from element 0; an empty array throws "NoElements".
  template <typename T, typename F>
  static T Aggregate(const std::vector<T>& source, const F& func) {
    kit_detail::RequireCallable(func, "func");
    if (source.empty()) throw Error::NoElements();
    // With {10, 2, 3} and subtraction this gives (10 - 2) - 3 = 5. A single element is returned
    // without calling func.
    T acc = source[0];
    for (size_t i = 1; i < source.size(); ++i) acc = func(acc, source[i]);
    return acc;
  }
  template <typename TS, typename TR, typename F>
  static TR Aggregate(const std::vector<TS>& source, TR seed, const F& func) {
    kit_detail::RequireCallable(func, "func");
    // Each step is converted to the seed's type. An int seed 0 adding {1.5, 1.5} goes 0, 1, 2, so
    // pass 0.0 to get 3. An empty array returns the seed.
    for (const auto& e : source) seed = func(seed, e);
    return seed;
  }

  // Integer sums wrap around on overflow.
  template <typename T>
    requires std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_floating_point_v<T>
  static T Sum(const std::vector<T>& source) {
    T sum = 0;
    for (const auto& e : source) sum = Add(sum, e);
    return sum;
  }
  template <typename T, typename F, typename R = std::invoke_result_t<const F&, const T&>>
    requires std::is_same_v<R, int32_t> || std::is_same_v<R, int64_t> || std::is_floating_point_v<R>
  static R Sum(const std::vector<T>& source, const F& selector) {
    kit_detail::RequireCallable(selector, "selector");
    // The total has the selector's return type, so an int32_t selector wraps at 32 bits; return
    // int64_t for larger totals.
    R sum = 0;
    for (const auto& e : source) sum = Add(sum, static_cast<R>(selector(e)));
    return sum;
  }

  template <typename T, typename F>
  static void ForEach(const std::vector<T>& source, const F& action) {
    kit_detail::RequireCallable(action, "action");
    // Elements are passed as const, so the action cannot change them in place.
    for (const auto& e : source) action(e);
  }

  // The element at index, or the default for any index outside the array.
  template <typename T>
  static T Get(const std::vector<T>& source, int32_t index) {
    return Get(source, index, T{});
  }
  template <typename T>
  static T Get(const std::vector<T>& source, int32_t index, const std::type_identity_t<T>& defaultValue) {
    // The negative test comes first because the cast below would turn -1 into a huge index.
    if (index < 0 || index >= Length(source)) return defaultValue;
    return source[static_cast<size_t>(index)];
  }

  template <typename T>
  static void SetAll(std::vector<T>& source, const std::type_identity_t<T>& value) {
    // Overwrites the existing elements; the length stays the same.
    std::fill(source.begin(), source.end(), value);
  }

  // The selector must return by value, as a reference type cannot be a vector's element.
  template <typename TSource, typename F, typename TResult = std::invoke_result_t<const F&, const TSource&>>
  static std::vector<TResult> Selectf(const std::vector<TSource>* source, const F& selector) {
    const auto& s = kit_detail::RequireSource(source, "source");
    kit_detail::RequireCallable(selector, "selector");
    std::vector<TResult> out;
    out.reserve(s.size());
    for (const auto& e : s) out.push_back(selector(e));
    return out;
  }
  template <typename TSource, typename F>
  static auto Selectf(const std::vector<TSource>& source, const F& selector) {
    return Selectf(&source, selector);
  }

  // The matches in order, in an array of exactly their count.
  template <typename T, typename P>
  static std::vector<T> Wheref(const std::vector<T>* source, const P& predicate) {
    if (!source) throw ArgumentNullException("source");
    if (kit_detail::IsNullCallable(predicate)) throw ArgumentNullException("predicate");
    std::vector<T> out;
    // Room for every element avoids regrowth while filtering; the spare capacity is given up
    // afterwards.
    out.reserve(source->size());
    for (const auto& e : *source)
      if (predicate(e)) out.push_back(e);
    out.shrink_to_fit();
    return out;
  }
  template <typename T, typename P>
  static std::vector<T> Wheref(const std::vector<T>& source, const P& predicate) {
    return Wheref(&source, predicate);
  }

  template <typename T>
  static std::vector<T> ToList(const std::vector<T>& src) {
    // Returns a copy, so later changes to the list leave the source array alone.
    return src;
  }

  // An element drawn with the engine's random source; the default for a null or empty array.
  template <typename T>
  static T Random(const std::vector<T>* source) {
    if (!source || source->empty()) return T{};
    // Relies on Range excluding its upper bound, since Length itself is not a valid index.
    return (*source)[static_cast<size_t>(engine::Random::Range(0, Length(*source)))];
  }
  template <typename T>
  static T Random(const std::vector<T>& source) {
    return Random(&source);
  }

 private:
  template <typename T>
  static int32_t Length(const std::vector<T>& v) {
    // A signed length makes the comparisons with int32_t indices behave for negatives; against an
    // unsigned size, -1 would count as very large.
    return static_cast<int32_t>(v.size());
  }
  template <typename T>
  static T Add(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
      using U = std::make_unsigned_t<T>;
      // Signed overflow is undefined in C++, so the sum is taken unsigned and cast back: for
      // int32_t, 2147483647 + 1 gives -2147483648.
      return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
    } else {
      return a + b;
    }
  }
};
