/*
 * Carries out HTTP GET requests with libcurl a little at a time, once per frame, and records each
 * outcome in the HttpRequest that the caller holds. Http::Get queues a transfer with the running
 * engine's HttpSystem, whose input phase starts it and later ends it by a reply, an error, a
 * time-out or because nobody wants it any more. The system keeps only a weak pointer to the
 * request, so the caller's handles decide how long it lives. The curl handle belongs to the
 * transfer and has to be released before the transfer is destroyed.
 */
#include "engine/http/Http.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include <curl/curl.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// The form of std::equal with both ends returns false for names of different length. Only A to Z
// are folded, independent of the locale: 'D' (68) becomes 68 - 65 + 97 = 100, 'd'.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// Line ends are cut only at the back, where curl leaves them on a header line: " /x\r\n" becomes
// "/x". The result is a view into the caller's buffer.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Returns a copy, so the value stays usable after the headers are gone. With repeated names the
// earliest one wins.
std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  for (const auto& [n, v] : entries_)
    if (SameNameIgnoringCase(n, name)) return v;
  return std::nullopt;
}

void HttpHeaders::Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }

HttpRequest::HttpRequest(std::string url, double timeoutSeconds) : url_(std::move(url)), timeout_(timeoutSeconds) {}

// Only marks the request as finished. For a running transfer, curl's side is released by
// DropAbandoned in the next input phase.
void HttpRequest::Abort() {
  if (!done_) FinishWithError("aborted");
}

void HttpRequest::FinishWithReply(long status, HttpHeaders headers) {
  done_ = true;
  status_ = status;
  headers_ = std::move(headers);
}

// The status stays 0 and the headers stay empty, which is how a failure differs from a reply with
// an error status.
void HttpRequest::FinishWithError(std::string error) {
  done_ = true;
  connectionError_ = true;
  error_ = std::move(error);
}

// Drives every request on one curl multi handle. Each frame's input phase starts the requests
// made since the last frame, lets curl do whatever I/O is ready without waiting (name lookups run
// on curl's resolver threads), and finishes the requests that completed, so routines waiting on
// them resume in that same frame.
class HttpSystem final : public EngineSystem {
 public:
  HttpSystem() {
    static std::once_flag once;
    // curl's global set-up belongs to the process, while a system is made per engine, hence the
    // once flag.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
  ~HttpSystem() override {
    // The easy handles must leave the multi handle before that is cleaned up. After OnShutdown
    // both lists are already empty and this does nothing.
    StopAll("aborted: the engine stopped");
    curl_multi_cleanup(multi_);
  }

  // Each transfer is allocated on its own because curl is given its address and that of its error
  // buffer; both must stay put while the lists grow and shift.
  void Queue(const std::shared_ptr<HttpRequest>& request) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    queued_.push_back(std::move(t));
  }

  int InFlight() const { return static_cast<int>(queued_.size() + active_.size()); }

  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  void InputPhase() override {
    if (queued_.empty() && active_.empty()) return;
    // Runs before curl does any work, so a request aborted since the last frame is not carried
    // further.
    DropAbandoned();
    StartQueued();
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
      if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
    // Comes after the completions, so a reply that arrives in the very frame of its deadline still
    // counts as a reply.
    EndOverdue();
  }

  void OnShutdown() override { StopAll("aborted: the engine stopped"); }

 private:
  struct Transfer {
    CURL* easy = nullptr;
    std::weak_ptr<HttpRequest> request;
    // Infinity means no time-out, since the current time never reaches it.
    double deadline = HUGE_VAL;  // on the system's clock
    HttpHeaders headers;
    // curl writes here during the transfer, so it has to live as long as the easy handle.
    char errorText[CURL_ERROR_SIZE] = {};
  };

  // curl calls this once per header line. The data has no terminating zero, so the view takes its
  // length from size * count.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A new status line starts a new header block (after "100 Continue" or a proxy's reply).
    if (line.rfind("HTTP/", 0) == 0) {
      t->headers.Clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      t->headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    // Any other count would make curl break off the transfer.
    return size * count;
  }

  // Claims all bytes as handled; without a write function curl would print the body to standard
  // output.
  static size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

