#include "data/clock/TimeRequest.h"

engine::Routine RequestDateHeader(std::string url, double /*timeoutSeconds*/, std::shared_ptr<TimeReply> reply) {
  reply->connected = false;
  reply->error = "no HTTP client for " + url;
  co_return;
}
