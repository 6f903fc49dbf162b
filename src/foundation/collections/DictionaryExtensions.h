#pragma once
#include <string>
#include <utility>

#include "foundation/collections/ArgumentChecks.h"
#include "foundation/text/CaseFold.h"
#include "foundation/text/TextForm.h"

// Helpers over dictionaries: any map with the standard members (std::map, std::unordered_map
// or the insertion-ordered OrderedMap); "enumeration order" is the map's own iteration order.
struct DictionaryExtensions {
  // Adds every item; false when any was already present (the rest are still added).
  template <typename Set, typename Items>
  static bool AddRange(Set& source, const Items& items) {
    bool all = true;
    for (const auto& item : items)
      if (!source.insert(item).second) all = false;
    return all;
  }

  // Adds the pair when the key is absent; a present key keeps its value.
  template <typename D>
  static void AddSafe(D& dict, const typename D::key_type& key, const typename D::mapped_type& value) {
    dict.try_emplace(key, value);
  }

  // Stores value under key (adding or replacing) and returns the pair.
  template <typename D>
  static std::pair<typename D::key_type, typename D::mapped_type> Append(D& dict, const typename D::key_type& key,
                                                                        const typename D::mapped_type& value) {
    dict.insert_or_assign(key, value);
    return {key, value};
  }

  template <typename D>
  static typename D::mapped_type Get(const D& dict, const typename D::key_type& key,
                                     const typename D::mapped_type& defaultValue) {
    auto it = dict.find(key);
    return it == dict.end() ? defaultValue : it->second;
  }
  template <typename D>
  static typename D::mapped_type Get(const D& dict, const typename D::key_type& key) {
    return Get(dict, key, typename D::mapped_type{});
  }

  // Stores defaultValue under key, replacing a present value.
  template <typename D>
  static void SetDefault(D& dict, const typename D::key_type& key, const typename D::mapped_type& defaultValue) {
    dict.insert_or_assign(key, defaultValue);
  }

  // Adds (key, defaultValue) when the key is absent; returns the dictionary.
  template <typename D>
  static D& ConvinceKey(D& dict, const typename D::key_type& key, const typename D::mapped_type& defaultValue) {
    dict.try_emplace(key, defaultValue);
    return dict;
  }

  // An exact lookup, then the first entry (in enumeration order) whose non-empty key occurs in
  // `key` ignoring case.
  template <typename D>
  static bool TryGetValueWithSubStringKey(const D& source, const std::string& key, typename D::mapped_type& value) {
    if (auto it = source.find(key); it != source.end()) {
      value = it->second;
      return true;
    }
    for (const auto& [k, v] : source) {
      if (!std::string_view(k).empty() && CaseFold::Find(key, k) != std::string_view::npos) {
        value = v;
        return true;
      }
    }
    value = typename D::mapped_type{};
    return false;
  }

  template <typename D>
  static std::pair<typename D::key_type, typename D::mapped_type> FirstOrDefault(const D* source) {
    const auto& s = kit_detail::RequireSource(source, "source");
    if (s.begin() == s.end()) return {};
    return {s.begin()->first, s.begin()->second};
  }
  template <typename D>
    requires(!std::is_pointer_v<D>)
  static std::pair<typename D::key_type, typename D::mapped_type> FirstOrDefault(const D& source) {
    return FirstOrDefault(&source);
  }
  template <typename D, typename P>
  static std::pair<typename D::key_type, typename D::mapped_type> FirstOrDefault(const D* source,
                                                                                const P& predicate) {
    const auto& s = kit_detail::RequireSource(source, "source");
    kit_detail::RequireCallable(predicate, "predicate");
    for (const auto& entry : s) {
      std::pair<typename D::key_type, typename D::mapped_type> p{entry.first, entry.second};
      if (predicate(p)) return p;
    }
    return {};
  }
  template <typename D, typename P>
    requires(!std::is_pointer_v<D>)
  static std::pair<typename D::key_type, typename D::mapped_type> FirstOrDefault(const D& source,
                                                                                const P& predicate) {
    return FirstOrDefault(&source, predicate);
  }

  // "{k=v,k=v}"; an absent key or value shows as empty text.
  template <typename D>
  static std::string ToRecognizable(const D& dictionary) {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : dictionary) {
      if (!first) out += ",";
      first = false;
      out += ToText(k) + "=" + ToText(v);
    }
    return out + "}";
  }
};
