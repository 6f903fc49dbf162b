#pragma once
#include <memory>
#include <string>
#include <type_traits>

// A polled cool-down: started at a clock reading, it reports whether its length has passed, the
// time left and the fraction left. Seconds as floats. The subclass chooses the clock.
class CoolTimer {
 public:
  virtual ~CoolTimer() = default;

  // A timer of length f_d, over at once when IsUsableAtStart, else blocked until restarted.
  template <typename T>
    requires std::is_base_of_v<CoolTimer, T> && std::is_default_constructible_v<T>
  static std::unique_ptr<T> CreateCoolTimer(float f_d, bool IsUsableAtStart) {
    auto t = std::make_unique<T>();
    t->OriginalLength_ = f_d;
    t->OriginalActiveTime_ = IsUsableAtStart ? ReadyReading() : BlockedReading(f_d);
    return t;
  }

  float OriginalActiveTime() const { return OriginalActiveTime_; }
  float OriginalLength() const { return OriginalLength_; }
  float OriginalScale() const { return OriginalScale_; }

  // Strictly after the end reading; the correction is not used.
  bool IsCooltimeEnd() const;
  float GetCoolEndTime() const;
  void SetCoolFinished();
  void RestartCooltime();
  void RestartCooltime(float withDifferentTime);
  // Counts passedTime as already elapsed for the remaining time (not for IsCooltimeEnd).
  void RestartCoolTimeWithPassedTime(float passedTime);
  // Rescales the length and keeps the fraction already done; a current scale of 0 divides by 0.
  void ScaleTimer(float newScale);
  // Not clamped: negative once over, huge while blocked.
  float GetRemainingCoolTime() const;
  // The fraction left, 1 at the start and 0 at the end; a length of 0 divides by 0.
  float GetRatio() const;
  // "remaining/total", each with two decimals.
  std::string GetTimerStatus() const;

  // The lowest finite float: a start reading whose cool-down is long over.
  static float ReadyReading();
  // A start reading whose cool-down never ends (the highest finite float, in float arithmetic).
  static float BlockedReading(float length);

 protected:
  CoolTimer() = default;
  // The clock in seconds.
  virtual float GetCurrentTime() const = 0;

  float _scaleChangedCorrection = 0;

 private:
  float Total() const { return OriginalLength_ * OriginalScale_; }

  float OriginalActiveTime_ = 0;
  float OriginalLength_ = 0;
  float OriginalScale_ = 1;
};

// A cool-down on game time: it follows the global time scale and stands still at scale 0.
class GameCoolTimer : public CoolTimer {
 public:
  GameCoolTimer() = default;

 protected:
  float GetCurrentTime() const override;
};

// A cool-down on real time, unaffected by the time scale.
class RealCoolTimer : public CoolTimer {
 public:
  RealCoolTimer() = default;

 protected:
  float GetCurrentTime() const override;
};

struct TimerExtension {
  static std::string ToString(const CoolTimer& timer) { return timer.GetTimerStatus(); }
};
