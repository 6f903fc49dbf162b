#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation (degrees about z) and scale relative to the parent; the hierarchy itself
// lives on the game object and is reached through here.
class Transform : public Component {
 public:
  ~Transform() override = default;

  Vector3 localPosition() const { return localPosition_; }
  virtual void set_localPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  Vector3 localEulerAngles() const { return localEuler_; }
  void set_localEulerAngles(Vector3 e) {
    localEuler_ = e;
    Moved();
  }
  float localRotationZ() const { return localEuler_.z; }
  void set_localRotationZ(float deg) {
    localEuler_.z = deg;
    Moved();
  }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }

  Vector3 position() const;
  void set_position(Vector3 p);
  // World rotation about z in degrees.
  float rotationZ() const;
  void set_rotationZ(float deg);
  Vector3 eulerAngles() const { return {0, 0, rotationZ()}; }
  void set_eulerAngles(Vector3 e) { set_rotationZ(e.z); }
  Vector3 lossyScale() const;
  Vector3 up() const;
  Vector3 right() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 dir) const;
  void Translate(Vector3 delta) { set_position(position() + delta); }

  Transform* parent() const;
  // Moves under a new parent (null: a root); keeps the world position unless told otherwise.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name path ("Panel/Title"), inactive ones included; null when there is none.
  Transform* Find(const std::string& path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;

  // Counts the changes that can move, reshape or re-layer a 2D collider or body: writes to a
  // transform with one on it or below it, their reparenting, collider settings and layers. The
  // physics world hands the scene to Box2D again only when the count moved.
  static uint64_t physicsChanges() { return physicsChanges_; }
  static void TouchPhysics() { ++physicsChanges_; }
  // Marks this transform and its parents as carrying physics below them; body: a rigidbody sits
  // on this transform. The marks stay for the transform's life.
  void WatchForPhysics(bool body);
  // Whether a rigidbody has ever stood below another one; until then the poses Box2D writes back
  // move no other body.
  static bool bodiesNest() { return bodiesNest_; }

 protected:
  void Moved() {
    if (carriesPhysics_) ++physicsChanges_;
  }

  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};

 private:
  bool BodyAtOrAbove() const;
  void MarkUp(bool body);

  static inline uint64_t physicsChanges_ = 0;
  static inline bool bodiesNest_ = false;
  static const bool nestReset_;
  bool carriesPhysics_ = false;
  bool carriesBody_ = false;  // a rigidbody on this transform or below it
  bool bodyHere_ = false;
};

}  // namespace engine
