/*
 * Places rectangles by translating edges, points and anchor fractions between the parent's rect
 * and the anchor-relative offsets and positions that the engine stores. The edge setters write one
 * offset, which shifts that edge alone and so resizes the rectangle; the Move methods write the
 * anchored position and keep the size. Methods that need the parent's size fetch it through
 * ParentRect and, without one, log and then change nothing or return a zero vector. The Inside,
 * Outside and Vector2 forms adjust or unpack arguments for a base form. RT is dereferenced
 * unchecked, so it must not be null.
 */
#include "foundation/layout/RectTrfExtension.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
// The parent's rect, or nothing (logged) when the direct parent is not a rect transform.
bool ParentRect(const RectTransform* RT, const char* operation, Rect& out) {
  if (auto* p = RectTrfExtension::GetParent(RT)) {
    out = p->rect();
    return true;
  }
  engine::Debug::LogError(std::string("RectTrfExtension.") + operation + ": the parent of '" + RT->name() +
                          "' is not a rect transform");
  // The out rect is left untouched, so callers must stop before reading it.
  return false;
}

// Each of these setters reads the pair back and replaces one coordinate, so the two axes can be
// set independently and in either order.
void SetOffsetMinX(RectTransform* RT, float x) { RT->set_offsetMin({x, RT->offsetMin().y}); }
void SetOffsetMinY(RectTransform* RT, float y) { RT->set_offsetMin({RT->offsetMin().x, y}); }
void SetOffsetMaxX(RectTransform* RT, float x) { RT->set_offsetMax({x, RT->offsetMax().y}); }
void SetOffsetMaxY(RectTransform* RT, float y) { RT->set_offsetMax({RT->offsetMax().x, y}); }
void SetPosX(RectTransform* RT, float x) { RT->set_anchoredPosition({x, RT->anchoredPosition().y}); }
void SetPosY(RectTransform* RT, float y) { RT->set_anchoredPosition({RT->anchoredPosition().x, y}); }

Vector2 Centre(Vector2 min, Vector2 max) { return {min.x + (max.x - min.x) * 0.5f, min.y + (max.y - min.y) * 0.5f}; }

// (width * pivot.x + left, height * pivot.y + bottom) of a rectangle's own rect.
Vector2 PivotOffset(const RectTransform* X) {
  // For a rect measured from its pivot, x is -width * pivot.x and the sum is zero: width 100 and
  // pivot 0.25 give 25 - 25.
  const Rect r = X->rect();
  return {r.width * X->pivot().x + r.x, r.height * X->pivot().y + r.y};
}
}  // namespace

RectTransform* RectTrfExtension::GetParent(const RectTransform* RT) { return RT->parentRectTransform(); }
float RectTrfExtension::GetWidth(const RectTransform* RT) { return RT->rect().width; }
float RectTrfExtension::GetHeight(const RectTransform* RT) { return RT->rect().height; }
Vector2 RectTrfExtension::GetSize(const RectTransform* RT) { return RT->rect().size(); }

MinMax RectTrfExtension::GetAnchors(const RectTransform* RT) {
  return MinMax(RT->anchorMin().x, RT->anchorMin().y, RT->anchorMax().x, RT->anchorMax().y);
}

