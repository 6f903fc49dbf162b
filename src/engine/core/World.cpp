/*
 * Holds the game objects and components in one static state and drives their lifecycle from
 * attaching to freeing. Destruction has two phases: Destroy runs the hooks and marks things dead,
 * and EndOfFrame later drops them from the lists and frees them, so raw pointers outlive the hooks
 * that killed their targets. Hooks can call back into the world, so passes walk copies or indexes
 * and check liveness again. Update hooks reach a behaviour only once it is enabled and RunStarts
 * has started it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Guard.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/CoroutineRunner.h"

namespace engine {
namespace {

struct Registry {
  std::vector<World::Registered>* entries;  // never freed: queries keep pointers to it
  // Returns null when the component is not of the queried type, so it serves as membership test
  // and conversion in one.
  void* (*cast)(Component*);
};

// Only owned keeps game objects alive; the other object and behaviour lists hold raw pointers and
// must be purged before an owner is freed.
struct WorldState {
  std::vector<std::unique_ptr<GameObject>> owned;  // creation order
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  std::vector<Behaviour*> behaviours;
  std::vector<Behaviour*> unstarted;      // enabled and not yet started, in creation order
  // Attach increments it before use, so real orders begin at 1 and RunStarts can use 0 as "before
  // the first".
  uint64_t nextOrder = 0;
  uint64_t changes = 1;
  std::vector<Behaviour*> updating;       // those overriding Update
  std::vector<Behaviour*> lateUpdating;   // those overriding LateUpdate
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<Behaviour*> pendingWake;
  int deferDepth = 0;
  int activeScene = 1;
  // Set when something has been marked dead; without it EndOfFrame returns at once.
  bool dirty = false;
  std::vector<Registry> registries;  // per queried type, in the order first asked for
  // Per concrete component type: the registries it belongs to, as far as they were known.
  struct Membership {
    std::vector<size_t> of;
    // How many registries this type has been tested against. Registries are only ever appended, so
    // this count and the stored indexes stay valid.
    size_t known = 0;
  };
  std::unordered_map<std::type_index, Membership> membership;
};

WorldState& W() {
  static WorldState w;
  return w;
}

void CallAwake(Behaviour* b);

}  // namespace

// Hook calls need Behaviour's private flags.
struct HookCaller {
  // Awake runs once in a behaviour's life, even when it is disabled; OnEnable runs each time it
  // becomes enabled on an active object. On an inactive object nothing happens until
  // ActivateSubtree comes back to it.
  static void Wake(Behaviour* b) {
    if (!b->IsAlive() || !b->gameObject()->activeInHierarchy()) return;
    if (!b->awoken_) {
      // Set before the call, so a hook that leads back here does not run Awake twice.
      b->awoken_ = true;
      Guarded("Awake", [&] { b->Awake(); });
    }
    // Everything is checked again because Awake may have destroyed, disabled or deactivated the
    // behaviour, or already enabled it through a nested call.
    if (b->IsAlive() && b->enabled_ && !b->enableCalled_ && b->gameObject()->activeInHierarchy()) {
      b->enableCalled_ = true;
      // awaitingStart_ keeps a behaviour that is switched off and on before its Start from being
      // listed twice.
      if (!b->started_ && !b->awaitingStart_) AwaitStart(b);
      Guarded("OnEnable", [&] { b->OnEnable(); });
    }
  }
  static void AwaitStart(Behaviour* b) {
    auto& list = W().unstarted;
    b->awaitingStart_ = true;
    // The list stays sorted by order_, which RunStarts relies on: order 5 enabled late goes
    // between 3 and 7.
    list.insert(std::upper_bound(list.begin(), list.end(), b, [](Behaviour* x, Behaviour* y) { return x->order_ < y->order_; }), b);
  }
  // Starts, in creation order, every enabled behaviour not yet started, including those that
  // earlier Starts create; one enabled by a Start and older than it waits for the next pass.
  static void RunStarts() {
    auto& list = W().unstarted;
    uint64_t last = 0;
    for (;;) {
      // A Start may insert into the list and invalidate iterators, so each turn searches afresh
      // for the first order above the last one handled. With 2 and 5 listed, a behaviour 6 created
      // by 2 still runs in this pass, while a 1 enabled by it waits.
      const auto it = std::upper_bound(list.begin(), list.end(), last, [](uint64_t v, Behaviour* x) { return v < x->order_; });
      if (it == list.end()) break;
      Behaviour* b = *it;
      last = b->order_;
      if (b->IsAlive() && !b->started_ && b->enableCalled_) Start(b);
    }
    // Only those still due stay listed. A disabled one leaves and has its flag cleared, so that
    // the next enabling queues it again.
    std::erase_if(list, [](Behaviour* x) {
      if (x->IsAlive() && !x->started_ && x->enableCalled_) return false;
      x->awaitingStart_ = false;
      return true;
    });
  }
  static void SetOrder(Behaviour* b, uint64_t order) { b->order_ = order; }
  static void Disable(Behaviour* b) {
    // Pairs OnDisable with an earlier OnEnable: a behaviour that was never enabled, or is already
    // disabled, gets no call.
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    Guarded("OnDisable", [&] { b->OnDisable(); });
  }
  static void Destroyed(Behaviour* b) {
    // A behaviour that never woke, such as one on an object that was never active, is destroyed
    // without OnDestroy.
    if (b->awoken_) Guarded("OnDestroy", [&] { b->OnDestroy(); });
  }
  static void Start(Behaviour* b) {
    b->started_ = true;
    Guarded("Start", [&] { b->Start(); });
  }
  static bool Awoken(Behaviour* b) { return b->awoken_; }
  static bool EnableCalled(Behaviour* b) { return b->enableCalled_; }
  // Whether a frame hook runs for it. Most listed behaviours sit switched off in pools: their
  // own flags answer first, without reaching for the liveness token.
  static bool Due(Behaviour* b) { return b->enableCalled_ && b->started_ && b->IsAlive(); }
  static void SetEnabledFlag(Behaviour* b, bool v) { b->enabled_ = v; }
  static void SetOwner(Component* c, GameObject* go) { c->gameObject_ = go; }
  static void MarkDead(Object* o) { o->MarkDead(); }
  // The object's live behaviours in attach order, as GetComponents<Behaviour>() lists them.
  template <typename List>
  static void LiveBehaviours(GameObject* go, List& out) {
    for (const auto& c : go->components_)
      if (c->behaviour_ && c->IsAlive()) out.push_back(c->behaviour_);
  }
};

namespace {
void CallAwake(Behaviour* b) { HookCaller::Wake(b); }

bool Deferred() { return W().deferDepth > 0; }

void Wake(Behaviour* b) {
  if (Deferred())
    W().pendingWake.push_back(b);
  else
    CallAwake(b);
}

// Collects the subtree in pre-order.
void Subtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (auto* c : go->children()) Subtree(c, out);
}

// A copy taken before hooks run (they may add, remove or move what it lists), kept on the stack
// for the few entries an object has: pooled objects switch on and off by the hundred a second.
template <typename T>
class Snapshot {
 public:
  void push_back(T v) {
    if (size_ < kInline)
      inline_[size_] = v;
    else
      spill_.push_back(v);
    ++size_;
  }
  size_t size() const { return size_; }
  // The first 16 entries live inline, so index 16 is the first one in spill_.
  T operator[](size_t i) const { return i < kInline ? inline_[i] : spill_[i - kInline]; }

 private:
  static constexpr size_t kInline = 16;
  std::array<T, kInline> inline_;
  std::vector<T> spill_;
  size_t size_ = 0;
};

void ActivateSubtree(GameObject* go) {
  // An object whose own flag is off keeps its whole subtree inactive, whatever happened above it.
  if (!go->activeSelf()) return;
  Snapshot<Behaviour*> behaviours;
  HookCaller::LiveBehaviours(go, behaviours);
  for (size_t i = 0; i < behaviours.size(); ++i) Wake(behaviours[i]);
  // Taken after this object's own hooks, so children they created or moved here are visited too;
  // the wake flags make a second visit harmless.
  Snapshot<GameObject*> kids;
  for (auto* c : go->children()) kids.push_back(c);
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i]->IsAlive()) ActivateSubtree(kids[i]);
}

// The root's own flag may already be off (SetActive(false) clears it before the hooks run).
void DeactivateSubtree(GameObject* go, bool root = true) {
  // Below the root, an object already switched off had its hooks run when that happened.
  if (!root && !go->activeSelf()) return;
  // Children go before their parent, the reverse of activation.
  Snapshot<GameObject*> kids;
  for (auto* c : go->children()) kids.push_back(c);
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i]->IsAlive()) DeactivateSubtree(kids[i], false);
  Snapshot<Behaviour*> behaviours;
  HookCaller::LiveBehaviours(go, behaviours);
  for (size_t i = 0; i < behaviours.size(); ++i) {
    // Applies to disabled behaviours as well, which get no OnDisable here but may still have
    // coroutines.
    CoroutineRunner::StopAllOf(behaviours[i]);
    HookCaller::Disable(behaviours[i]);
  }
}
}  // namespace

// The transform is attached before the parent is set, and SetParent then replaces the active scene
// with the parent's.
GameObject* World::NewObject(const std::string& name, bool ui, GameObject* parent) {
  auto& w = W();
  std::unique_ptr<GameObject> owned(new GameObject(name, ui));
  GameObject* go = owned.get();
  w.owned.push_back(std::move(owned));
  w.objects.push_back(go);
  go->scene_ = w.activeScene;
  if (ui)
    go->Attach(std::make_unique<RectTransform>());
  else
    go->Attach(std::make_unique<Transform>());
  if (parent) SetParent(go, parent);
  return go;
}

void World::Attach(GameObject* go, std::unique_ptr<Component> c) {
  auto& w = W();
  ++w.changes;
  Component* raw = c.get();
  HookCaller::SetOwner(raw, go);
  raw->set_name(go->name());
  go->components_.push_back(std::move(c));
  // The first Transform attached becomes the object's transform; a later one does not replace it.
  if (!go->transform_) go->transform_ = dynamic_cast<Transform*>(raw);
  w.components.push_back(raw);
  Register(raw);
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    raw->behaviour_ = b;
    w.behaviours.push_back(b);
    HookCaller::SetOrder(b, ++w.nextOrder);
    // The hook flags are read here to fill the frame lists, so they must be set before the
    // component is attached.
    if (b->hooks_ & Behaviour::kUpdateHook) w.updating.push_back(b);
    if (b->hooks_ & Behaviour::kLateUpdateHook) w.lateUpdating.push_back(b);
    if (b->hooks_ & Behaviour::kContactStayHooks) ++go->stayReceivers_;
    // Comes last, because Awake may already search for this component or attach others. On an
    // inactive object the wake is left to ActivateSubtree.
    if (go->activeInHierarchy()) Wake(b);
  }
}

void World::SetActive(GameObject* go, bool value) {
  if (!go->IsAlive() || go->activeSelf_ == value) return;
  const bool was = go->activeInHierarchy();
  go->activeSelf_ = value;
  // Refreshed before the hooks run, so they see the new state. Switching on an object below an
  // inactive parent only stores the flag, since its state in the hierarchy stays off.
  go->RefreshHierarchyActive();
  if (!value) {
    if (was) DeactivateSubtree(go);
    return;
  }
  if (!was && go->activeInHierarchy()) ActivateSubtree(go);
}

void World::SetEnabled(Behaviour* b, bool value) {
  if (b->enabled() == value) return;
  ++W().changes;
  // Stored even when the object is inactive; activation reads it later to decide on OnEnable.
  // Unlike deactivation, disabling does not stop coroutines here.
  HookCaller::SetEnabledFlag(b, value);
  if (!b->IsAlive() || !b->gameObject()->activeInHierarchy()) return;
  if (value)
    Wake(b);
  else
    HookCaller::Disable(b);
}

void World::Destroy(GameObject* go) {
  if (!go || !go->IsAlive()) return;
  ++W().changes;
  // The subtree is fixed before the hooks run, so a child that a hook moves elsewhere still dies
  // with the rest. Every OnDisable comes before the first OnDestroy, and the marks follow only
  // after the last hook.
  std::vector<GameObject*> all;
  Subtree(go, all);
  if (go->activeInHierarchy()) DeactivateSubtree(go);
  // Catches what DeactivateSubtree did not: coroutines on inactive branches and those started by
  // an OnDisable.
  for (auto* g : all)
    for (auto* b : g->GetComponents<Behaviour>()) CoroutineRunner::StopAllOf(b);
  for (auto* g : all)
    for (auto* b : g->GetComponents<Behaviour>()) HookCaller::Destroyed(b);
  for (auto* g : all) {
    for (auto& c : g->components_) HookCaller::MarkDead(c.get());
    HookCaller::MarkDead(g);
  }
  // Detach every dead object from a parent that survives: the root, and any child that a hook
  // moved elsewhere while its old parent was being destroyed.
  for (auto* g : all) {
    if (auto* p = g->parent_; p && p->IsAlive()) {
      std::erase(p->children_, g);
      g->parent_ = nullptr;
      g->RefreshHierarchyActive();
    }
  }
  W().dirty = true;
}

void World::Destroy(Component* c) {
  if (!c || !c->IsAlive()) return;
  ++W().changes;
  // The cast gives null for other components, which cannot equal the object's transform.
  if (dynamic_cast<Transform*>(c) == c->gameObject()->transform()) {
    Debug::LogError("Destroying the Transform of an object is not allowed; destroy the object instead");
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    CoroutineRunner::StopAllOf(b);
    HookCaller::Disable(b);
    HookCaller::Destroyed(b);
    // Balances the increment in Attach.
    if (b->hooks_ & Behaviour::kContactStayHooks) --b->gameObject()->stayReceivers_;
  }
  // The component stays in its object's list until EndOfFrame, so lookups in between have to check
  // liveness.
  HookCaller::MarkDead(c);
  W().dirty = true;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go || !go->IsAlive()) return;
  if (go->parent_) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects");
    return;
  }
  std::vector<GameObject*> all;
  Subtree(go, all);
  // The whole subtree gets the handle, so destroying any other scene passes it by. Only roots
  // qualify, because a child takes the scene of its parent.
  for (auto* g : all) g->scene_ = GameObject::kDontDestroyScene;
}

void World::SetParent(GameObject* child, GameObject* parent) {
  if (child->parent_ == parent) return;
  ++W().changes;
  // Walks up from the new parent; meeting the child, including when both are the same object,
  // would close a loop and make every upward walk endless.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == child) {
      Debug::LogError("Cannot parent an object under its own descendant");
      return;
    }
  // Read before the link changes. Hooks run only if the state in the hierarchy flips; moving
  // between two active parents calls none.
  const bool was = child->activeInHierarchy();
  if (child->parent_) std::erase(child->parent_->children_, child);
  child->parent_ = parent;
  child->RefreshHierarchyActive();
  if (parent) {
    parent->children_.push_back(child);
    std::vector<GameObject*> all;
    Subtree(child, all);
    // A child follows its parent's scene, while an object detached to a root keeps the scene it
    // had.
    for (auto* g : all) g->scene_ = parent->scene_;
  }
  const bool now = child->activeInHierarchy();
  if (was && !now) {
    child->activeSelf_ = true;
    // Deactivate as if the hierarchy above had been switched off.
    DeactivateSubtree(child);
  } else if (!was && now) {
    ActivateSubtree(child);
  }
}

void World::BeginDeferredWake() { ++W().deferDepth; }

void World::EndDeferredWake() {
  auto& w = W();
  // An End without a Begin is ignored, and with two nested deferrals only the second End wakes
  // anything.
  if (w.deferDepth == 0 || --w.deferDepth > 0) return;
  // Waking may create more objects; they wake at once since deferral is over.
  auto pending = std::move(w.pendingWake);
  w.pendingWake.clear();
  for (auto* b : pending)
    if (b->IsAlive()) CallAwake(b);
}

int World::SuspendDeferredWake() {
  const int depth = W().deferDepth;
  // Behaviours already pending stay pending; only wakes requested from now on run at once.
  W().deferDepth = 0;
  return depth;
}

// Overwrites the depth, so deferrals opened since the suspension must be closed by then.
void World::ResumeDeferredWake(int depth) { W().deferDepth = depth; }

void World::RunStarts() { HookCaller::RunStarts(); }

void World::RunUpdates() {
  auto& w = W();
  // The count is fixed up front, so behaviours attached by an Update wait for the next pass, and
  // indexing survives a reallocation. The list may grow meanwhile but must not shrink, so
  // EndOfFrame belongs outside the pass.
  const size_t n = w.updating.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = w.updating[i];
    if (HookCaller::Due(b)) Guarded("Update", [&] { b->Update(); });
  }
}

void World::RunLateUpdates() {
  auto& w = W();
  const size_t n = w.lateUpdating.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = w.lateUpdating[i];
    if (HookCaller::Due(b)) Guarded("LateUpdate", [&] { b->LateUpdate(); });
  }
}

void World::BroadcastPause(bool paused) {
  auto& w = W();
  const size_t n = w.behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = w.behaviours[i];
    // Needs no Start: an enabled behaviour that has not started yet is told as well.
    if (b->IsAlive() && HookCaller::EnableCalled(b))
      Guarded("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void World::BroadcastQuit() {
  auto& w = W();
  const size_t n = w.behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = w.behaviours[i];
    if (b->IsAlive() && HookCaller::EnableCalled(b))
      Guarded("OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  }
}

void World::EndOfFrame() {
  auto& w = W();
  if (!w.dirty) return;
  w.dirty = false;
  // The raw lists are purged first, since their tests read the dead objects; freeing an owner
  // earlier would leave them reading released memory.
  std::erase_if(w.behaviours, [](Behaviour* b) { return !b->IsAlive(); });
  for (auto* list : {&w.unstarted, &w.updating, &w.lateUpdating})
    std::erase_if(*list, [](Behaviour* b) { return !b->IsAlive(); });
  std::erase_if(w.components, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(w.objects, [](GameObject* g) { return !g->IsAlive(); });
  std::erase_if(w.pendingWake, [](Behaviour* b) { return !b->IsAlive(); });
  for (auto& r : w.registries) std::erase_if(*r.entries, [](const World::Registered& e) { return !e.component->IsAlive(); });
  // Dead components of live objects are freed; dead objects free their own components.
  for (auto& g : w.owned) {
    if (!g->IsAlive()) continue;
    auto& comps = g->components_;
    for (auto it = comps.begin(); it != comps.end();) {
      if (!(*it)->IsAlive())
        it = comps.erase(it);
      else
        ++it;
    }
  }
  std::erase_if(w.owned, [](const std::unique_ptr<GameObject>& g) { return !g->IsAlive(); });
}

void World::DestroyScene(int sceneHandle) {
  auto& w = W();
  // A copy, because hooks may create objects and so change the list. Destroying a root takes its
  // subtree along, and a root that an earlier hook destroyed is skipped.
  const auto roots = w.objects;
  for (auto* g : roots)
    if (g->IsAlive() && !g->parent() && g->sceneHandle() == sceneHandle) Destroy(g);
  EndOfFrame();
}

void World::Shutdown() {
  auto& w = W();
  const auto roots = w.objects;
  for (auto* g : roots)
    if (g->IsAlive() && !g->parent()) Destroy(g);
  EndOfFrame();
  CoroutineRunner::Clear();
  // Hooks run by the destruction may have created objects that the copy did not hold; clearing
  // drops these without further hooks.
  w.owned.clear();
  w.objects.clear();
  w.components.clear();
  w.behaviours.clear();
  w.unstarted.clear();
  w.updating.clear();
  w.lateUpdating.clear();
  w.pendingWake.clear();
  // Emptied but kept, since RegistryOf<T> holds a static pointer to each list and membership holds
  // indexes. The order and change counters also run on, so a count remembered from before is not
  // met again.
  for (auto& r : w.registries) r.entries->clear();
  w.deferDepth = 0;
  w.activeScene = 1;
  w.dirty = false;
}

uint64_t World::changeCount() { return W().changes; }
void World::NoteChange() { ++W().changes; }

int World::activeScene() { return W().activeScene; }
void World::setActiveScene(int handle) { W().activeScene = handle; }
const std::vector<GameObject*>& World::Objects() { return W().objects; }
const std::vector<Component*>& World::Components() { return W().components; }
size_t World::LiveObjectCount() {
  size_t n = 0;
  for (auto* g : W().objects)
    if (g->IsAlive()) ++n;
  return n;
}

const std::vector<World::Registered>& World::RegistryOf(Caster cast) {
  auto& w = W();
  auto* entries = new std::vector<Registered>();
  // Fills in the components that exist already, including ones dead but not yet freed, which
  // queries filter out. Register adds the later ones.
  for (auto* c : w.components)
    if (void* t = cast(c)) entries->push_back({c, t});
  w.registries.push_back({entries, cast});
  return *entries;
}

void World::Register(Component* c) {
  auto& w = W();
  auto& m = w.membership[std::type_index(typeid(*c))];
  // Tests only registries added since this concrete type was last attached: with known at 2 and
  // five registries, it casts for 2, 3 and 4.
  for (; m.known < w.registries.size(); ++m.known)
    if (w.registries[m.known].cast(c)) m.of.push_back(m.known);
  for (size_t i : m.of) {
    const Registry& r = w.registries[i];
    // The cast is repeated for each component because the typed address differs per instance; only
    // the membership is shared by the type.
    r.entries->push_back({c, r.cast(c)});
  }
}

}  // namespace engine
