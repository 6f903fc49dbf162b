/*
 * Finds the active size fitters and layout groups, orders them by depth and runs them once per
 * axis. While they run, they ask LayoutUtility for sizes; a group's answer can in turn query its
 * children, so measuring recurses down the tree while placing goes from the top down. The work
 * list is built anew for each rebuild.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

const LayoutElement* ElementOf(const GameObject* go) {
  for (auto* e : go->GetComponents<LayoutElement>())
    if (e->enabled()) return e;
  return nullptr;
}

const LayoutGroup* GroupOf(const GameObject* go) {
  for (auto* g : go->GetComponents<LayoutGroup>())
    if (g->enabled()) return g;
  return nullptr;
}

// Picks one setting by number: 0 minimum, 1 preferred, anything else flexible. A missing element
// reads as -1, the same as an unset value, so callers need a single test.
float ElementValue(const LayoutElement* e, int axis, int which) {
  if (!e) return -1;
  switch (which) {
    case 0: return axis == 0 ? e->minWidth : e->minHeight;
    case 1: return axis == 0 ? e->preferredWidth : e->preferredHeight;
    default: return axis == 0 ? e->flexibleWidth : e->flexibleHeight;
  }
}

int Depth(const GameObject* go) {
  int d = 0;
  for (const GameObject* g = go->parent(); g; g = g->parent()) ++d;
  return d;
}

struct Work {
  std::vector<ContentSizeFitter*> fitters;  // deepest first
  std::vector<LayoutGroup*> groups;         // shallowest first
};

// A null scope takes in everything. Stable sorting keeps objects of equal depth in the order they
// were found.
Work Collect(const RectTransform* under) {
  Work w;
  auto inScope = [&](const Behaviour* c) {
    return c->isActiveAndEnabled() && c->gameObject()->rectTransform() &&
           (!under || c->transform()->IsChildOf(under));
  };
  for (auto* f : World::FindObjectsOfType<ContentSizeFitter>())
    if (inScope(f)) w.fitters.push_back(f);
  for (auto* g : World::FindObjectsOfType<LayoutGroup>())
    if (inScope(g)) w.groups.push_back(g);
  std::stable_sort(w.fitters.begin(), w.fitters.end(),
                   [](auto* a, auto* b) { return Depth(a->gameObject()) > Depth(b->gameObject()); });
  std::stable_sort(w.groups.begin(), w.groups.end(),
                   [](auto* a, auto* b) { return Depth(a->gameObject()) < Depth(b->gameObject()); });
  return w;
}

// Groups run from the top down because a parent group may resize a nested one, which must know its
// final size before it places its own children. Fitters run before groups on each axis, so groups
// work with fitted sizes.
void Run(const Work& w) {
  for (int axis = 0; axis < 2; ++axis) {
    for (auto* f : w.fitters) f->SetLayout(axis);
    for (auto* g : w.groups) g->SetLayout(axis);
  }
}

}  // namespace

bool LayoutUtility::IgnoresLayout(const GameObject* go) {
  const auto* e = ElementOf(go);
  return e && e->ignoreLayout;
}

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
  const GameObject* go = rt->gameObject();
  // Zero counts as a set value and ends the search; only negative values fall through.
  if (float v = ElementValue(ElementOf(go), axis, 0); v >= 0) return v;
  if (const auto* g = GroupOf(go)) return g->MinSize(axis);
  return 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
  const GameObject* go = rt->gameObject();
  const LayoutElement* e = ElementOf(go);
  if (float v = ElementValue(e, axis, 1); v >= 0) return v;
  if (const auto* g = GroupOf(go)) return g->PreferredSize(axis);
  // Starting at -1 tells having no graphic apart from a graphic that prefers 0.
  float best = -1;
  for (auto* gr : go->GetComponents<Graphic>())
    if (gr->enabled()) best = std::max(best, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
  // A graphic can't prefer less than the minimum: an element with minWidth 80 and no preferred
  // width turns a sprite's 50 into 80.
  if (best >= 0) return std::max(best, GetMinSize(rt, axis));
  return GetMinSize(rt, axis);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
  const GameObject* go = rt->gameObject();
  if (float v = ElementValue(ElementOf(go), axis, 2); v >= 0) return v;
  if (const auto* g = GroupOf(go)) return g->FlexibleSize(axis);
  return 0;
}

void LayoutRebuilder::RebuildAll() { Run(Collect(nullptr)); }

// The null check matters because Collect would take null to mean every layout.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
  if (rt) Run(Collect(rt));
}

}  // namespace engine
