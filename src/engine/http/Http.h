#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Response headers in the order they arrived; names compare without regard to case.
class HttpHeaders {
 public:
  // The value of the first header with that name, or nothing.
  std::optional<std::string> Get(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& all() const { return entries_; }
  void Add(std::string name, std::string value);
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// One GET request. It starts and finishes in later frames, polled by the engine's HTTP system,
// never inside the call that made it, and never blocks a frame. A routine waits for it with
// `co_await request;` (request is the shared_ptr Http::Get returns). The body of the reply is
// discarded and redirects are not followed (a 3xx reply is the result). Dropping every handle
// to an unfinished request aborts it.
class HttpRequest final : public CustomYieldInstruction {
 public:
  HttpRequest(std::string url, double timeoutSeconds);

  const std::string& url() const { return url_; }
  double timeoutSeconds() const { return timeout_; }
  bool isDone() const { return done_; }
  // True once finished without a reply: refused, unknown host, time-out, TLS failure, aborted.
  // error() says which. Any HTTP status, 500 included, is a reply, not a connection error.
  bool isConnectionError() const { return done_ && connectionError_; }
  // The reply's HTTP status; 0 without a reply.
  long responseCode() const { return status_; }
  // Why the request failed; empty for a reply.
  const std::string& error() const { return error_; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const { return headers_.Get(name); }
  const HttpHeaders& responseHeaders() const { return headers_; }

  // Ends the request now as a connection error "aborted"; nothing when it is already done.
  void Abort();

  bool keepWaiting() override { return !done_; }

 private:
  friend class HttpSystem;
  friend class Http;
  void FinishWithReply(long status, HttpHeaders headers);
  void FinishWithError(std::string error);

  std::string url_;
  double timeout_;
  bool done_ = false;
  bool connectionError_ = false;
  long status_ = 0;
  std::string error_;
  HttpHeaders headers_;
};

class Http {
 public:
  // Starts a GET of url (http or https only). timeoutSeconds bounds the whole request, from
  // connecting to the last byte; a time-out is a connection error. 0 or less: no bound of our
  // own. Without a running engine the request is finished at once as a connection error.
  static std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds);
  // Requests started and not yet finished.
  static int InFlight();
  // The clock, in seconds, that time-outs are measured on for the running engine: the steady
  // clock unless replaced (tests step a clock of their own); an empty function restores it.
  static void SetClock(std::function<double()> clock);
};

}  // namespace engine
