#pragma once
#include <string>

// A polled cool-down that picks its clock by a flag: game time (scaled) or real time.
class CoolTimerReal {
 public:
  CoolTimerReal(float f_d, bool IsUsableAtStart, bool useGameTime);

  void ForceEndCooltime();
  void StartCooltime();
  void StartCooltime(float withDifferentTime);
  // Changes the length; the start reading stays.
  void ModifyTimeLength(float newTimeLength);
  // Seconds left, clamped to 0 and above.
  float GetRemainingCoolTime() const;
  // Strictly after the end reading.
  bool IsCooltimeEnd() const;
  // "remaining/length", each with two decimals.
  std::string GetDebugTimer() const;

 private:
  float Now() const;

  bool _useGameOrRealTime;
  float _activatedTime;
  float _cooltimeLength;
};
