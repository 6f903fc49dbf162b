/*
 * Queries, copies and reorders growable lists, and picks the smallest element of a range by key.
 * Where a reference overload forwards, it passes the address to its pointer twin, so the argument
 * tests and the loop live in one place. Append, SetAll, Shuffle and Fill change the caller's list;
 * the other members return copies, text or numbers. ShuffleTake builds on Shuffle, and both
 * shuffling and Random draw through engine::Random. Sizes and indexes handed out are int32_t, so
 * they are right only for lists of up to 2147483647 items.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/collections/ArgumentChecks.h"
#include "foundation/collections/EqualityComparer.h"
#include "foundation/reuse/Reusable.h"
#include "foundation/text/TextForm.h"

// Queries over growable lists (std::vector). Members with a null test also take the list as a
// pointer; the rest take a reference.
struct ListExtension {
  // A null list counts as size 0 here, while other pointer overloads hand it to RequireSource.
  template <typename T>
  static int32_t GetSize(const std::vector<T>* source) {
    return source ? static_cast<int32_t>(source->size()) : 0;
  }
  template <typename T>
  static int32_t GetSize(const std::vector<T>& source) {
    return static_cast<int32_t>(source.size());
  }

  // value is the parameter's own copy, so an element of source can be passed even if push_back
  // reallocates. The list stores a further copy, and changing the returned one leaves the list as
  // it is.
  template <typename T>
  static T Append(std::vector<T>& source, T value) {
    source.push_back(value);
    return value;
  }

  // Ordinal comparison ignoring case.
  static int32_t IndexOfIgnoreCase(const std::vector<std::string>& source, const std::string& value);

  // Stops at the first item the predicate accepts, so later items are not tested; -1 means no
  // match, also for an empty list.
  template <typename T, typename P>
  static int32_t IndexOf(const std::vector<T>& source, const P& predicate) {
    kit_detail::RequireCallable(predicate, "predicate");
    for (size_t i = 0; i < source.size(); ++i)
      if (predicate(source[i])) return static_cast<int32_t>(i);
    return -1;
  }

  template <typename T>
  static T FirstOrDefault(const std::vector<T>* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    // T must be default constructible, and a stored item equal to T{} cannot be told from an empty
    // list; Last throws instead.
    return s.empty() ? T{} : s.front();
  }
  template <typename T>
  static T FirstOrDefault(const std::vector<T>& source) {
    return FirstOrDefault(&source);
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
  // An empty list throws "NoElements".
  template <typename T>
  static T Last(const std::vector<T>* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    // Tested before back(), which is undefined on an empty vector.
    if (s.empty()) throw Error::NoElements();
    return s.back();
  }
  template <typename T>
  static T Last(const std::vector<T>& source) {
    return Last(&source);
  }

  // type_identity_t keeps value out of deduction, so T comes from the list alone and value
  // converts to it: a list of double accepts the int 0.
  template <typename T>
  static void SetAll(std::vector<T>& source, const std::type_identity_t<T>& value) {
    for (size_t i = 0; i < source.size(); ++i) source[i] = value;
  }

  // A new list of selector(item) in order; the source is not changed.
  template <typename TSource, typename F, typename TResult = std::invoke_result_t<const F&, const TSource&>>
  static std::vector<TResult> Select(const std::vector<TSource>* source, const F& selector) {
    const auto& s = kit_detail::RequireSource(source, "source");
    kit_detail::RequireCallable(selector, "selector");
    std::vector<TResult> out;
    // The count is read once: items the selector appends are not visited, and a selector that
    // shrinks the list would make s[i] run past the end.
    const size_t count = s.size();
    for (size_t i = 0; i < count; ++i) out.push_back(selector(s[i]));
    return out;
  }
  template <typename TSource, typename F>
  static auto Select(const std::vector<TSource>& source, const F& selector) {
    return Select(&source, selector);
  }

  template <typename T, typename P>
  static std::vector<T> WhereList(const std::vector<T>* source, const P& predicate) {
    const auto& s = kit_detail::RequireSource(source, "source");
    kit_detail::RequireCallable(predicate, "predicate");
    std::vector<T> out;
    // The size is read on each pass, and s[i] is read again after the predicate accepts it.
    for (size_t i = 0; i < s.size(); ++i)
      if (predicate(s[i])) out.push_back(s[i]);
    return out;
  }
  template <typename T, typename P>
  static std::vector<T> WhereList(const std::vector<T>& source, const P& predicate) {
    return WhereList(&source, predicate);
  }

  // An item drawn with the engine's random source; an empty list throws "NoElements".
  template <typename T>
  static T Random(const std::vector<T>* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    if (s.empty()) throw Error::NoElements();
    // The size is passed as the upper bound, so the index is valid only while Range leaves that
    // bound out; Shuffle relies on the same.
    return s[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(s.size())))];
  }
  template <typename T>
  static T Random(const std::vector<T>& source) {
    return Random(&source);
  }

  // Fisher-Yates from the end, in place; returns the same list.
  template <typename T>
  static std::vector<T>& Shuffle(std::vector<T>* source) {
    auto& s = kit_detail::RequireSource(source, "source");
    int32_t k = static_cast<int32_t>(s.size());
    // Slots from k upward are final. Each step draws j from the first k slots and swaps that item
    // into the last of them; j may be that slot itself, which leaves the item in place. Four items
    // draw with bounds 4, 3 and 2; lists of 0 or 1 items draw nothing.
    while (k > 1) {
      const int32_t j = engine::Random::Range(0, k);
      --k;
      std::swap(s[static_cast<size_t>(j)], s[static_cast<size_t>(k)]);
    }
    return s;
  }
  template <typename T>
  static std::vector<T>& Shuffle(std::vector<T>& source) {
    return Shuffle(&source);
  }

  // Draws from reshuffled copies: distinct within a pass, repeating after it. A count of 0 or
  // less still draws one item; an empty list throws ArgumentOutOfRangeException.
  template <typename T>
  static std::vector<T> ShuffleTake(const std::vector<T>* source, int32_t count) {
    const auto& s = kit_detail::RequireSource(source, "source");
    std::vector<T> result;
    std::vector<T> copy(s);
    int32_t p = -1;
    do {
      // p walks the copy from its end down to 0, and -1 means the pass is used up, so the first
      // draw shuffles too. With 3 items and a count of 5, p runs 2, 1, 0, then 2, 1 after a new
      // shuffle; the last item of one pass can be the first of the next.
      if (p < 0) {
        Shuffle(copy);
        p = static_cast<int32_t>(copy.size()) - 1;
      }
      // Still negative after a shuffle only when the copy is empty, as 0 - 1 is -1.
      if (p < 0) throw ArgumentOutOfRangeException("index");
      result.push_back(copy[static_cast<size_t>(p)]);
      --p;
      --count;
    } while (count > 0);
    return result;
  }
  template <typename T>
  static std::vector<T> ShuffleTake(const std::vector<T>& source, int32_t count) {
    return ShuffleTake(&source, count);
  }

  // "{ a, b }"; an absent item adds no text.
  template <typename T>
  static std::string AsString(const std::vector<T>* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    auto sb = ReusableStringBuilder::Pop();
    sb->append("{ ");
    for (size_t i = 0; i < s.size(); ++i) {
      if (i > 0) sb->append(", ");
      sb->append(ToText(s[i]));
    }
    // An empty list gives two spaces between the braces, one from each end text.
    sb->append(" }");
    return *sb;
  }
  template <typename T>
  static std::string AsString(const std::vector<T>& source) {
    return AsString(&source);
  }

  // Chunks of splitCount items (the last may be shorter), in order; never an empty chunk.
  template <typename T>
  static std::vector<std::vector<T>> Split(const std::vector<T>* source, int32_t splitCount) {
    const auto& s = kit_detail::RequireSource(source, "source");
    if (splitCount <= 0) throw ArgumentNullException("invalid split count");
    std::vector<std::vector<T>> chunks;
    // Held as int64_t so that splitCount * (i + 1) cannot overflow when it passes the int32_t
    // range.
    const int64_t count = static_cast<int64_t>(s.size());
    const int64_t n = count / splitCount;
    for (int64_t i = 0; i <= n && count != 0; ++i) {
      // Ends an even division: 6 items by 3 give n = 2, and at i = 2 nothing is left to put in a
      // chunk.
      if (count == splitCount * i) break;
      // 7 items by 3 start chunks at 0, 3 and 6; at i = 2, 7 < 9 selects 7 % 3 = 1 item.
      const int64_t size = count < splitCount * (i + 1) ? count % splitCount : splitCount;
      const auto from = s.begin() + static_cast<std::ptrdiff_t>(splitCount * i);
      chunks.emplace_back(from, from + static_cast<std::ptrdiff_t>(size));
    }
    return chunks;
  }
  template <typename T>
  static std::vector<std::vector<T>> Split(const std::vector<T>& source, int32_t splitCount) {
    return Split(&source, splitCount);
  }

  // Appends defaultObj() until the list holds count items.
  template <typename T, typename F>
  static std::vector<T>& Fill(std::vector<T>* source, const F& defaultObj, int32_t count) {
    // The size is compared as a signed number, so a negative count adds nothing. A longer list is
    // not trimmed, and defaultObj runs once for each added item.
    auto& s = kit_detail::RequireSource(source, "source");
    while (static_cast<int64_t>(s.size()) < count) s.push_back(defaultObj());
    return s;
  }
  template <typename T, typename F>
  static std::vector<T>& Fill(std::vector<T>& source, const F& defaultObj, int32_t count) {
    return Fill(&source, defaultObj, count);
  }

  // The first count items, count clamped to 0..size.
  template <typename T>
  static std::vector<T> Take(const std::vector<T>* source, int32_t count) {
    const auto& s = kit_detail::RequireSource(source, "source");
    // Zero and negative counts are settled before the cast, since -1 as size_t would be huge and
    // select the whole list.
    const size_t n = count <= 0 ? 0 : std::min(static_cast<size_t>(count), s.size());
    return std::vector<T>(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
  }
  template <typename T>
  static std::vector<T> Take(const std::vector<T>& source, int32_t count) {
    return Take(&source, count);
  }

  // The element with the smallest key, the earliest among equal keys; the default for a null
  // or empty sequence. A null comparer means the key type's default ordering.
  template <typename R, typename F, typename C>
  static auto MinBy(const R* source, const F& selector, const C& comparer) {
    using TS = std::remove_cvref_t<decltype(*std::begin(*source))>;
    using TK = std::remove_cvref_t<std::invoke_result_t<const F&, const TS&>>;
    // Comes before the selector test, so a null source gives the default whatever the selector is.
    if (!source) return TS{};
    kit_detail::RequireCallable(selector, "selector");
    const bool useDefault = kit_detail::IsNullCallable(comparer);
    // When comparer cannot take two keys and return int, if constexpr drops the call, so the
    // template still compiles and the default ordering applies.
    auto compare = [&](const TK& a, const TK& b) -> int {
      if (useDefault) return DefaultCompare(a, b);
      if constexpr (std::is_invocable_r_v<int, const C&, const TK&, const TK&>) return comparer(a, b);
      return DefaultCompare(a, b);
    };
    auto it = std::begin(*source);
    const auto end = std::end(*source);
    if (it == end) return TS{};
    TS best = *it;
    TK bestKey = selector(best);
    for (++it; it != end; ++it) {
      TK key = selector(*it);
      // Strictly less keeps the earliest of equal keys: keys 3, 1, 1 pick the second element. The
      // selector runs once per element because the best key is kept beside it.
      if (compare(key, bestKey) < 0) {
        best = *it;
        bestKey = std::move(key);
      }
    }
    return best;
  }
  template <typename R, typename F>
  static auto MinBy(const R* source, const F& selector) {
    // The empty function asks for the default ordering and depends on IsNullCallable recognising
    // it; with int keys, calling it would throw std::bad_function_call.
    return MinBy(source, selector, std::function<int(int, int)>{});
  }
  // Without the constraint a non-const pointer would bind here, as a closer match than the const
  // R* overload.
  template <typename R, typename F, typename C>
    requires(!std::is_pointer_v<R>)
  static auto MinBy(const R& source, const F& selector, const C& comparer) {
    return MinBy(&source, selector, comparer);
  }
  template <typename R, typename F>
    requires(!std::is_pointer_v<R>)
  static auto MinBy(const R& source, const F& selector) {
    return MinBy(&source, selector);
  }
};

// Two list helpers kept in a class of their own; callers name it.
struct ListExtensionMethod {
  template <typename T>
  static int32_t GetSize(const std::vector<T>* source) {
    return ListExtension::GetSize(source);
  }
  template <typename T>
  static int32_t GetSize(const std::vector<T>& source) {
    return ListExtension::GetSize(source);
  }
  // A negative index counts from the end (once); still outside: ArgumentOutOfRangeException.
  template <typename T>
  static T GetAt(const std::vector<T>* source, int32_t index) {
    if (!source) throw ArgumentNullException("source");
    // With 3 items, -1 becomes 2, while -4 becomes -1 and fails the range test.
    if (index < 0) index += static_cast<int32_t>(source->size());
    if (index < 0 || index >= static_cast<int32_t>(source->size())) throw ArgumentOutOfRangeException("index");
    return (*source)[static_cast<size_t>(index)];
  }
  template <typename T>
  static T GetAt(const std::vector<T>& source, int32_t index) {
    return GetAt(&source, index);
  }
};
