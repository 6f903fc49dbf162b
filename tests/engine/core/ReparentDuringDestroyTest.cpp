#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Moves its object under another parent from its disable hook, as a pooled object does when it
// goes back to its pool.
class MovesHomeOnDisable : public Behaviour {
 public:
  Ref<GameObject> home;
  void OnDisable() override { transform()->SetParent(home->transform()); }
};

}  // namespace

TEST(ReparentDuringDestroyTest, ChildMovedAwayByItsDisableHookLeavesNoDeadChildUnderItsNewParent) {
  Engine eng;
  auto* home = GameObject::Create("Home");
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", parent->transform());
  child->AddComponent<MovesHomeOnDisable>()->home = home;

  Destroy(parent);

  // Either the moved child survives or it is gone from its new parent's children; a dead child
  // left in the list is freed at the end of the frame while the list still points at it.
  for (auto* c : home->children()) EXPECT_TRUE(c->IsAlive()) << c->name() << " is dead but still a child of Home";
  // Keeps the rest of the run clear of the freed object whatever the outcome above.
  if (!child->IsAlive()) child->transform()->SetParent(nullptr);
  eng.Step();
}