Rect RectTrfExtension::GetWorldRect(const RectTransform* RT) {
  Vector3 c[4];
  RT->GetWorldCorners(c);
  // Corners run bottom left, top left, top right, bottom right. The y is the negated top edge, for
  // a y axis that points down: corners (10, 20), (10, 50), (110, 50) give x 10, y -50, width 100,
  // height 30. The differences are the true size only while the rectangle is not rotated.
  return {c[1].x, -c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

// Each of these four pairs one edge's offset with the anchored position on the other axis.
Vector2 RectTrfExtension::GetAnchoredLeft(const RectTransform* RT) { return {RT->offsetMin().x, RT->anchoredPosition().y}; }
Vector2 RectTrfExtension::GetAnchoredRight(const RectTransform* RT) { return {RT->offsetMax().x, RT->anchoredPosition().y}; }
Vector2 RectTrfExtension::GetAnchoredTop(const RectTransform* RT) { return {RT->anchoredPosition().x, RT->offsetMax().y}; }
Vector2 RectTrfExtension::GetAnchoredButtom(const RectTransform* RT) {
  return {RT->anchoredPosition().x, RT->offsetMin().y};
}

Vector2 RectTrfExtension::GetAnchoredPosition(const RectTransform* RT, SpriteAlignment anchor) {
  // offsetMin is measured from the minimum anchor and offsetMax from the maximum one, so both
  // corners share one origin only when the anchors coincide.
  const Vector2 lo = RT->offsetMin(), hi = RT->offsetMax();
  const float midX = (lo.x + hi.x) * 0.5f, midY = (lo.y + hi.y) * 0.5f;
  switch (anchor) {
    case SpriteAlignment::Center: return {midX, midY};
    case SpriteAlignment::TopLeft: return {lo.x, hi.y};
    case SpriteAlignment::TopCenter: return {midX, hi.y};
    case SpriteAlignment::TopRight: return {hi.x, hi.y};
    case SpriteAlignment::LeftCenter: return {lo.x, midY};
    case SpriteAlignment::RightCenter: return {hi.x, midY};
    case SpriteAlignment::BottomLeft: return {lo.x, lo.y};
    case SpriteAlignment::BottomCenter: return {midX, lo.y};
    case SpriteAlignment::BottomRight: return {hi.x, lo.y};
    default: break;
  }
  // An alignment outside the nine cases is logged and yields a zero vector.
  engine::Debug::LogError("존재하지 않는 스프라이트 정렬을 사용했습니다: " + std::to_string(static_cast<int>(anchor)));
  return {};
}

engine::Canvas* RectTrfExtension::GetRootCanvas(const RectTransform* RT) {
  // A nested canvas sends the search on from its object's parent; starting again at the same
  // object would find the same canvas for ever.
  auto* canvas = RT->gameObject()->GetComponentInParent<engine::Canvas>();
  while (canvas && !canvas->isRootCanvas()) canvas = canvas->gameObject()->parent()->GetComponentInParent<engine::Canvas>();
  if (!canvas) engine::Debug::LogError("RectTrfExtension.GetRootCanvas: no canvas above '" + RT->name() + "'");
  return canvas;
}

Vector2 RectTrfExtension::AnchorOrigin(const RectTransform* RT) { return Centre(RT->anchorMin(), RT->anchorMax()); }
Vector2 RectTrfExtension::AnchorOrigin(const MinMax& anchor) { return Centre(anchor.min, anchor.max); }

Vector2 RectTrfExtension::AnchorOriginParent(const RectTransform* RT) {
  Rect p;
  if (!ParentRect(RT, "AnchorOriginParent", p)) return {};
  const Vector2 o = AnchorOrigin(RT);
  // Distance of the anchor centre from the parent's bottom left corner: (0.5, 0.5) in a 200 by 100
  // parent gives (100, 50).
  return {o.x * p.width, o.y * p.height};
}

void RectTrfExtension::SetAnchors(RectTransform* RT, const MinMax& anchors) { RT->SetAnchors(anchors.min, anchors.max); }

void RectTrfExtension::SetWidth(RectTransform* RT, float width) {
  // The engine works out the size delta for the current anchors, so this is the final width even
  // when the anchors stretch.
  RT->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}
void RectTrfExtension::SetHeight(RectTransform* RT, float height) {
  RT->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}
void RectTrfExtension::SetSize(RectTransform* RT, float width, float height) {
  SetWidth(RT, width);
  SetHeight(RT, height);
}
void RectTrfExtension::SetSize(RectTransform* RT, Vector2 size) { SetSize(RT, size.x, size.y); }

void RectTrfExtension::SetLeft(RectTransform* RT, float left) {
  Rect p;
  // Reduces to 2 * xMin * anchorMin.x + left. With a centred parent pivot xMin is -width / 2, so
  // the left edge lands left units from the parent's left edge. A parent 200 wide, anchor 0.5 and
  // left 10 give -90, which is 10 from the edge because the anchor sits at 100.
  if (ParentRect(RT, "SetLeft", p)) SetOffsetMinX(RT, p.xMin() + p.xMin() * (2 * RT->anchorMin().x - 1) + left);
}
void RectTrfExtension::SetRight(RectTransform* RT, float right) {
  Rect p;
  // Positive values push the edge beyond the parent's right side and negative ones inset it, the
  // opposite of MoveRight. With xMax 100, anchor 0.5 and right -10 the offset is 90.
  if (ParentRect(RT, "SetRight", p)) SetOffsetMaxX(RT, p.xMax() - p.xMax() * (2 * RT->anchorMax().x - 1) + right);
}
void RectTrfExtension::SetTop(RectTransform* RT, float top) {
  Rect p;
  if (ParentRect(RT, "SetTop", p)) SetOffsetMaxY(RT, p.yMax() - p.yMax() * (2 * RT->anchorMax().y - 1) + top);
}
void RectTrfExtension::SetBottom(RectTransform* RT, float bottom) {
  Rect p;
  if (ParentRect(RT, "SetBottom", p)) SetOffsetMinY(RT, p.yMin() + p.yMin() * (2 * RT->anchorMin().y - 1) + bottom);
}

void RectTrfExtension::SetLeftFrom(RectTransform* RT, const MinMax& anchor, float left) {
  Rect p;
  // Measures from the given anchor's minimum line instead of the parent's edge, so the parent's
  // pivot does not matter. Width 200, own anchor 0.5, given anchor 0 and left 10 give -100 + 10 =
  // -90. The rect p is fetched only as a guard: without it, the zero vector returned for a missing
  // parent would still be written as an offset.
  if (ParentRect(RT, "SetLeftFrom", p)) SetOffsetMinX(RT, AnchorToParentSpace(RT, anchor.min - RT->anchorMin()).x + left);
}
void RectTrfExtension::SetRightFrom(RectTransform* RT, const MinMax& anchor, float right) {
  Rect p;
  // Right and top edges use the maximum of both anchors, left and bottom edges the minimum.
  if (ParentRect(RT, "SetRightFrom", p))
    SetOffsetMaxX(RT, AnchorToParentSpace(RT, anchor.max - RT->anchorMax()).x + right);
}
void RectTrfExtension::SetTopFrom(RectTransform* RT, const MinMax& anchor, float top) {
  Rect p;
  if (ParentRect(RT, "SetTopFrom", p)) SetOffsetMaxY(RT, AnchorToParentSpace(RT, anchor.max - RT->anchorMax()).y + top);
}
void RectTrfExtension::SetBottomFrom(RectTransform* RT, const MinMax& anchor, float bottom) {
  Rect p;
  if (ParentRect(RT, "SetBottomFrom", p))
    SetOffsetMinY(RT, AnchorToParentSpace(RT, anchor.min - RT->anchorMin()).y + bottom);
}

// These four place an edge relative to the current anchored position, which is where the pivot is
// when both anchors lie at one point. No parent rect is needed.
void RectTrfExtension::SetRelativeLeft(RectTransform* RT, float left) { SetOffsetMinX(RT, RT->anchoredPosition().x + left); }
void RectTrfExtension::SetRelativeRight(RectTransform* RT, float right) {
  SetOffsetMaxX(RT, RT->anchoredPosition().x + right);
}
void RectTrfExtension::SetRelativeTop(RectTransform* RT, float top) { SetOffsetMaxY(RT, RT->anchoredPosition().y + top); }
void RectTrfExtension::SetRelativeBottom(RectTransform* RT, float bottom) {
  SetOffsetMinY(RT, RT->anchoredPosition().y + bottom);
}

void RectTrfExtension::NormalizeTransform(RectTransform* RT, RectTransform* parent) {
  // Reparenting comes first because keeping the world placement rewrites the local scale and
  // position, which the next two lines then reset. A null parent keeps the present one; rotation
  // is not reset.
  if (parent) RT->SetParent(parent, true);
  RT->set_localScale(Vector3::one());
  RT->set_localPosition(Vector3::zero());
}

void RectTrfExtension::MoveLeft(RectTransform* RT, float left) {
  Rect p;
  if (!ParentRect(RT, "MoveLeft", p)) return;
  const float a = RT->anchorMin().x, b = RT->anchorMax().x, PL = p.xMin();
  // Reduces to PL * (a + b) + left, which puts the pivot left units from the parent's left edge if
  // the parent's pivot is centred and the anchors coincide or RT's pivot is centred too. PL -100,
  // both anchors 0.5 and left 30 give -70.
  SetPosX(RT, PL + PL * (2 * b - 1) + left - PL * (b - a));
}
void RectTrfExtension::MoveRight(RectTransform* RT, float right) {
  Rect p;
  if (!ParentRect(RT, "MoveRight", p)) return;
  const float a = RT->anchorMin().x, b = RT->anchorMax().x, PR = p.xMax();
  // Reduces to PR * (2 - a - b) - right, so positive values move inward from the right edge: PR
  // 100, both anchors 0.5 and right 30 give 70. MoveTop does the same on the y axis.
  SetPosX(RT, PR - PR * (2 * b - 1) - right + PR * (b - a));
}
void RectTrfExtension::MoveTop(RectTransform* RT, float top) {
  Rect p;
  if (!ParentRect(RT, "MoveTop", p)) return;
  const float a = RT->anchorMin().y, b = RT->anchorMax().y, PT = p.yMax();
  SetPosY(RT, PT - PT * (2 * b - 1) - top + PT * (b - a));
}
void RectTrfExtension::MoveBottom(RectTransform* RT, float bottom) {
  Rect p;
  if (!ParentRect(RT, "MoveBottom", p)) return;
  const float a = RT->anchorMin().y, b = RT->anchorMax().y, PB = p.yMin();
  SetPosY(RT, PB + PB * (2 * b - 1) + bottom - PB * (b - a));
}

// Half the size turns a pivot distance into an edge distance, which is exact for a centred pivot:
// width 40 and left 10 put the pivot at 30 and the left edge at 10.
void RectTrfExtension::MoveLeftInside(RectTransform* RT, float left) { MoveLeft(RT, left + GetWidth(RT) * 0.5f); }
void RectTrfExtension::MoveRightInside(RectTransform* RT, float right) { MoveRight(RT, right + GetWidth(RT) * 0.5f); }
void RectTrfExtension::MoveTopInside(RectTransform* RT, float top) { MoveTop(RT, top + GetHeight(RT) * 0.5f); }
void RectTrfExtension::MoveBottomInside(RectTransform* RT, float bottom) {
  MoveBottom(RT, bottom + GetHeight(RT) * 0.5f);
}
// Subtracting half the size brings the opposite edge to the line: with left 0 the right edge
// touches the parent's left edge from outside, and a negative left opens a gap.
void RectTrfExtension::MoveLeftOutside(RectTransform* RT, float left) { MoveLeft(RT, left - GetWidth(RT) * 0.5f); }
void RectTrfExtension::MoveRightOutside(RectTransform* RT, float right) { MoveRight(RT, right - GetWidth(RT) * 0.5f); }
void RectTrfExtension::MoveTopOutside(RectTransform* RT, float top) { MoveTop(RT, top - GetHeight(RT) * 0.5f); }
void RectTrfExtension::MoveBottomOutside(RectTransform* RT, float bottom) {
  MoveBottom(RT, bottom - GetHeight(RT) * 0.5f);
}

void RectTrfExtension::Move(RectTransform* RT, float x, float y) {
  // The point counts from the parent's bottom left corner. Each call keeps the other axis, so
  // their order is free.
  MoveLeft(RT, x);
  MoveBottom(RT, y);
}
void RectTrfExtension::Move(RectTransform* RT, Vector2 point) { Move(RT, point.x, point.y); }
void RectTrfExtension::MoveInside(RectTransform* RT, float x, float y) {
  // With a centred pivot, the rectangle's own bottom left corner lands on (x, y).
  MoveLeft(RT, x + GetWidth(RT) * 0.5f);
  MoveBottom(RT, y + GetHeight(RT) * 0.5f);
}
void RectTrfExtension::MoveInside(RectTransform* RT, Vector2 point) { MoveInside(RT, point.x, point.y); }
void RectTrfExtension::MoveOutside(RectTransform* RT, float x, float y) {
  // With a centred pivot, the rectangle's top right corner lands on (x, y).
  MoveLeft(RT, x - GetWidth(RT) * 0.5f);
  MoveBottom(RT, y - GetHeight(RT) * 0.5f);
}
void RectTrfExtension::MoveOutside(RectTransform* RT, Vector2 point) { MoveOutside(RT, point.x, point.y); }

void RectTrfExtension::MoveFrom(RectTransform* RT, const MinMax& anchor, float x, float y) {
  Rect p;
  if (!ParentRect(RT, "MoveFrom", p)) return;
  // The gap between the two anchor centres, scaled to parent units, moves the origin to the given
  // anchor. In a 200 by 100 parent, going from a centred anchor to the bottom left gives (-100,
  // -50), so the point (10, 5) is stored as (-90, -45).
  const Vector2 v = AnchorToParentSpace(RT, AnchorOrigin(anchor) - AnchorOrigin(RT));
  RT->set_anchoredPosition({v.x + x, v.y + y});
}
void RectTrfExtension::MoveFrom(RectTransform* RT, const MinMax& anchor, Vector2 point) {
  MoveFrom(RT, anchor, point.x, point.y);
}

Vector2 RectTrfExtension::ParentToChildSpace(const RectTransform* RT, float x, float y) {
  Rect p;
  if (!ParentRect(RT, "ParentToChildSpace", p)) return {};
  // Turns a point counted from the bottom left corner of a parent with a centred pivot into one
  // counted from the minimum anchor: width 200, anchor 0.5 and x 10 give -90.
  return {p.xMin() + p.xMin() * (2 * RT->anchorMin().x - 1) + x, p.yMin() + p.yMin() * (2 * RT->anchorMin().y - 1) + y};
}
Vector2 RectTrfExtension::ParentToChildSpace(const RectTransform* RT, Vector2 point) {
  return ParentToChildSpace(RT, point.x, point.y);
}

Vector2 RectTrfExtension::ChildToParentSpace(const RectTransform* RT, float x, float y) {
  Rect p;
  if (!ParentRect(RT, "ChildToParentSpace", p)) return {};
  // Counts from the centre of the anchors, so it undoes ParentToChildSpace only when both anchors
  // coincide: 100 + -90 gives 10 again. The guard above keeps a missing parent from returning the
  // bare (x, y).
  return AnchorOriginParent(RT) + Vector2{x, y};
}
Vector2 RectTrfExtension::ChildToParentSpace(const RectTransform* RT, Vector2 point) {
  return ChildToParentSpace(RT, point.x, point.y);
}

Vector2 RectTrfExtension::ParentToAnchorSpace(const RectTransform* RT, float x, float y) {
  Rect p;
  if (!ParentRect(RT, "ParentToAnchorSpace", p)) return {};
  // A parent with no extent on an axis gives 0 there instead of a division by zero; 50 in a width
  // of 200 gives 0.25.
  return {p.width != 0 ? x / p.width : 0.0f, p.height != 0 ? y / p.height : 0.0f};
}
Vector2 RectTrfExtension::ParentToAnchorSpace(const RectTransform* RT, Vector2 point) {
  return ParentToAnchorSpace(RT, point.x, point.y);
}

Vector2 RectTrfExtension::AnchorToParentSpace(const RectTransform* RT, float x, float y) {
  Rect p;
  if (!ParentRect(RT, "AnchorToParentSpace", p)) return {};
  // A pure scaling with no origin added, which lets callers pass differences between anchors as
  // well as anchors.
  return {x * p.width, y * p.height};
}
Vector2 RectTrfExtension::AnchorToParentSpace(const RectTransform* RT, Vector2 point) {
  return AnchorToParentSpace(RT, point.x, point.y);
}

Vector2 RectTrfExtension::ConvertWorldToAnchored(const RectTransform* from, Vector3 worldPos,
                                                 const engine::Camera* uiCamera) {
  const Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, worldPos);
  Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(from, screen, uiCamera, local);
  const Vector3 again = from->InverseTransformPoint({local.x, local.y, 0});
  return {again.x, again.y};
}

Vector2 RectTrfExtension::SwitchToRectTransform(const RectTransform* from, const RectTransform* to,
                                                const engine::Camera* uiCamera) {
  const Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, from->position()) + PivotOffset(from);
  Vector2 l;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, s, uiCamera, l);
  // The local point counts from the pivot of the target, so adding it to the target's present
  // anchored position gives the position that would bring it over the source. Nothing is moved;
  // the caller applies the result.
  return to->anchoredPosition() + l - PivotOffset(to);
}

void RectTrfExtension::DebugOutput(const RectTransform* /*RT*/) {}

void RectTrfExtension::Log(std::string_view message) { engine::Debug::Log(message); }
