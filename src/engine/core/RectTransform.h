#pragma once
#include "engine/core/Transform.h"

namespace engine {

// A UI object's transform: a rectangle placed against its parent rectangle by anchors and pivot.
// Sizes and positions are in the parent's units (canvas units under a canvas).
//
// The local position stays the stored truth (so Transform's maths and world positions work
// unchanged); the anchored position is derived from it and the parent's rect. Changing anchors,
// pivot or size keeps the anchored position of this rect and of every rect below it, so children
// anchored to an edge follow that edge. A parent that is not a RectTransform counts as a
// zero-size rect at its origin. Re-parenting without keeping the world position keeps the local
// position, so set the anchored position afterwards when the new parent's rect differs.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 v);
  // Both anchors at once (one rebuild instead of two).
  void SetAnchors(Vector2 min, Vector2 max);

  // Position of the pivot relative to the anchor reference point (the point of the anchor box
  // at the pivot's fractions).
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void set_anchoredPosition3D(Vector3 v);
  // Size minus the anchor box's size (the size itself when both anchors coincide).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void set_offsetMax(Vector2 v);

  // The rect in its own space, measured from the pivot.
  Rect rect() const;
  // The parent's rect in the parent's space (a zero rect when the parent is no RectTransform).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Corners in this object's local space and in world space, in the order lower-left,
  // upper-left, upper-right, lower-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // True when the world point lies inside the rect (rotation and scale included).
  bool ContainsWorldPoint(Vector3 world) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, inset from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

 private:
  // The point of the parent rect that the anchored position is measured from.
  Vector2 AnchorReference() const;
  // Runs a change of this rect's geometry keeping the anchored positions of it and of the
  // rects below it.
  template <typename F>
  void ChangeGeometry(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
