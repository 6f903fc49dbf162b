#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// A scrollable list: dragging (or the mouse wheel) moves `content` inside `viewport` (its own
// rect when unset). Clamped keeps the content covering the view; Elastic lets it overshoot and
// springs back; inertia keeps it gliding after a release. Runs on unscaled time, so lists
// scroll while a dialog has stopped the game.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;          // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 60.0f;  // canvas units per wheel step
  Vector2 velocity;
  Event<Vector2> onValueChanged;

  // 0..1 per axis: 0 shows the left / bottom end, 1 the right / top end.
  Vector2 normalizedPosition() const;
  void set_normalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void set_horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void set_verticalNormalizedPosition(float v) { SetNormalized(1, v); }
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  void LateUpdate() override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  RectTransform* view() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 LocalPoint(const PointerEventData& e) const;
  void SetContentPosition(Vector2 p);
  void SetNormalized(int axis, float v);

  bool dragging_ = false;
  Vector2 pointerStart;
  Vector2 contentStart;
  Vector2 prevPosition;
  bool hasPrev_ = false;
};

}  // namespace engine
