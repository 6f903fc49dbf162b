#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"

// The outcome of one time request: whether any reply arrived, its "date" header, or the error.
struct TimeReply {
  bool connected = false;
  std::optional<std::string> date;
  std::string error;
};

// One HTTP GET to url, awaited without blocking frames; fills reply when it ends.
engine::Routine RequestDateHeader(std::string url, double timeoutSeconds, std::shared_ptr<TimeReply> reply);
