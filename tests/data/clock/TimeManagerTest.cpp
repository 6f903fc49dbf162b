// The game clock against a loopback time server: a date header, an error status with a date,
// garbage, no answer in time, and a port where nobody listens.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <thread>

#include "data/clock/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/http/Http.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

using engine::DateTime;

namespace {
constexpr const char* kDate = "Tue, 05 Mar 2024 10:00:00 GMT";

class TimeServer {
 public:
  TimeServer() {
    server_.Get("/date", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", kDate);
      res.set_content("ok", "text/plain");
    });
    server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_header("Date", kDate);
    });
    server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "the day after tomorrow");
    });
    server_.Get("/ancient", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "Thu, 01 Jan 1970 00:00:00 GMT");
    });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      res.set_header("Date", kDate);
    });
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the listener runs would be lost and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TimeServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A port that refuses connections: bound once, then released.
int ClosedPort() {
  httplib::Server s;
  const int port = s.bind_to_any_port("127.0.0.1");
  s.stop();
  return port;
}

class TimeManagerTest : public ::testing::Test {
 protected:
  TimeManager* MakeClock(const std::string& url, double timeout = 10) {
    auto* go = engine::GameObject::Create("Clock");
    auto* clock = go->AddComponent<TimeManager>();
    clock->urls = {url};
    clock->requestTimeout = timeout;
    return clock;
  }
  // Steps frames until the clock has its first reply, waiting on the real network in between.
  void StepUntilReceived(TimeManager* clock) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!clock->HasReceivedTime() && std::chrono::steady_clock::now() < deadline) {
      eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(clock->HasReceivedTime());
  }
  engine::Engine eng;
  TimeServer server;
};
}  // namespace

TEST_F(TimeManagerTest, BeforeTheFirstReplyTheDeviceClockIsUsedNeverYearOne) {
  auto* clock = MakeClock(server.Url("/slow"), 0.2);
  const DateTime now = clock->GetCurrentTime();
  EXPECT_GT(now.Year(), 2000);
  EXPECT_LE(std::abs(now - DateTime::UtcNow()), 5.0);
}

TEST_F(TimeManagerTest, TheReplysDateHeaderSetsTheClockAndRealTimeIsAdded) {
  auto* clock = MakeClock(server.Url("/date"));
  StepUntilReceived(clock);
  EXPECT_EQ(clock->ReceivedTime, *DateTime::FromParts(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc));
  engine::Time::timeScale = 0;  // a time-stopping dialog does not stop the clock
  eng.RunFor(90);
  const DateTime now = clock->GetCurrentTime();
  EXPECT_EQ(now.Hour(), 10);
  EXPECT_EQ(now.Minute(), 1);
  EXPECT_NEAR(now.Second(), 30, 1);
}

TEST_F(TimeManagerTest, FallbacksToTheDeviceClock) {
  // Time-outs run on a clock the test moves: a source that does not answer in time is given up
  // when the clock passes its time-out, with no real waiting; answering sources see it stand still.
  double now = 0;
  engine::Http::SetClock([&] { return now; });
  struct Case {
    std::string url;
    double timeout;
    bool fromHeader;
    bool answersInTime;
  } cases[] = {
      {server.Url("/error"), 10, true, true},  // an error status with a date is still a date
      {server.Url("/garbage"), 10, false, true},
      {server.Url("/ancient"), 10, false, true},
      {server.Url("/slow"), 0.3, false, false},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/date", 10, false, false},
  };
  engine::Debug::SetEcho(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto* clock = MakeClock(c.url, c.timeout);
    if (!c.answersInTime) {
      // The clock's first frame asks; the next one sends the request.
      ASSERT_TRUE(eng.RunUntil([] { return engine::Http::InFlight() > 0; }, 1));
      eng.Step();
      now += c.timeout;
    }
    StepUntilReceived(clock);
    if (c.fromHeader)
      EXPECT_EQ(clock->ReceivedTime.Year(), 2024);
    else
      EXPECT_LE(std::abs(clock->ReceivedTime - DateTime::UtcNow()), 60.0);
    engine::Destroy(clock->gameObject());
    eng.Step();
  }
  engine::Debug::SetEcho(true);
}

TEST_F(TimeManagerTest, ARefetchRestartsTheCounter) {
  struct Host : engine::Behaviour {};
  auto* clock = MakeClock(server.Url("/date"));
  StepUntilReceived(clock);
  eng.RunFor(5);
  EXPECT_GT(clock->SinceTime, 4.0);
  auto* host = engine::GameObject::Create("Dispatch")->AddComponent<Host>();
  auto fetch = host->StartCoroutine(clock->GetTime());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (fetch.IsRunning() && std::chrono::steady_clock::now() < deadline) {
    eng.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_FALSE(fetch.IsRunning());
  EXPECT_LT(clock->SinceTime, 0.1);
  eng.RunFor(1);
  EXPECT_NEAR(clock->SinceTime, 1.0, 0.05);  // only one counter runs
}
