#pragma once

namespace engine {
class Behaviour;
class Component;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// The UI rectangle of an object, transform, component or UI element, or null.
struct Cast {
  // Null for a missing or destroyed object; otherwise its rect transform (null when it has none).
  static engine::RectTransform* RT(const engine::GameObject* go);
  // The transform itself when it is a rect transform.
  static engine::RectTransform* RT(engine::Transform* t);
  // The component's transform when it is a rect transform. The component must not be null
  // (NullReferenceError).
  static engine::RectTransform* RT(const engine::Component* c);
  // UI elements (every widget is a behaviour): null when missing or destroyed.
  static engine::RectTransform* RT(const engine::Behaviour* ui);
};
