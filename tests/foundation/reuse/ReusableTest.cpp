/*
 * Checks the pooled string builders, lists and stacks. A pop gives a lease that returns its
 * wrapper to a shared pool when the scope ends, and the next pop reuses that wrapper after
 * emptying its value. The pools outlive a single test, so the size checks compare with a count
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "foundation/reuse/Reusable.h"

namespace {

class ReusableTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetEcho(false); }
  void TearDown() override { engine::Debug::SetEcho(true); }
  engine::Engine eng;
};

TEST_F(ReusableTest, StringBuilderPopEmptiesTheBuffer) {
  // Remembers the wrapper's address, so later pops can be recognised as the same object.
  const Reusable<std::string>* first = nullptr;
  {
    auto sb = ReusableStringBuilder::Pop();
    sb->append("old text");
    first = sb.Wrapper().get();
  }
  auto kept = ReusableStringBuilder::PopKeepingText();
  EXPECT_EQ(kept.get(), first);  // the free wrapper is reused
  EXPECT_EQ(kept->Value, "old text");
  // This pop returned the wrapper itself and not a lease, so it is given back by hand. Otherwise
  // the next pop could not receive it.
  kept->Dispose();
  auto sb = ReusableStringBuilder::Pop();
  EXPECT_EQ(sb.Wrapper().get(), first);
  EXPECT_EQ(*sb, "");
}

TEST_F(ReusableTest, ListAndStackPopsAreEmptyAndKeepCapacity) {
  size_t capacity = 0;
  {
    auto list = ReusableList<int>::Pop();
    list->assign(100, 7);
    capacity = list->capacity();
  }
  {
    auto list = ReusableList<int>::Pop();
    EXPECT_TRUE(list->empty());
    // Emptying must keep the allocation, which is the gain from reusing a list.
    EXPECT_GE(list->capacity(), capacity);
    std::vector<int>& asValue = *list.Wrapper();
    EXPECT_EQ(&asValue, &list.Value());
  }
  {
    auto stack = ReusableStack<int>::Pop();
    stack->push(1);
    stack->push(2);
  }
  auto stack = ReusableStack<int>::Pop();
  EXPECT_TRUE(stack->empty());
}

TEST_F(ReusableTest, NestedPopsGetDistinctWrappers) {
  auto a = ReusableList<int>::Pop();
  auto b = ReusableList<int>::Pop();
  EXPECT_NE(a.Wrapper(), b.Wrapper());
  a->push_back(1);
  EXPECT_TRUE(b->empty());
}

TEST_F(ReusableTest, SecondDisposeIsIgnored) {
  auto lease = ReusableList<int>::Pop();
  auto wrapper = lease.Wrapper();
  // Taken while the lease still holds its wrapper, so the two Dispose calls together may add
  // exactly one.
  const size_t before = Reusable<std::vector<int>>::Pool().size();
  wrapper->Dispose();
  wrapper->Dispose();
  EXPECT_EQ(Reusable<std::vector<int>>::Pool().size(), before + 1);
  EXPECT_TRUE(engine::Debug::CapturedContains("disposed twice"));
  auto one = ReusableList<int>::Pop();
  auto two = ReusableList<int>::Pop();
  EXPECT_NE(one.Wrapper(), two.Wrapper());  // two pops never share a wrapper
}

TEST_F(ReusableTest, LeaseDisposesWhenAnExceptionLeaves) {
  const size_t before = Reusable<std::string>::Pool().size();
  try {
    auto sb = ReusableStringBuilder::Pop();
    throw std::runtime_error("fails half-way");
  } catch (const std::runtime_error&) {
  }
  // With an empty pool the pop creates a wrapper and its return leaves 1. With 3 free, one is
  // taken and returned, leaving 3.
  EXPECT_EQ(Reusable<std::string>::Pool().size(), std::max<size_t>(before, 1));
}

}  // namespace
