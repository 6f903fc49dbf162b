#pragma once
#include <concepts>
#include <vector>

#include "foundation/collections/Error.h"

// An item of a Heap: ordered against its own kind and told its slot by the heap, so that
// membership and re-sorting need no search. CompareTo(self) must give 0.
template <typename T>
class IHeapItem {
 public:
  virtual ~IHeapItem() = default;
  // Negative, zero or positive; the item that compares greatest comes out first.
  virtual int CompareTo(const T& other) const = 0;
  int HeapIndex = 0;  // written only by the heap
};

// A fixed-capacity binary max-heap over items that carry their slot. The heap refers to the
// items and never owns them; a slot is not cleared when its item leaves.
template <typename T>
  requires std::derived_from<T, IHeapItem<T>>
class Heap {
 public:
  explicit Heap(int maxHeapSize) : items(static_cast<size_t>(maxHeapSize > 0 ? maxHeapSize : 0), nullptr) {}

  // A full heap throws IndexOutOfRangeException and leaves both the heap and the item as they were.
  void Add(T* item) {
    if (currentItemCount >= static_cast<int>(items.size())) throw IndexOutOfRangeException();
    item->HeapIndex = currentItemCount;
    items[static_cast<size_t>(currentItemCount)] = item;
    SortUp(item);
    ++currentItemCount;
  }

  // The greatest item. An empty heap throws InvalidOperationException ("NoElements") and stays
  // empty.
  T* RemoveFirst() {
    if (currentItemCount <= 0) throw Error::NoElements();
    T* first = items[0];
    --currentItemCount;
    T* last = items[static_cast<size_t>(currentItemCount)];
    items[0] = last;
    last->HeapIndex = 0;
    SortDown(last);
    return first;
  }

  // Moves an item up after its priority rose; a fallen priority is not handled.
  void UpdateItem(T* item) { SortUp(item); }

  int Count() const { return currentItemCount; }

  // Whether the item's own slot holds it; a slot outside the array throws IndexOutOfRangeException.
  bool Contains(const T* item) const {
    if (item->HeapIndex < 0 || item->HeapIndex >= static_cast<int>(items.size())) throw IndexOutOfRangeException();
    return items[static_cast<size_t>(item->HeapIndex)] == item;
  }

 private:
  void SortUp(T* item) {
    for (;;) {
      T* parent = items[static_cast<size_t>((item->HeapIndex - 1) / 2)];
      if (item->CompareTo(*parent) <= 0) return;
      Swap(item, parent);
    }
  }

  void SortDown(T* item) {
    for (;;) {
      const int l = item->HeapIndex * 2 + 1;
      const int r = l + 1;
      if (l >= currentItemCount) return;
      T* candidate = items[static_cast<size_t>(l)];
      if (r < currentItemCount && candidate->CompareTo(*items[static_cast<size_t>(r)]) < 0)
        candidate = items[static_cast<size_t>(r)];
      if (item->CompareTo(*candidate) >= 0) return;
      Swap(item, candidate);
    }
  }

  void Swap(T* a, T* b) {
    items[static_cast<size_t>(a->HeapIndex)] = b;
    items[static_cast<size_t>(b->HeapIndex)] = a;
    std::swap(a->HeapIndex, b->HeapIndex);
  }

  std::vector<T*> items;
  int currentItemCount = 0;
};
