/*
 * Resizes an object's own rect along one axis to the minimum or preferred size that LayoutUtility
 * reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  auto* rt = gameObject()->rectTransform();
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  // An unconstrained axis returns before anything is written, so it keeps the size it already has.
  if (!rt || mode == FitMode::Unconstrained) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                               : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
