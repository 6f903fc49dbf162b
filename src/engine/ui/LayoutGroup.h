#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Overrides the sizes a layout group reads from an object; values < 0 are unset.
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// Arranges the active children of its object inside its rect. Layouts are rebuilt every frame
// before pointer events and before drawing (and on demand by LayoutRebuilder), one axis at a
// time: horizontal first, so that wrapped text knows its width before its height is asked.
class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size the group wants along an axis (0 horizontal, 1 vertical), padding included.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const { (void)axis; return 0; }
  // Places (and, where it controls them, sizes) the children along an axis.
  virtual void SetLayout(int axis) = 0;

 protected:
  RectTransform* rect() const;
  // Active children that take part (no LayoutElement with ignoreLayout).
  std::vector<RectTransform*> LayoutChildren() const;
  // 0, 0.5 or 1 of the free space before the content along an axis, from childAlignment.
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Puts a child at a distance from the top (axis 1) or left (axis 0) edge, optionally sizing it.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
};

// A row or column of children with spacing. Children keep their own sizes unless
// childControlWidth / childControlHeight is set; childForceExpand spreads free space over them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool childControlWidth = false;
  bool childControlHeight = false;

  float MinSize(int axis) const override { return Calc(axis).min; }
  float PreferredSize(int axis) const override { return Calc(axis).preferred; }
  float FlexibleSize(int axis) const override { return Calc(axis).flexible; }
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  Sizes Calc(int axis) const;
  Sizes ChildSizes(RectTransform* child, int axis) const;
  bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
