/*
 * Turns a call on an engine object into a ready tween by pairing a getter and a setter for one
 * property. Most value shortcuts hand their pair to Bound, which checks the object and names it as
 * target; the shake and punch shortcuts do the same through Shake. MaterialFloat on a bare
 * Material calls To directly and guards its access with a weak pointer instead. The start value is
 * read when the tween starts, not when the shortcut is called, so changes made in between are
 * picked up.
 */
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

// The typed shortcuts of Tween: getter/setter tweens bound to one engine object, which becomes
// the tween's target (so the tween dies with it and the accessors never touch a dead object).
namespace engine {
namespace {

// A missing object gives a tween that is already killed, so chained settings stay harmless.
void ReportMissing() { Debug::LogError("Tween: the object to animate is null; nothing is tweened"); }

// Callers spell out only T; the object and accessor types are deduced. The accessors take the
// object as an argument, so the lambdas passed in capture no pointer themselves and Bound alone
// decides how the object is held.
template <typename T, typename Obj, typename Get, typename Set>
std::shared_ptr<Tweener<T>> Bound(Obj* obj, Get get, Set set, T end, float duration) {
  if (!obj) {
    ReportMissing();
    auto dead = Tween::To(std::function<T()>([] { return T{}; }), std::function<void(T)>([](T) {}), end, duration);
    dead->Kill();
    return dead;
  }
  auto t = Tween::To(std::function<T()>([obj, get] { return get(obj); }),
                     std::function<void(T)>([obj, set](T v) { set(obj, v); }), end, duration);
  // The lambdas above hold obj as a raw pointer, so this line is what ties their use to its
  // lifetime.
  t->SetTarget(obj);
  return t;
}

}  // namespace

// Writes color.a alone, so red, green and blue can be changed by other code while the fade runs.
std::shared_ptr<Tweener<float>> Tween::Fade(Graphic* g, float endAlpha, float duration) {
  return Bound<float>(g, [](Graphic* o) { return o->color.a; }, [](Graphic* o, float v) { o->color.a = v; },
                      endAlpha, duration);
}

std::shared_ptr<Tweener<float>> Tween::Fade(SpriteRenderer* r, float endAlpha, float duration) {
  return Bound<float>(r, [](SpriteRenderer* o) { return o->color.a; },
                      [](SpriteRenderer* o, float v) { o->color.a = v; }, endAlpha, duration);
}

// Drives the group's own alpha field and leaves the colors of individual graphics as they are.
std::shared_ptr<Tweener<float>> Tween::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Bound<float>(group, [](CanvasGroup* o) { return o->alpha; }, [](CanvasGroup* o, float v) { o->alpha = v; },
                      endAlpha, duration);
}

// Writes all four channels, alpha included. Run together with a Fade on the same graphic,
// whichever is applied later in the frame decides the alpha.
std::shared_ptr<Tweener<Color>> Tween::ColorTo(Graphic* g, Color endColor, float duration) {
  return Bound<Color>(g, [](Graphic* o) { return o->color; }, [](Graphic* o, Color v) { o->color = v; }, endColor,
                      duration);
}

std::shared_ptr<Tweener<Color>> Tween::ColorTo(SpriteRenderer* r, Color endColor, float duration) {
  return Bound<Color>(r, [](SpriteRenderer* o) { return o->color; }, [](SpriteRenderer* o, Color v) { o->color = v; },
                      endColor, duration);
}

// Writes the whole vector, so it overrides a MoveX or MoveY on the same transform that was applied
// earlier in the frame.
std::shared_ptr<Tweener<Vector3>> Tween::Move(Transform* t, Vector3 end, float duration) {
  return Bound<Vector3>(t, [](Transform* o) { return o->position(); },
                        [](Transform* o, Vector3 v) { o->set_position(v); }, end, duration);
}

// The setter reads the position afresh for each write and replaces x only. At (1, 2, 3), writing 5
// gives (5, 2, 3), so a MoveX and a MoveY can run side by side.
std::shared_ptr<Tweener<float>> Tween::MoveX(Transform* t, float endX, float duration) {
  return Bound<float>(
      t, [](Transform* o) { return o->position().x; },
      [](Transform* o, float v) {
        Vector3 p = o->position();
        p.x = v;
        o->set_position(p);
      },
      endX, duration);
}

std::shared_ptr<Tweener<float>> Tween::MoveY(Transform* t, float endY, float duration) {
  return Bound<float>(
      t, [](Transform* o) { return o->position().y; },
      [](Transform* o, float v) {
        Vector3 p = o->position();
        p.y = v;
        o->set_position(p);
      },
      endY, duration);
}

