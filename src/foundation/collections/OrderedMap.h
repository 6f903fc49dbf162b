#pragma once
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary that enumerates its pairs in insertion order (a removed key leaves the order of
// the others unchanged; a re-added key goes to the end). Lookups are hashed; removal is linear.
// The member names follow the standard maps so that the kit's dictionary helpers take either.
template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> init) {
    for (const auto& p : init) insert_or_assign(p.first, p.second);
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }
  // Throws std::out_of_range for an absent key; never inserts.
  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return it->second;
  }

  // Adds the pair when the key is absent; the bool tells whether it was added.
  std::pair<iterator, bool> try_emplace(const K& key, V value = V{}) {
    if (auto it = find(key); it != end()) return {it, false};
    index_.emplace(key, items_.size());
    items_.emplace_back(key, std::move(value));
    return {items_.end() - 1, true};
  }
  std::pair<iterator, bool> emplace(const K& key, V value) { return try_emplace(key, std::move(value)); }
  std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
    auto [it, added] = try_emplace(key);
    it->second = std::move(value);
    return {it, added};
  }

  size_t erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    const size_t pos = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [k, i] : index_)
      if (i > pos) --i;
    return 1;
  }
  void clear() {
    items_.clear();
    index_.clear();
  }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash, Eq> index_;
};
