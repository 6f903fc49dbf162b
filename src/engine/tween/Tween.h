#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Guard.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class AudioSource;
class Camera;
class CanvasGroup;
class Graphic;
class Material;
class RectTransform;
class SpriteRenderer;
class Transform;
class TweenRunner;
class TweenSequence;
template <typename T>
class Tweener;

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the last one ended
};

// Something that changes over time, driven once per frame in the engine's tween phase (after
// routines, before LateUpdate): a value tween (Tweener), a sequence of tweens (TweenSequence) or
// a shake. Tweens are created through the static factories below and start playing in the first
// frame that begins after their creation, so one created during frame n first moves in frame
// n + 1, like a routine started in frame n.
//
// A tween's timeline is its delay followed by its loops. It starts (takes its start value, runs
// OnStart; both once, a Restart keeps them) when the delay is over, and completes at the end of its last loop; with autoKill (the
// default) it is killed right after completing. Handles stay valid after the end: IsActive()
// reads false once the tween is killed, IsComplete() tells whether it reached its end.
//
// Targets: a tween may name the engine object it animates (the typed shortcuts do). It holds the
// target weakly and is killed, without any callback, as soon as the target is destroyed; it can be
// killed with every other tween of that target through KillTarget. Several tweens may drive one
// property: each applies its own value every frame, in creation order, so the newest wins.
//
// Settings (the Set... and On... calls) return the tween for chaining and are meant for before
// the start; the delay, the from/relative modes and the speed-based duration are read once, at
// the start. Callbacks are guarded: an exception is logged and ends only that callback.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Value tweens through a getter and a setter: from the getter's value at the start to endValue
  // over duration seconds.
  static std::shared_ptr<Tweener<float>> To(std::function<float()> getter, std::function<void(float)> setter,
                                            float endValue, float duration);
  static std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                              Vector2 endValue, float duration);
  static std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                              Vector3 endValue, float duration);
  static std::shared_ptr<Tweener<Color>> To(std::function<Color()> getter, std::function<void(Color)> setter,
                                            Color endValue, float duration);
  // An empty sequence; fill it before its first frame (engine/tween/TweenSequence.h).
  static std::shared_ptr<TweenSequence> Sequence();

  // Typed shortcuts: each targets the given object. Alpha tweens change only the alpha channel.
  static std::shared_ptr<Tweener<float>> Fade(Graphic* graphic, float endAlpha, float duration);
  static std::shared_ptr<Tweener<float>> Fade(SpriteRenderer* renderer, float endAlpha, float duration);
  static std::shared_ptr<Tweener<float>> Fade(CanvasGroup* group, float endAlpha, float duration);
  static std::shared_ptr<Tweener<Color>> ColorTo(Graphic* graphic, Color endColor, float duration);
  static std::shared_ptr<Tweener<Color>> ColorTo(SpriteRenderer* renderer, Color endColor, float duration);
  // World position, one world axis, local position, one local axis.
  static std::shared_ptr<Tweener<Vector3>> Move(Transform* t, Vector3 endPosition, float duration);
  static std::shared_ptr<Tweener<float>> MoveX(Transform* t, float endX, float duration);
  static std::shared_ptr<Tweener<float>> MoveY(Transform* t, float endY, float duration);
  static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform* t, Vector3 endPosition, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveX(Transform* t, float endX, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveY(Transform* t, float endY, float duration);
  static std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform* rt, Vector2 endPosition, float duration);
  static std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform* rt, float endX, float duration);
  static std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform* rt, float endY, float duration);
  // Rotation about z in degrees (world or local), no wrapping: 350 to 10 turns back 340 degrees.
  static std::shared_ptr<Tweener<float>> Rotate(Transform* t, float endDegrees, float duration);
  static std::shared_ptr<Tweener<float>> LocalRotate(Transform* t, float endDegrees, float duration);
  static std::shared_ptr<Tweener<Vector3>> Scale(Transform* t, Vector3 endScale, float duration);
  static std::shared_ptr<Tweener<Vector3>> Scale(Transform* t, float endScale, float duration);
  // A named float of the object's material (at the moment of each step: a material swapped
  // mid-tween gets the rest). The material overload holds the material weakly and has no target.
  static std::shared_ptr<Tweener<float>> MaterialFloat(Graphic* graphic, const std::string& property, float end,
                                                       float duration);
  static std::shared_ptr<Tweener<float>> MaterialFloat(SpriteRenderer* renderer, const std::string& property,
                                                       float end, float duration);
  static std::shared_ptr<Tweener<float>> MaterialFloat(const std::shared_ptr<Material>& material,
                                                       const std::string& property, float end, float duration);
  static std::shared_ptr<Tweener<float>> OrthoSize(Camera* camera, float endSize, float duration);
  static std::shared_ptr<Tweener<float>> Volume(AudioSource* source, float endVolume, float duration);

  // Shakes move the value randomly around where it was at the start and end there: strength is
  // the largest offset per axis, vibrato the swings per second, randomness (degrees, 0..180) how
  // far each swing's direction strays from straight back; fadeOut shrinks the swings towards the
  // end; snapping rounds to whole units. Position shakes move the local position; rotation
  // shakes use strength.z (degrees about z). Draws come from engine::Random, at the start.
  static TweenPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90, bool snapping = false, bool fadeOut = true);
  static TweenPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90, bool fadeOut = true);
  static TweenPtr ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  // Punches swing from the start value to start + punch and back, vibrato swings a second, the
  // rebounds reaching `elasticity` (0..1) of the first swing, all shrinking towards the end,
  // where the value is back at the start.
  static TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
  static TweenPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
  static TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Kills the live tweens (not those inside sequences) with this id / this target; complete
  // first runs each to its end (and OnComplete). Returns how many were killed.
  static int Kill(const std::string& id, bool complete = false);
  static int Kill(const char* id, bool complete = false);
  static int KillTarget(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const std::string& id);
  static bool IsTweeningTarget(const Object* target);
  // Live tweens outside sequences.
  static int ActiveCount();
  // The ease of value tweens that set none (sequences and shakes default to Linear).
  static Ease defaultEase();
  static void SetDefaultEase(Ease ease);

  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(EaseFunction curve);
  TweenPtr SetDelay(float seconds);
  // loops < 0: endless; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetId(std::string id);
  // Null clears the target.
  TweenPtr SetTarget(Object* target);
  // true: driven by unscaled time (runs while the game's time scale is 0); false: scaled time.
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetAutoKill(bool autoKill);
  // Value tweens: the end value is an offset from the start value.
  virtual TweenPtr SetRelative(bool relative = true);
  // Value tweens: play from the end value back to the current one; the value jumps to the
  // from-value now. relative: the from-value is the current value plus the end value.
  virtual TweenPtr From(bool relative = false);
  // Value tweens: the duration is a speed in units per second; the real duration is worked out
  // at the start from the distance. Not for tweens placed in sequences.
  virtual TweenPtr SetSpeedBased(bool speedBased = true);
  TweenPtr OnStart(TweenCallback callback);
  TweenPtr OnUpdate(TweenCallback callback);
  TweenPtr OnStepComplete(TweenCallback callback);
  TweenPtr OnComplete(TweenCallback callback);
  TweenPtr OnKill(TweenCallback callback);

  void Play();
  void Pause();
  // Back to the start values, then playing; the delay is played again when includeDelay.
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind();
  // Jumps to the end (of the current loop for endless tweens) and completes.
  void Complete();
  // Ends the tween (OnKill runs); complete first runs it to its end.
  void Kill(bool complete = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsStarted() const { return started_; }
  bool IsInSequence() const { return parent_ != nullptr; }
  const std::string& id() const { return id_; }
  // Null when there is none or it was destroyed.
  Object* target() const { return target_.Get(); }
  // Seconds of one loop (a sequence: its content).
  float Duration() const { return static_cast<float>(duration_); }
  float Delay() const { return static_cast<float>(delay_); }
  // Negative: endless.
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  // Seconds played since the start, all loops, delay excluded.
  float Elapsed() const;

 protected:
  Tween() = default;

  struct LoopPoint {
    int loop = 0;
    double t = 0;        // 0..1 within the loop
    double seconds = 0;  // the same in seconds (exact where t is not: 0.25 of 2.25 s)
  };

  // Creates and registers with the running engine's tween runner.
  template <typename T, typename... Args>
  static std::shared_ptr<T> Make(Args&&... args) {
    std::shared_ptr<T> t(new T(std::forward<Args>(args)...));
    Register(t);
    return t;
  }
  static void Register(const TweenPtr& tween);

  // Called once when the delay is over; false when the tween cannot run (it was killed).
  virtual bool Startup() { return true; }
  // Shows the tween at point b of loop b.loop, coming from point a of the same loop.
  virtual void Render(LoopPoint a, LoopPoint b) = 0;
  // A new loop begins (after OnStepComplete of the one before).
  virtual void BeginLoop(int /*loop*/) {}
  // Puts the values back to where they were at the start.
  virtual void ResetToStart() {}
  virtual void KillChildren() {}

  // Moves the playhead to `position` seconds of the timeline (clamped to it), with every start,
  // loop and completion on the way.
  void Goto(double position);
  // Progress of the ease at normalised time p; a custom curve that throws reads as linear.
  float EaseAt(double p) const;
  double Span() const;
  LoopPoint PointAt(double position) const;
  // False once the named target is gone; a tween without target is always alive.
  bool TargetAlive() const { return !hasTarget_ || static_cast<bool>(target_); }
  // Ends the tween; notify runs OnKill.
  void KillInternal(bool notify);
  // Runs a getter or setter of the tweened value (where names it in the log) while the target
  // lives; a dead target, or a call that throws, ends the tween without callbacks.
  template <typename F>
  bool TouchValue(const char* where, F&& call) {
    if (TargetAlive() && Guarded(where, call)) return true;
    KillInternal(false);
    return false;
  }
  void Fire(const TweenCallback& callback, const char* where);
  bool Locked(const char* what) const;

  double delay_ = 0;
  double duration_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  EaseFunction customEase_;
  bool relative_ = false;
  bool speedBased_ = false;
  // Added to the loop index by an incremental sequence, so each of its loops shifts the values.
  int inheritedIncrement_ = 0;
  TweenSequence* parent_ = nullptr;  // the sequence that owns and drives this tween

 private:
  friend class TweenRunner;
  friend class TweenSequence;

  // One frame of the runner: dt seconds of the tween's clock.
  void Advance(double dt);
  void Finish();
  static TweenRunner* Runner();

  std::string id_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool endlessCompleted_ = false;  // Complete() ended an endless tween at its current loop
  int createdFrame_ = 0;
  double position_ = 0;  // seconds into the timeline, delay included
  TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine

// The value tween completes the factories' return types, so including this header is enough.
#include "engine/tween/Tweener.h"