// The end value is in the space of localPosition, unlike that of Move, which is in the space of
// position.
std::shared_ptr<Tweener<Vector3>> Tween::LocalMove(Transform* t, Vector3 end, float duration) {
  return Bound<Vector3>(t, [](Transform* o) { return o->localPosition(); },
                        [](Transform* o, Vector3 v) { o->set_localPosition(v); }, end, duration);
}

// Like MoveX, rereads the vector before each write, here from localPosition, so y and z keep
// whatever other code gave them.
std::shared_ptr<Tweener<float>> Tween::LocalMoveX(Transform* t, float endX, float duration) {
  return Bound<float>(
      t, [](Transform* o) { return o->localPosition().x; },
      [](Transform* o, float v) {
        Vector3 p = o->localPosition();
        p.x = v;
        o->set_localPosition(p);
      },
      endX, duration);
}

std::shared_ptr<Tweener<float>> Tween::LocalMoveY(Transform* t, float endY, float duration) {
  return Bound<float>(
      t, [](Transform* o) { return o->localPosition().y; },
      [](Transform* o, float v) {
        Vector3 p = o->localPosition();
        p.y = v;
        o->set_localPosition(p);
      },
      endY, duration);
}

std::shared_ptr<Tweener<Vector2>> Tween::AnchorPos(RectTransform* rt, Vector2 end, float duration) {
  return Bound<Vector2>(rt, [](RectTransform* o) { return o->anchoredPosition(); },
                        [](RectTransform* o, Vector2 v) { o->set_anchoredPosition(v); }, end, duration);
}

// Takes y from the object at the moment of writing, not from when the tween was made, so it
// combines with AnchorPosY.
std::shared_ptr<Tweener<float>> Tween::AnchorPosX(RectTransform* rt, float endX, float duration) {
  return Bound<float>(
      rt, [](RectTransform* o) { return o->anchoredPosition().x; },
      [](RectTransform* o, float v) { o->set_anchoredPosition({v, o->anchoredPosition().y}); }, endX, duration);
}

std::shared_ptr<Tweener<float>> Tween::AnchorPosY(RectTransform* rt, float endY, float duration) {
  return Bound<float>(
      rt, [](RectTransform* o) { return o->anchoredPosition().y; },
      [](RectTransform* o, float v) { o->set_anchoredPosition({o->anchoredPosition().x, v}); }, endY, duration);
}

// Blends the angle as a plain number, with no search for the shorter way round. From 350 to 10 the
// halfway value is 180, so the object turns back by 340 degrees; pass 370 to turn on by 20.
std::shared_ptr<Tweener<float>> Tween::Rotate(Transform* t, float endDegrees, float duration) {
  return Bound<float>(t, [](Transform* o) { return o->rotationZ(); },
                      [](Transform* o, float v) { o->set_rotationZ(v); }, endDegrees, duration);
}

// Follows the same plain number path as Rotate, but on localRotationZ.
std::shared_ptr<Tweener<float>> Tween::LocalRotate(Transform* t, float endDegrees, float duration) {
  return Bound<float>(t, [](Transform* o) { return o->localRotationZ(); },
                      [](Transform* o, float v) { o->set_localRotationZ(v); }, endDegrees, duration);
}

std::shared_ptr<Tweener<Vector3>> Tween::Scale(Transform* t, Vector3 end, float duration) {
  return Bound<Vector3>(t, [](Transform* o) { return o->localScale(); },
                        [](Transform* o, Vector3 v) { o->set_localScale(v); }, end, duration);
}

// Gives all three axes the same end, z included. The axes still start from their own current
// values, so a scale of (1, 2, 1) heading for 3 becomes uniform only at the end.
std::shared_ptr<Tweener<Vector3>> Tween::Scale(Transform* t, float end, float duration) {
  return Scale(t, Vector3{end, end, end}, duration);
}

// The lambdas capture the property name by value, because the caller's string may be gone long
// before the tween reads or writes it.
std::shared_ptr<Tweener<float>> Tween::MaterialFloat(Graphic* g, const std::string& property, float end,
                                                     float duration) {
  return Bound<float>(
      g, [property](Graphic* o) { return o->GetMaterialFloat(property); },
      [property](Graphic* o, float v) { o->SetMaterialFloat(property, v); }, end, duration);
}

std::shared_ptr<Tweener<float>> Tween::MaterialFloat(SpriteRenderer* r, const std::string& property, float end,
                                                     float duration) {
  return Bound<float>(
      r, [property](SpriteRenderer* o) { return o->GetMaterialFloat(property); },
      [property](SpriteRenderer* o, float v) { o->SetMaterialFloat(property, v); }, end, duration);
}

