/*
 * Checks a fixed-capacity heap of pointers that hands out its greatest item first. The nodes stay
 * owned by the tests, and the heap records each item's slot in the item's own HeapIndex, which
 * Contains later relies on. The failure tests also check that a refused call leaves the count and
 * the items as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/heap/Heap.h"

namespace {

struct Node : IHeapItem<Node> {
  explicit Node(int p) : priority(p) {}
  // A positive result means this item leaves the heap sooner, so a larger priority number comes
  // out first.
  int CompareTo(const Node& other) const override { return priority < other.priority ? -1 : (priority > other.priority ? 1 : 0); }
  int priority;
};

TEST(HeapTest, RemovesGreatestFirst) {
  Node a(5), b(1), c(9), d(3);
  Heap<Node> heap(4);
  for (Node* n : {&a, &b, &c, &d}) heap.Add(n);
  std::vector<int> order, counts;
  while (heap.Count() > 0) {
    order.push_back(heap.RemoveFirst()->priority);
    counts.push_back(heap.Count());
  }
  EXPECT_EQ(order, (std::vector<int>{9, 5, 3, 1}));
  EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
}

TEST(HeapTest, ManyItemsComeOutSorted) {
  std::vector<Node> nodes;
  // 37 and 50 share no factor, so the values 0 to 49 each appear once in scattered order: 0, 37,
  // 24, 11 and so on.
  for (int i = 0; i < 50; ++i) nodes.emplace_back((i * 37) % 50);
  Heap<Node> heap(50);
  // Pointers are taken only after the vector is full, since growing it would move the nodes.
  for (auto& n : nodes) heap.Add(&n);
  int prev = 1000;
  while (heap.Count() > 0) {
    const int p = heap.RemoveFirst()->priority;
    EXPECT_LE(p, prev);
    prev = p;
  }
}

TEST(HeapTest, FullHeapRefusesWithoutCorruption) {
  Node a(1), b(2), c(3);
  // A marker value: if the refused Add wrote the slot before checking capacity, the 7 would be
  // lost.
  c.HeapIndex = 7;
  Heap<Node> heap(2);
  heap.Add(&a);
  heap.Add(&b);
  EXPECT_THROW(heap.Add(&c), IndexOutOfRangeException);
  EXPECT_EQ(heap.Count(), 2);
  EXPECT_EQ(c.HeapIndex, 7);
  EXPECT_EQ(heap.RemoveFirst(), &b);
  EXPECT_EQ(heap.RemoveFirst(), &a);
}

TEST(HeapTest, EmptyHeapRemoveFailsCleanly) {
  Heap<Node> heap(3);
  EXPECT_THROW(heap.RemoveFirst(), InvalidOperationException);
  EXPECT_EQ(heap.Count(), 0);
  Node a(4);
  heap.Add(&a);
  EXPECT_EQ(heap.RemoveFirst(), &a);
  EXPECT_THROW(heap.RemoveFirst(), InvalidOperationException);
  EXPECT_EQ(heap.Count(), 0);
  Heap<Node> none(0);
  EXPECT_THROW(none.Add(&a), IndexOutOfRangeException);
}

TEST(HeapTest, UpdateItemAfterPriorityRose) {
  Node a(5), b(1), c(9);
  Heap<Node> heap(3);
  for (Node* n : {&a, &b, &c}) heap.Add(n);
  b.priority = 20;
  // The heap can't notice a changed priority by itself. Without this call b would keep the place
  // it got with priority 1.
  heap.UpdateItem(&b);
  EXPECT_EQ(heap.RemoveFirst(), &b);
  EXPECT_EQ(heap.RemoveFirst(), &c);
}

TEST(HeapTest, ContainsUsesTheItemsSlot) {
  Node a(5), stranger(7);
  Heap<Node> heap(2);
  heap.Add(&a);
  EXPECT_TRUE(heap.Contains(&a));
  EXPECT_FALSE(heap.Contains(&stranger));  // its slot 0 holds another item
  // Slot 5 lies outside a heap of capacity 2, so the lookup throws instead of answering false.
  stranger.HeapIndex = 5;
  EXPECT_THROW(heap.Contains(&stranger), IndexOutOfRangeException);
}

TEST(HeapTest, EqualPriorityKeepsFirstOnTop) {
  Node first(3), second(3);
  Heap<Node> heap(2);
  heap.Add(&first);
  heap.Add(&second);
  EXPECT_EQ(first.HeapIndex, 0);
  EXPECT_EQ(second.HeapIndex, 1);
}

}  // namespace