  bool Configure(Transfer& t, const HttpRequest& r) {
    CURL* e = t.easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url().c_str()) == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals, which would affect the whole multi-threaded process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "idle-castle");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpSystem::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpSystem::DiscardBody);
    // The time-out is kept here and not given to curl, so that a replaced clock governs it. It
    // runs from the frame that starts the transfer: at 100 with a time-out of 10 the deadline is
    // 110.
    if (r.timeoutSeconds() > 0 && std::isfinite(r.timeoutSeconds())) t.deadline = Now() + r.timeoutSeconds();
    return ok;
  }

  void StartQueued() {
    for (auto& t : queued_) {
      auto request = t->request.lock();
      // Every handle was dropped before the start, so nothing is sent; clearing the queue below
      // frees the transfer.
      if (!request) continue;
      t->easy = curl_easy_init();
      if (!t->easy || !Configure(*t, *request) || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
        request->FinishWithError("the request could not be started");
        // This handle is not part of the multi handle, so it is cleaned up without being removed
        // from it first.
        if (t->easy) curl_easy_cleanup(t->easy);
        continue;
      }
      active_.push_back(std::move(t));
    }
    queued_.clear();
  }

  // Requests whose every handle was dropped, or that were aborted, stop transferring.
  void DropAbandoned() {
    std::erase_if(active_, [this](const std::unique_ptr<Transfer>& t) {
      auto request = t->request.lock();
      if (request && !request->isDone()) return false;
      // Must happen before erase_if destroys the transfer, because curl still holds pointers into
      // it.
      Release(*t);
      return true;
    });
  }

  void Complete(CURL* easy, CURLcode code) {
    const auto it = std::find_if(active_.begin(), active_.end(), [easy](const auto& t) { return t->easy == easy; });
    if (it == active_.end()) return;
    Transfer& t = **it;
    if (auto request = t.request.lock(); request && !request->isDone()) {
      if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The headers are moved out, which is fine because the transfer is erased right after.
        request->FinishWithReply(status, std::move(t.headers));
      } else {
        std::string error = curl_easy_strerror(code);
        // curl fills the buffer only for some errors; the general text for the code stands alone
        // otherwise.
        if (t.errorText[0]) error += std::string(": ") + t.errorText;
        request->FinishWithError(std::move(error));
      }
    }
    Release(t);
    active_.erase(it);
  }

  // The steady clock is not shifted when the system time is changed.
  double Now() const {
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  // Requests past their time-out end as connection errors.
  void EndOverdue() {
    if (active_.empty()) return;
    const double now = Now();
    std::erase_if(active_, [&](const std::unique_ptr<Transfer>& t) {
      // Reaching the deadline exactly already counts as overdue: with 110, a time of 110 ends the
      // request.
      if (now < t->deadline) return false;
      if (auto request = t->request.lock(); request && !request->isDone())
        request->FinishWithError("Timeout was reached: no complete reply in time");
      Release(*t);
      return true;
    });
  }

  // The handle is removed before it is cleaned up, the order curl asks for. A queued transfer has
  // no handle yet and passes through unchanged.
  void Release(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // Waiting routines see their requests finish with this reason instead of staying unfinished for
  // good.
  void StopAll(const char* why) {
    for (auto* list : {&queued_, &active_})
      for (auto& t : *list) {
        if (auto request = t->request.lock(); request && !request->isDone()) request->FinishWithError(why);
        Release(*t);
      }
    queued_.clear();
    active_.clear();
  }

  CURLM* multi_ = nullptr;
  std::function<double()> clock_;
  std::vector<std::unique_ptr<Transfer>> queued_;
  std::vector<std::unique_ptr<Transfer>> active_;
};

// Nothing is sent here: the request waits in the queue for an input phase, even for an address
// that curl will refuse.
std::shared_ptr<HttpRequest> Http::Get(const std::string& url, double timeoutSeconds) {
  auto request = std::make_shared<HttpRequest>(url, timeoutSeconds);
  Engine* engine = Engine::Current();
  if (!engine) {
    Debug::LogError("Http: no running engine to send GET " + url);
    request->FinishWithError("no running engine");
    return request;
  }
  engine->System<HttpSystem>().Queue(request);
  return request;
}

// Without a running engine the clock is discarded. Deadlines already set keep the values they got
// from the former clock.
void Http::SetClock(std::function<double()> clock) {
  if (Engine* engine = Engine::Current()) engine->System<HttpSystem>().SetClock(std::move(clock));
}

int Http::InFlight() {
  Engine* engine = Engine::Current();
  const HttpSystem* system = engine ? engine->FindSystem<HttpSystem>() : nullptr;
  return system ? system->InFlight() : 0;
}

}  // namespace engine