// No target is set here, so the weak pointer is the only lifetime guard. A null or freed material
// reads as 0 and ignores writes.
std::shared_ptr<Tweener<float>> Tween::MaterialFloat(const std::shared_ptr<Material>& material,
                                                     const std::string& property, float end, float duration) {
  // The material is no engine object: held weakly, a freed one is simply no longer written.
  std::weak_ptr<Material> weak = material;
  return To(
      [weak, property] {
        // lock() gives shared ownership for the length of this call, so the material cannot be
        // freed between the test and the read.
        auto m = weak.lock();
        return m ? m->GetFloat(property) : 0.0f;
      },
      [weak, property](float v) {
        if (auto m = weak.lock()) m->SetFloat(property, v);
      },
      end, duration);
}

// orthographicSize is half the visible height: an end size of 5 shows 10 world units from bottom
// to top.
std::shared_ptr<Tweener<float>> Tween::OrthoSize(Camera* camera, float endSize, float duration) {
  return Bound<float>(camera, [](Camera* o) { return o->orthographicSize; },
                      [](Camera* o, float v) { o->orthographicSize = v; }, endSize, duration);
}

// The blended value is written without a clamp, so an ease that goes past 1 also takes the volume
// past endVolume.
std::shared_ptr<Tweener<float>> Tween::Volume(AudioSource* source, float endVolume, float duration) {
  return Bound<float>(source, [](AudioSource* o) { return o->volume; },
                      [](AudioSource* o, float v) { o->volume = v; }, endVolume, duration);
}

namespace {

// Counterpart of Bound for shakes and punches. The accessors arrive already bound to t; for a null
// t they are dropped uncalled, and a killed tween with harmless accessors is returned.
TweenPtr Shake(Transform* t, float duration, ShakeTween::Getter get, ShakeTween::Setter set,
               ShakeTween::Settings settings) {
  if (!t) {
    ReportMissing();
    auto dead = ShakeTween::Create([] { return Vector3{}; }, [](Vector3) {}, duration, settings);
    dead->Kill();
    return dead;
  }
  auto tween = ShakeTween::Create(std::move(get), std::move(set), duration, settings);
  tween->SetTarget(t);
  return tween;
}

// Only captures the pointer, so the shortcuts may call this with a null t before Shake has checked
// it. The same holds for the other accessor makers below.
ShakeTween::Getter LocalPosition(Transform* t) {
  return [t] { return t->localPosition(); };
}
ShakeTween::Setter SetLocalPosition(Transform* t) {
  return [t](Vector3 v) { t->set_localPosition(v); };
}
// Packs the single angle into z, since a shake works on a Vector3.
ShakeTween::Getter LocalRotation(Transform* t) {
  return [t] { return Vector3{0, 0, t->localRotationZ()}; };
}
// Uses only z of the shaken vector; x and y are dropped, so a rotation about those axes cannot be
// produced here.
ShakeTween::Setter SetLocalRotation(Transform* t) {
  return [t](Vector3 v) { t->set_localRotationZ(v.z); };
}
ShakeTween::Getter LocalScale(Transform* t) {
  return [t] { return t->localScale(); };
}
ShakeTween::Setter SetLocalScale(Transform* t) {
  return [t](Vector3 v) { t->set_localScale(v); };
}

// Leaves punch and elasticity at the defaults of Settings, as they belong to PunchSettings.
ShakeTween::Settings ShakeSettings(Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  ShakeTween::Settings s;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fadeOut;
  return s;
}

// Shares the strength field with shakes: with punch set, it carries the punch vector. Randomness,
// snapping and fadeOut keep their defaults.
ShakeTween::Settings PunchSettings(Vector3 punch, int vibrato, float elasticity) {
  ShakeTween::Settings s;
  s.punch = true;
  s.strength = punch;
  s.vibrato = vibrato;
  s.elasticity = elasticity;
  return s;
}

}  // namespace

TweenPtr Tween::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut) {
  return Shake(t, duration, LocalPosition(t), SetLocalPosition(t),
               ShakeSettings(strength, vibrato, randomness, snapping, fadeOut));
}

// Passes false for snapping, which only ShakePosition offers as a parameter.
TweenPtr Tween::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                              bool fadeOut) {
  return Shake(t, duration, LocalRotation(t), SetLocalRotation(t),
               ShakeSettings(strength, vibrato, randomness, false, fadeOut));
}

TweenPtr Tween::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
  return Shake(t, duration, LocalScale(t), SetLocalScale(t), ShakeSettings(strength, vibrato, randomness, false, fadeOut));
}

// Takes the vector before the duration, the reverse of the Shake shortcuts; mind the order when
// changing one into the other.
TweenPtr Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Shake(t, duration, LocalPosition(t), SetLocalPosition(t), PunchSettings(punch, vibrato, elasticity));
}

TweenPtr Tween::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Shake(t, duration, LocalRotation(t), SetLocalRotation(t), PunchSettings(punch, vibrato, elasticity));
}

TweenPtr Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Shake(t, duration, LocalScale(t), SetLocalScale(t), PunchSettings(punch, vibrato, elasticity));
}

}  // namespace engine
