/*
 * A cool-down held as a start reading and a length, with the clock chosen once at construction. It
 * borrows CoolTimer's extreme readings for the ready and blocked states; starting it overwrites
 * either one with the present reading.
 */
#include "foundation/timers/CoolTimerReal.h"

#include <limits>

#include "engine/core/Math.h"
#include "engine/time/Time.h"
#include "foundation/text/TextForm.h"
#include "foundation/timers/CoolTimer.h"

CoolTimerReal::CoolTimerReal(float f_d, bool IsUsableAtStart, bool useGameTime)
    : _useGameOrRealTime(useGameTime),
      _activatedTime(IsUsableAtStart ? CoolTimer::ReadyReading() : CoolTimer::BlockedReading(f_d)),
      _cooltimeLength(f_d) {}

float CoolTimerReal::Now() const {
  return static_cast<float>(_useGameOrRealTime ? engine::Time::time : engine::Time::realtimeSinceStartup);
}

// The length is untouched, so a later StartCooltime() runs for the same time.
void CoolTimerReal::ForceEndCooltime() { _activatedTime = CoolTimer::ReadyReading(); }
void CoolTimerReal::StartCooltime() { _activatedTime = Now(); }

void CoolTimerReal::StartCooltime(float withDifferentTime) {
  _activatedTime = Now();
  _cooltimeLength = withDifferentTime;
}

// Also moves the end of a running cool-down: started at 100 and cut from 10 to 4, it is over at
// 105.
void CoolTimerReal::ModifyTimeLength(float newTimeLength) { _cooltimeLength = newTimeLength; }

float CoolTimerReal::GetRemainingCoolTime() const {
  return engine::Mathf::Clamp(_cooltimeLength + _activatedTime - Now(), 0.0f, std::numeric_limits<float>::max());
}

// At the exact end reading this is still false although the remaining time is already 0.
bool CoolTimerReal::IsCooltimeEnd() const { return Now() > _activatedTime + _cooltimeLength; }

std::string CoolTimerReal::GetDebugTimer() const {
  return FormatText(GetRemainingCoolTime(), "F2") + "/" + FormatText(_cooltimeLength, "F2");
}
