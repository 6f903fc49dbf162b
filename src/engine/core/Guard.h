#pragma once
#include <exception>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

// Runs a call from the engine into game code. An exception is logged with where it came from and
// ends only this call; the caller (the frame, a listener list, a routine runner) goes on.
template <typename F>
bool Guarded(const char* where, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in ") + where + ": " + e.what());
  } catch (...) {
    Debug::LogError(std::string("Exception in ") + where + ": unknown error");
  }
  return false;
}

}  // namespace engine
