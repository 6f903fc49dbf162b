/*
 * Awaits one HTTP GET and copies its outcome into the shared reply, whose fields mean nothing
 * until then.
 */
#include "data/clock/TimeRequest.h"

#include "engine/http/Http.h"

engine::Routine RequestDateHeader(std::string url, double timeoutSeconds, std::shared_ptr<TimeReply> reply) {
  auto request = engine::Http::Get(url, timeoutSeconds);
  co_await request;
  reply->connected = !request->isConnectionError();
  reply->error = request->error();
  reply->date = request->GetResponseHeader("date");
}
