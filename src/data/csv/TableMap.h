#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/log/Debug.h"

// A dictionary that walks its entries in insertion order, as the tables need (file order).
// Storing under a key already held replaces the value in place: the key keeps its first
// position. Entries never move, so references to values stay valid while entries are added.
// There is no operator[]: Get logs a missing key and gives an empty value instead of inserting.
template <typename K, typename V>
class TableMap {
 public:
  using Entry = std::pair<const K, V>;
  using const_iterator = typename std::deque<Entry>::const_iterator;
  using iterator = typename std::deque<Entry>::iterator;

  TableMap() = default;
  explicit TableMap(std::string name) : name_(std::move(name)) {}

  // The name used in the missing-key message (the record class of a table).
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // Presence test and lookup in one; null when the key is missing. Logs nothing.
  const V* Find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // The checked accessor: a missing key is logged as an error and an empty value is returned.
  const V& Get(const K& key) const {
    if (const V* v = Find(key)) return *v;
    engine::Debug::LogError(name_ + " 테이블에 키 " + KeyText(key) + "가 없습니다.");
    static const V empty{};
    return empty;
  }

  // Stores the value under the key: appended when new, replaced in place otherwise.
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return *v;
    }
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, std::move(value)).second;
  }

  // The value under the key, appending a default-constructed one when the key is new.
  V& GetOrAdd(const K& key) {
    if (V* v = Find(key)) return *v;
    index_.emplace(key, entries_.size());
    return entries_.emplace_back(key, V{}).second;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_arithmetic_v<K>)
      return std::to_string(key);
    else
      return std::string(key);
  }

  std::string name_;
  std::deque<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};
