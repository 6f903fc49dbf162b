#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a ray or line cast; tests false when nothing was hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;       // world position of the hit
  Vector2 normal;      // surface normal at the hit, pointing back along the ray
  float distance = 0;  // from the origin, world units
  float fraction = 0;  // distance / the cast's length
  explicit operator bool() const { return static_cast<bool>(collider); }
  Transform* transform() const;
  Rigidbody2D* rigidbody() const;
};

// Settings and queries of the 2D physics world. Layers are those of GameObject::layer() (0..31);
// masks are bit sets of layers. Queries see the transforms as they are at the call, include
// triggers, and skip colliders that are off or whose rigidbody is not simulated.
class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  // Casts longer than this many world units are cut there.
  static constexpr float MaxCastLength = 10000.0f;

  // The collision matrix, symmetric; every pair collides by default. A changed entry applies to
  // existing contacts at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Which collider a point pick returns where several overlap: the one on the layer of higher
  // priority, then the one created last. A layer's priority is its index unless set here.
  static void SetLayerPriority(int layer, int priority);
  static int GetLayerPriority(int layer);

  // World gravity (units per second squared), scaled per body by gravityScale; default zero.
  static Vector2 gravity();
  static void set_gravity(Vector2 g);

  // Colliders overlapping the circle, in the order they were created.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
  // The first of OverlapCircleAll, or null.
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
  // The collider under the point by pick priority (see SetLayerPriority), or null.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
  // Every collider under the point, by pick priority.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);

  // The first collider along the ray. A collider containing the origin is hit at distance 0
  // (the best by pick priority); a zero direction or distance makes the cast a point pick.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                              int layerMask = AllLayers);
  // Every collider along the ray, nearest first (those containing the origin first).
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                              int layerMask = AllLayers);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = AllLayers);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = AllLayers);
};

}  // namespace engine
