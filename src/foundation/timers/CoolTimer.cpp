/*
 * Keeps a cool-down as a start reading plus a scaled length and compares that sum with the
 * subclass's clock on each query, so nothing has to tick. Ready and blocked are extreme start
 * readings rather than flags, and any restart replaces them.
 */
#include "foundation/timers/CoolTimer.h"

#include <limits>

#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "foundation/text/TextForm.h"

float CoolTimer::ReadyReading() { return std::numeric_limits<float>::lowest(); }

float CoolTimer::BlockedReading(float length) {
  // Highest float less the length less 1: in float arithmetic that is the highest float itself.
  return std::numeric_limits<float>::max() - length - 1.0f;
}

bool CoolTimer::IsCooltimeEnd() const { return GetCurrentTime() > OriginalActiveTime_ + Total(); }
float CoolTimer::GetCoolEndTime() const { return OriginalActiveTime_ + Total(); }
void CoolTimer::SetCoolFinished() { OriginalActiveTime_ = ReadyReading(); }

void CoolTimer::RestartCooltime() {
  // Drops the correction left by an earlier rescale or head start, which would otherwise shorten
  // or lengthen the new run's remaining time. The scale is kept.
  _scaleChangedCorrection = 0;
  OriginalActiveTime_ = GetCurrentTime();
}

void CoolTimer::RestartCooltime(float withDifferentTime) {
  RestartCooltime();
  OriginalLength_ = withDifferentTime;
}

void CoolTimer::RestartCoolTimeWithPassedTime(float passedTime) {
  _scaleChangedCorrection = passedTime;
  OriginalActiveTime_ = GetCurrentTime();
}

void CoolTimer::ScaleTimer(float newScale) {
  // The ratio needs the old scale, so it is taken before the overwrite.
  const float ratio = newScale / OriginalScale_;
  const float elapsed = GetCurrentTime() - OriginalActiveTime_;
  OriginalScale_ = newScale;
  // With length 10, 4 s elapsed and scale 1 to 2, the correction is 2 * 4 - 4 = 4, so 20 - 4 - 4 =
  // 12 s remain, still 60 %.
  _scaleChangedCorrection = ratio * (_scaleChangedCorrection + elapsed) - elapsed;
}

float CoolTimer::GetRemainingCoolTime() const {
  return OriginalActiveTime_ - _scaleChangedCorrection + Total() - GetCurrentTime();
}

float CoolTimer::GetRatio() const {
  return engine::Mathf::Clamp((OriginalActiveTime_ + Total() - GetCurrentTime()) / Total(), 0.0f, 1.0f);
}

std::string CoolTimer::GetTimerStatus() const {
  return FormatText(GetRemainingCoolTime(), "F2") + "/" + FormatText(Total(), "F2");
}

float GameCoolTimer::GetCurrentTime() const { return static_cast<float>(engine::Time::time); }
float RealCoolTimer::GetCurrentTime() const { return static_cast<float>(engine::Time::realtimeSinceStartup); }
