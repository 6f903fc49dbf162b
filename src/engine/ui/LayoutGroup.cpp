/*
 * Places a group's children in a row or column, one axis per SetLayout call. Along the row, sizes
 * and spacing add up and children follow one another; across it, each child is fitted by itself
 * and the largest decides the group's size. Calc totals what the children want, and SetLayout
 * shares out the real rect size from the same ChildSizes figures. No measurements are kept between
 * calls.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* LayoutGroup::rect() const { return gameObject()->rectTransform(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto* child : gameObject()->children())
    if (child->IsAlive() && child->activeSelf() && child->rectTransform() && !LayoutUtility::IgnoresLayout(child))
      out.push_back(child->rectTransform());
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// Only space left after padding is shared out. In a width of 200 with padding 10 left and 20
// right, content of 100 leaves 70, so centred it starts at 10 + 35 = 45. Oversized content gives a
// negative surplus and, unless aligned to the start, begins before the padding.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + float(axis == 0 ? padding.horizontal() : padding.vertical());
  const float surplus = At(rect()->rect().size(), axis) - required;
  return float(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, At(child->sizeDelta(), axis));
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child,
                                                                                 int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes s;
  if (control) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = std::max(s.min, LayoutUtility::GetPreferredSize(child, axis));
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    s.min = s.preferred = At(child->sizeDelta(), axis);
  }
  // A share of at least 1 lets children that asked for none split the free space equally.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
  const float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
  // True for the width of a vertical group and the height of a horizontal one.
  const bool across = vertical_ != (axis == 1);
  Sizes total{pad, pad, 0};
  const auto children = LayoutChildren();
  for (auto* child : children) {
    const Sizes c = ChildSizes(child, axis);
    if (across) {
      total.min = std::max(c.min + pad, total.min);
      total.preferred = std::max(c.preferred + pad, total.preferred);
      total.flexible = std::max(c.flexible, total.flexible);
    } else {
      total.min += c.min + spacing;
      total.preferred += c.preferred + spacing;
      total.flexible += c.flexible;
    }
  }
  // The loop adds a gap after the last child too. Three children of 50 with spacing 10 and padding
  // 20 reach 200, so 190 is right.
  if (!across && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = At(rect()->rect().size(), axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float align = AlignmentOnAxis(axis);
  const bool across = vertical_ != (axis == 1);
  const auto children = LayoutChildren();
  if (across) {
    const float inner = size - float(axis == 0 ? padding.horizontal() : padding.vertical());
    for (auto* child : children) {
      const Sizes c = ChildSizes(child, axis);
      const float required = std::clamp(inner, c.min, c.flexible > 0 ? size : std::max(c.min, c.preferred));
      const float start = StartOffset(axis, required);
      // A child that keeps its own size is aligned within the space reserved for it.
      if (control)
        SetChildAlongAxis(child, axis, start, required);
      else
        SetChildAlongAxis(child, axis, start + (required - At(child->sizeDelta(), axis)) * align);
    }
    return;
  }
  const Sizes total = Calc(axis);
  float pos = float(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    // Without flexible children the whole block is aligned, and StartOffset adds the padding back
    // itself. Otherwise a surplus of 60 over a flexible total of 3 gives 20 per unit.
    if (total.flexible == 0)
      pos = StartOffset(axis, total.preferred - float(axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      flexMultiplier = surplus / total.flexible;
  }
  // How far children grow from minimum to preferred: with 100 and 200, a size of 150 gives 0.5.
  // Below the minimum it stays 0 and the children run past the rect.
  const float lerp =
      total.min != total.preferred ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min)) : 0.0f;
  for (auto* child : children) {
    const Sizes c = ChildSizes(child, axis);
    const float childSize = Mathf::LerpUnclamped(c.min, c.preferred, lerp) + c.flexible * flexMultiplier;
    if (control)
      SetChildAlongAxis(child, axis, pos, childSize);
    else
      SetChildAlongAxis(child, axis, pos + (childSize - At(child->sizeDelta(), axis)) * align);
    pos += childSize + spacing;
  }
}

}  // namespace engine
