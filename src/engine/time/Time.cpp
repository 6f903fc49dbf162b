/*
 * Moves the shared static clocks on by one frame, or returns them to their starting values while
 * leaving maximumDeltaTime as it was set.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
  deltaTime = 0;
  unscaledDeltaTime = 0;
  time = 0;
  unscaledTime = 0;
  realtimeSinceStartup = 0;
  timeScale = 1;
  frameCount = 0;
  fixedDeltaTime = 0.02f;
}

void Time::Advance(double dt) {
  if (dt < 0) dt = 0;
  ++frameCount;
  unscaledDeltaTime = static_cast<float>(dt);
  unscaledTime += dt;
  realtimeSinceStartup += dt;
  // The cap applies before the scale: at timeScale 2, a 0.5 s frame counts as 1/3 s and gives
  // about 0.67 s.
  const double capped = std::min<double>(dt, maximumDeltaTime);
  const double scale = timeScale > 0 ? timeScale : 0;
  const double scaled = capped * scale;
  deltaTime = static_cast<float>(scaled);
  time += scaled;
}

}  // namespace engine
