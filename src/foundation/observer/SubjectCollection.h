#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/collections/EqualityComparer.h"
#include "foundation/collections/Error.h"
#include "foundation/collections/MultiSetComparer.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/collections/Pair.h"
#include "foundation/observer/Callback.h"
#include "foundation/observer/NotificationSweep.h"
#include "foundation/observer/ObserveBehaviour.h"
#include "foundation/observer/SubjectBase.h"

// A subject holding a list of values, with list handlers (called with the whole list) and
// item-dirty handlers (called with one item by NotifyDirty).
template <typename T>
class SubjectCollectionBase : public SubjectBase {
 public:
  using CollectionHandler = Callback<const std::vector<T>&>;
  using SingleHandler = Callback<ObserveBehaviour*, const T&>;
  struct HandlerSet {
    std::vector<CollectionHandler> CollectionHandlers;
    std::vector<SingleHandler> DirtyItemHandlers;
  };

  const std::vector<T>& Val() const { return _value; }
  // A list with the same elements the same number of times, in any order, changes nothing.
  void SetVal(std::vector<T> value) {
    if (Comparer().Equals(value, _value)) return;
    _value = std::move(value);
    ValueChanged();
  }

  // Either handler may be none.
  void Subscribe(ObserveBehaviour* owner, CollectionHandler listHandler, SingleHandler dirtyHandler = {}) {
    auto [it, added] = subscribers.try_emplace(owner->GetInstanceID());
    if (added) it->second.owner = owner;
    if (listHandler) it->second.set.CollectionHandlers.push_back(std::move(listHandler));
    if (dirtyHandler) it->second.set.DirtyItemHandlers.push_back(std::move(dirtyHandler));
  }
  void Unsubscribe(ObserveBehaviour* owner) {
    if (auto it = subscribers.find(owner->GetInstanceID()); it != subscribers.end()) {
      it->second.set.CollectionHandlers.clear();
      it->second.set.DirtyItemHandlers.clear();
    }
  }
  void UnsubscribeAll() override { subscribers.clear(); }
  void OnUpdate() override {
    NotificationSweep(
        subscribers, [](const Entry& e) { return e.owner && e.owner->gameObject()->activeInHierarchy(); },
        [this](const Entry& e) {
          const auto& hs = e.set.CollectionHandlers;
          for (auto h = hs.rbegin(); h != hs.rend(); ++h) (*h)(_value);
        });
  }
  // Every owner's item-dirty handlers, last to first, whatever the owner's active state;
  // destroyed owners are skipped. Nothing is removed.
  void NotifyDirty(const T& item) {
    auto snapshot = ReusableList<std::pair<int, Entry>>::Pop();
    snapshot->assign(subscribers.begin(), subscribers.end());
    for (auto& [id, e] : *snapshot) {
      if (!e.owner) continue;
      const auto& hs = e.set.DirtyItemHandlers;
      for (auto h = hs.rbegin(); h != hs.rend(); ++h) (*h)(e.owner.Get(), item);
    }
    snapshot->clear();
  }

 protected:
  struct Entry {
    engine::Ref<ObserveBehaviour> owner;
    HandlerSet set;
  };
  static const MultiSetComparer<T>& Comparer() {
    static const MultiSetComparer<T> comparer;
    return comparer;
  }

  std::vector<T> _value;
  OrderedMap<int, Entry> subscribers;
};

// A list subject: Add, Clear and a successful Remove notify at once; the other changes
// (Insert, RemoveAt, item writes, RemoveRange) change the list silently.
template <typename T>
class PlaneSubjectList : public SubjectCollectionBase<T> {
 public:
  using Base = SubjectCollectionBase<T>;

