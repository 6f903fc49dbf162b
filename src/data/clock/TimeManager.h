#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "foundation/singleton/SceneSingleton.h"

// The game clock behind every saved time stamp: the network time read from an HTTP reply's
// "date" header, plus the real (unscaled) time counted since. Placed in the title scene and kept
// across scene changes, so one clock runs for the whole app run. It reads the network once at
// its first frame and again only before a quest dispatch.
class TimeManager : public SceneSingleton<TimeManager> {
 public:
  // Seconds a time request may take before the device clock is used instead.
  static constexpr double kRequestTimeout = 10;

  std::vector<std::string> urls;  // time sources (a setting of the scene)
  double requestTimeout = kRequestTimeout;
  engine::DateTime ReceivedTime;  // UTC; year 1 until the first reply is handled
  double SinceTime = 0;           // real seconds counted since the last reply
  engine::Coroutine cTimer;

  // ReceivedTime + SinceTime. Before the first reply is handled: the device's UTC clock, so that
  // nothing is stamped with year 1.
  engine::DateTime GetCurrentTime() const;
  bool HasReceivedTime() const { return received_; }
  // The live clock's time, or the device's UTC clock when no clock exists.
  static engine::DateTime Now();
  // Seconds from a stored stamp to Now(); 0 when the stamp lies in the future (a clock set back,
  // or a headless run that stamped simulated time), never negative.
  static double SecondsSince(const engine::DateTime& stamp);

  engine::Routine GetTime();
  engine::Routine WebChk();
  engine::Routine Timer();

  void Start() override;

 private:
  void Receive(engine::DateTime utc);
  bool received_ = false;
};
