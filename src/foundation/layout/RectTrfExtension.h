#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/math/MinMax.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

// The nine-way alignment of a point of a rectangle; Custom has no point.
enum class SpriteAlignment {
  Center = 0, TopLeft = 1, TopCenter = 2, TopRight = 3, LeftCenter = 4, RightCenter = 5,
  BottomLeft = 6, BottomCenter = 7, BottomRight = 8, Custom = 9,
};

// Reading, setting and moving a UI rectangle's edges against its parent, and conversions
// between the parent's space, anchor fractions and world space. Operations that read the
// parent's rect need the direct parent to be a rect transform: otherwise they log an error and
// change nothing (readers give zero).
//
// Notation: PL, PR, PB, PT are the parent rect's edges in the parent's space (from its pivot),
// PW and PH its size. Setters change the one coordinate they name and keep the other.
struct RectTrfExtension {
  static engine::RectTransform* GetParent(const engine::RectTransform* RT);
  static float GetWidth(const engine::RectTransform* RT);
  static float GetHeight(const engine::RectTransform* RT);
  static engine::Vector2 GetSize(const engine::RectTransform* RT);
  // Clamped to 0..1 like every MinMax.
  static MinMax GetAnchors(const engine::RectTransform* RT);
  // x = upper-left x, y = -(upper-left y), width and height from the world corners.
  static engine::Rect GetWorldRect(const engine::RectTransform* RT);
  static engine::Vector2 GetAnchoredLeft(const engine::RectTransform* RT);
  static engine::Vector2 GetAnchoredRight(const engine::RectTransform* RT);
  static engine::Vector2 GetAnchoredTop(const engine::RectTransform* RT);
  // (anchored x, offset of the bottom edge): the end point of the rectangle-position tween.
  static engine::Vector2 GetAnchoredButtom(const engine::RectTransform* RT);
  // A point of the corner offsets by alignment (Center is the offsets' midpoint, not the
  // anchored position); Custom logs an error and gives zero.
  static engine::Vector2 GetAnchoredPosition(const engine::RectTransform* RT, SpriteAlignment anchor);
  // The root canvas above the rectangle; null (logged) when there is no canvas on it or above.
  static engine::Canvas* GetRootCanvas(const engine::RectTransform* RT);
  static engine::Vector2 AnchorOrigin(const engine::RectTransform* RT);
  static engine::Vector2 AnchorOrigin(const MinMax& anchor);
  static engine::Vector2 AnchorOriginParent(const engine::RectTransform* RT);

  static void SetAnchors(engine::RectTransform* RT, const MinMax& anchors);
  static void SetWidth(engine::RectTransform* RT, float width);
  static void SetHeight(engine::RectTransform* RT, float height);
  static void SetSize(engine::RectTransform* RT, float width, float height);
  static void SetSize(engine::RectTransform* RT, engine::Vector2 size);
  // Edge distances from the parent's edges; positive values point right and up on all four.
  static void SetLeft(engine::RectTransform* RT, float left);
  static void SetRight(engine::RectTransform* RT, float right);
  static void SetTop(engine::RectTransform* RT, float top);
  static void SetBottom(engine::RectTransform* RT, float bottom);
  // Edges measured from the points of another anchor box.
  static void SetLeftFrom(engine::RectTransform* RT, const MinMax& anchor, float left);
  static void SetRightFrom(engine::RectTransform* RT, const MinMax& anchor, float right);
  static void SetTopFrom(engine::RectTransform* RT, const MinMax& anchor, float top);
  static void SetBottomFrom(engine::RectTransform* RT, const MinMax& anchor, float bottom);
  // Edges measured from the anchored position.
  static void SetRelativeLeft(engine::RectTransform* RT, float left);
  static void SetRelativeRight(engine::RectTransform* RT, float right);
  static void SetRelativeTop(engine::RectTransform* RT, float top);
  static void SetRelativeBottom(engine::RectTransform* RT, float bottom);
  // Re-parents under `parent` (when given) keeping the world position, then local scale 1 and
  // local position 0.
  static void NormalizeTransform(engine::RectTransform* RT, engine::RectTransform* parent = nullptr);

  // The pivot placed from the parent's edges; positive values point inwards on all four.
  static void MoveLeft(engine::RectTransform* RT, float left = 0);
  static void MoveRight(engine::RectTransform* RT, float right = 0);
  static void MoveTop(engine::RectTransform* RT, float top = 0);
  static void MoveBottom(engine::RectTransform* RT, float bottom = 0);
  // The near edge (Inside) or the far edge (Outside) at the distance, for a centred pivot.
  static void MoveLeftInside(engine::RectTransform* RT, float left = 0);
  static void MoveRightInside(engine::RectTransform* RT, float right = 0);
  static void MoveTopInside(engine::RectTransform* RT, float top = 0);
  static void MoveBottomInside(engine::RectTransform* RT, float bottom = 0);
  static void MoveLeftOutside(engine::RectTransform* RT, float left = 0);
  static void MoveRightOutside(engine::RectTransform* RT, float right = 0);
  static void MoveTopOutside(engine::RectTransform* RT, float top = 0);
  static void MoveBottomOutside(engine::RectTransform* RT, float bottom = 0);
  static void Move(engine::RectTransform* RT, float x, float y);
  static void Move(engine::RectTransform* RT, engine::Vector2 point);
  static void MoveInside(engine::RectTransform* RT, float x, float y);
  static void MoveInside(engine::RectTransform* RT, engine::Vector2 point);
  static void MoveOutside(engine::RectTransform* RT, float x, float y);
  static void MoveOutside(engine::RectTransform* RT, engine::Vector2 point);
  static void MoveFrom(engine::RectTransform* RT, const MinMax& anchor, float x, float y);
  static void MoveFrom(engine::RectTransform* RT, const MinMax& anchor, engine::Vector2 point);

  static engine::Vector2 ParentToChildSpace(const engine::RectTransform* RT, float x, float y);
  static engine::Vector2 ParentToChildSpace(const engine::RectTransform* RT, engine::Vector2 point);
  static engine::Vector2 ChildToParentSpace(const engine::RectTransform* RT, float x, float y);
  static engine::Vector2 ChildToParentSpace(const engine::RectTransform* RT, engine::Vector2 point);
  // Fractions of the parent's size; an axis of zero extent gives 0.
  static engine::Vector2 ParentToAnchorSpace(const engine::RectTransform* RT, float x, float y);
  static engine::Vector2 ParentToAnchorSpace(const engine::RectTransform* RT, engine::Vector2 point);
  static engine::Vector2 AnchorToParentSpace(const engine::RectTransform* RT, float x, float y);
  static engine::Vector2 AnchorToParentSpace(const engine::RectTransform* RT, engine::Vector2 point);

  // World point -> screen point (through uiCamera; null: the default view) -> local point of
  // `from` -> once more from world into `from`'s local space.
  static engine::Vector2 ConvertWorldToAnchored(const engine::RectTransform* from, engine::Vector3 worldPos,
                                                const engine::Camera* uiCamera = nullptr);
  // The anchored position `to` needs to stand where `from` stands on the screen.
  static engine::Vector2 SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to,
                                               const engine::Camera* uiCamera = nullptr);

  static void DebugOutput(const engine::RectTransform* RT);

 private:
  static void Log(std::string_view message);
};
