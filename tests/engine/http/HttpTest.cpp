// GET requests against a loopback server: replies with and without a date, error statuses,
// a server that does not answer in time, and a port where nobody listens.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/http/Http.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

using engine::Http;
using engine::HttpRequest;

namespace {

constexpr const char* kDate = "Tue, 05 Mar 2024 10:00:00 GMT";

// An HTTP server on 127.0.0.1 in a thread of its own. "/slow" holds its reply until Release().
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/date", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", kDate);
      res.set_header("X-Castle-Gate", "open");
      res.set_content(std::string(256 * 1024, 'b'), "text/plain");
    });
    server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_header("date", kDate);
      res.set_content("boom", "text/plain");
    });
    server_.Get("/nodate", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "/date");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(60), [this] { return release_; });
      res.set_header("Date", kDate);
    });
    // One request per connection, so stopping never waits on an idle kept-alive connection.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the listener runs would be lost and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // stop() only reaches a server whose accept loop has begun.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
};

// A loopback port that nobody listens on: bound once to learn a free number, then closed.
int RefusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

class HttpTest : public ::testing::Test {
 protected:
  // Steps frames until the request is done: each frame is a normal headless step, with a short
  // real pause between frames so the server thread gets to run. Generous bound, never asserted on.
  int StepUntilDone(const std::shared_ptr<HttpRequest>& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int frames = 0;
    while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
      eng_.Step();
      ++frames;
      if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
  }

  engine::Engine eng_;
  LoopbackServer server_;
};

class Fetcher : public engine::Behaviour {
 public:
  engine::Routine Fetch(std::string url) {
    request = Http::Get(url, 30);
    co_await request;
    resumedInFrame = engine::Time::frameCount;
    date = request->GetResponseHeader("date");
  }
  std::shared_ptr<HttpRequest> request;
  int resumedInFrame = -1;
  std::optional<std::string> date;
};

}  // namespace

TEST_F(HttpTest, RepliesGiveStatusAndHeadersWhateverTheStatus) {
  struct Case {
    const char* path;
    long status;
    std::optional<std::string> date;
  };
  const Case cases[] = {
      {"/date", 200, kDate},
      {"/error", 500, kDate},
      {"/nodate", 200, std::nullopt},
      {"/redirect", 302, std::nullopt},
      {"/missing", 404, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = Http::Get(server_.Url(c.path), 30);
    EXPECT_FALSE(request->isDone());  // never inside the call
    StepUntilDone(request);
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->isConnectionError()) << request->error();
    EXPECT_TRUE(request->error().empty());
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->GetResponseHeader("date"), c.date);
    EXPECT_EQ(request->GetResponseHeader("DATE"), c.date);
  }
}

TEST_F(HttpTest, HeaderNamesAreCaseInsensitiveAndRedirectsAreNotFollowed) {
  auto date = Http::Get(server_.Url("/date"), 30);
  auto redirect = Http::Get(server_.Url("/redirect"), 30);
  StepUntilDone(date);
  StepUntilDone(redirect);
  EXPECT_EQ(date->GetResponseHeader("x-castle-gate"), "open");
  EXPECT_EQ(date->GetResponseHeader("X-CASTLE-GATE"), "open");
  EXPECT_FALSE(date->GetResponseHeader("X-Castle"));
  const auto parsed = engine::DateTime::ParseHttpDate(*date->GetResponseHeader("Date"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, *engine::DateTime::FromParts(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(redirect->responseCode(), 302);
  EXPECT_EQ(redirect->GetResponseHeader("location"), "/date");
}

TEST_F(HttpTest, SlowServerTimesOutAsAConnectionErrorWhileFramesGoOn) {
  auto slow = Http::Get(server_.Url("/slow"), 0.5);
  // The server holds its reply: frames keep running and the request stays open meanwhile.
  for (int i = 0; i < 20; ++i) eng_.Step();
  EXPECT_FALSE(slow->isDone());
  EXPECT_EQ(Http::InFlight(), 1);
  StepUntilDone(slow);
  server_.Release();
  ASSERT_TRUE(slow->isDone());
  EXPECT_TRUE(slow->isConnectionError());
  EXPECT_EQ(slow->responseCode(), 0);
  EXPECT_NE(slow->error().find("Timeout"), std::string::npos) << slow->error();
  EXPECT_FALSE(slow->GetResponseHeader("date"));
  EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, RefusedPortAndBadAddressesAreConnectionErrors) {
  const std::string cases[] = {
      "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/date",
      "ftp://127.0.0.1/file",
      "not a url",
  };
  for (const auto& url : cases) {
    SCOPED_TRACE(url);
    auto request = Http::Get(url, 30);
    EXPECT_FALSE(request->isDone());
    StepUntilDone(request);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->isConnectionError());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
  }
}

TEST_F(HttpTest, RoutineAwaitsTheRequestAndResumesInTheFrameItFinished) {
  auto* fetcher = engine::GameObject::Create("Clock")->AddComponent<Fetcher>();
  fetcher->StartCoroutine(fetcher->Fetch(server_.Url("/date")));
  ASSERT_TRUE(fetcher->request);
  EXPECT_EQ(fetcher->resumedInFrame, -1);
  StepUntilDone(fetcher->request);
  EXPECT_EQ(fetcher->resumedInFrame, engine::Time::frameCount);
  EXPECT_EQ(fetcher->date, kDate);
}

TEST_F(HttpTest, AbortedOrDroppedRequestsStopWithoutAReply) {
  auto aborted = Http::Get(server_.Url("/slow"), 30);
  eng_.Step();
  aborted->Abort();
  EXPECT_TRUE(aborted->isConnectionError());
  EXPECT_EQ(aborted->error(), "aborted");
  {
    auto dropped = Http::Get(server_.Url("/slow"), 30);
    eng_.Step();
  }
  eng_.Step();
  EXPECT_EQ(Http::InFlight(), 0);
  server_.Release();
}

TEST(HttpWithoutEngineTest, FinishesAtOnceAsAConnectionError) {
  auto request = Http::Get("http://127.0.0.1/", 1);
  EXPECT_TRUE(request->isConnectionError());
  EXPECT_EQ(request->error(), "no running engine");
}