  void Add(const T& item) {
    this->_value.push_back(item);
    this->ValueChanged();
  }
  void Clear() {
    this->_value.clear();
    this->ValueChanged();
  }
  bool Remove(const T& item) {
    const int i = IndexOf(item);
    if (i < 0) return false;
    this->_value.erase(this->_value.begin() + i);
    this->ValueChanged();
    return true;
  }
  void Insert(int index, const T& item) {
    if (index < 0 || index > Count()) throw ArgumentOutOfRangeException("index");
    this->_value.insert(this->_value.begin() + index, item);
  }
  void RemoveAt(int index) {
    CheckIndex(index);
    this->_value.erase(this->_value.begin() + index);
  }
  void Set(int index, const T& value) {
    CheckIndex(index);
    this->_value[static_cast<size_t>(index)] = value;
  }
  // Removes `count` items from `index` on, like a list's range removal.
  void RemoveRange(int index, int count) {
    if (index < 0) throw ArgumentOutOfRangeException("index");
    if (count < 0) throw ArgumentOutOfRangeException("count");
    if (Count() - index < count) throw ArgumentException("Offset and length were out of bounds for the array.");
    this->_value.erase(this->_value.begin() + index, this->_value.begin() + index + count);
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    for (size_t i = 0; i < this->_value.size(); ++i)
      if (DefaultEquals<T>(this->_value[i], item)) return static_cast<int>(i);
    return -1;
  }
  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex");
    if (array.size() < static_cast<size_t>(arrayIndex) + this->_value.size())
      throw ArgumentException("Destination array was not long enough.");
    std::copy(this->_value.begin(), this->_value.end(), array.begin() + arrayIndex);
  }
  int Count() const { return static_cast<int>(this->_value.size()); }
  bool IsReadOnly() const { return false; }
  const T& operator[](int index) const {
    CheckIndex(index);
    return this->_value[static_cast<size_t>(index)];
  }
  auto begin() const { return this->_value.begin(); }
  auto end() const { return this->_value.end(); }
  const std::vector<T>& GetValue() const { return this->_value; }

 protected:
  void ValueChanged() override { this->OnUpdate(); }

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw ArgumentOutOfRangeException("index");
  }
};

template <typename K, typename V>
using PlaneSubjectDictBucket = std::shared_ptr<std::vector<FancyKeyValuePair<K, V>>>;

// A hash table whose list of buckets is the subject's value. Its subscribers hear only an
// explicit OnUpdate or NotifyDirty. Buckets are made on first use; the table doubles when it
// holds fewer buckets than there were adds.
template <typename K, typename V>
class PlaneSubjectDict : public SubjectCollectionBase<PlaneSubjectDictBucket<K, V>> {
 public:
  using Bucket = PlaneSubjectDictBucket<K, V>;

  // Starts with `length` empty buckets, so the first Add has a bucket to hash into.
  PlaneSubjectDict() { this->SetVal(std::vector<Bucket>(static_cast<size_t>(length))); }

  // No test for an existing equal key: a second Add of a key adds a second pair.
  void Add(const K& key, const V& value) {
    ++count;
    if (static_cast<int64_t>(this->_value.size()) < count) IncreaseTable();
    auto& bucket = this->_value[Hash(key)];
    if (!bucket) bucket = std::make_shared<std::vector<FancyKeyValuePair<K, V>>>();
    bucket->push_back({key, value});
  }
  // The value of the first pair with an equal key, or none.
  std::optional<V> operator[](const K& key) const {
    if (const auto* pair = Find(key)) return pair->Value;
    return std::nullopt;
  }
  // True only when a pair with an equal key is stored (not merely a pair in the same bucket).
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  int GetLongestList() const {
    size_t longest = 0;
    for (const auto& b : this->_value)
      if (b) longest = std::max(longest, b->size());
    return static_cast<int>(longest);
  }
  int CountHashKeys() const {
    int n = 0;
    for (const auto& b : this->_value) n += b ? 1 : 0;
    return n;
  }

 private:
  // |hash| modulo the bucket count, taken on unsigned values so the most negative hash works.
  static size_t HashIn(const K& key, size_t buckets) {
    const int32_t h = HashCode::Of(key);
    const uint32_t magnitude = h < 0 ? 0u - static_cast<uint32_t>(h) : static_cast<uint32_t>(h);
    return magnitude % static_cast<uint32_t>(buckets);
  }
  size_t Hash(const K& key) const { return HashIn(key, this->_value.size()); }
  const FancyKeyValuePair<K, V>* Find(const K& key) const {
    if (this->_value.empty()) return nullptr;
    const auto& bucket = this->_value[Hash(key)];
    if (!bucket) return nullptr;
    for (const auto& p : *bucket)
      if (DefaultEquals<K>(p.Key, key)) return &p;
    return nullptr;
  }
  void IncreaseTable() {
    length = std::max<int>(2, static_cast<int>(this->_value.size()) * 2);
    std::vector<Bucket> fresh(static_cast<size_t>(length));
    for (const auto& b : this->_value) {
      if (!b) continue;
      for (const auto& p : *b) {
        auto& target = fresh[HashIn(p.Key, fresh.size())];
        if (!target) target = std::make_shared<std::vector<FancyKeyValuePair<K, V>>>();
        target->push_back(p);
      }
    }
    this->SetVal(std::move(fresh));
  }

  int length = 2;
  int count = 0;
};
