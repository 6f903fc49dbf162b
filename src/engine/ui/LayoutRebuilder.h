#pragma once

namespace engine {

class GameObject;
class RectTransform;

// Sizes an object reports to the layout: a LayoutElement's values win, then a layout group on
// it, then its graphics (sprite pixels, measured text); 0 when nothing says.
struct LayoutUtility {
  static float GetMinSize(const RectTransform* rt, int axis);
  static float GetPreferredSize(const RectTransform* rt, int axis);
  static float GetFlexibleSize(const RectTransform* rt, int axis);
  static bool IgnoresLayout(const GameObject* go);
};

// Runs the layout groups and size fitters of the active UI.
struct LayoutRebuilder {
  // Every active layout; the event system and the renderer call it each frame.
  static void RebuildAll();
  // The layouts at and below rt, at once (code that reads positions right after filling a list).
  static void ForceRebuildLayoutImmediate(RectTransform* rt);
};

}  // namespace engine
