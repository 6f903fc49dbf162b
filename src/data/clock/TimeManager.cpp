/*
 * Keeps a UTC clock by storing one base time and adding unscaled frame time to it. Start launches
 * GetTime, which waits until WebChk has stored a base through Receive and then starts Timer
 * afresh, so that SinceTime counts from zero for the new base. Each path through WebChk ends in
 * Receive, so a failed request still leaves a base, taken from the device clock.
 */
#include "data/clock/TimeManager.h"

#include "data/clock/TimeRequest.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

using engine::DateTime;

namespace {
// Replies outside this window are a broken source, not the current date.
const DateTime kEarliestPlausible = *DateTime::FromParts(2020, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
const DateTime kLatestPlausible = *DateTime::FromParts(2200, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
}  // namespace

DateTime TimeManager::GetCurrentTime() const {
  if (!received_) return DateTime::UtcNow();
  return ReceivedTime.AddSeconds(SinceTime);
}

DateTime TimeManager::Now() {
  const TimeManager* clock = Ins();
  return clock ? clock->GetCurrentTime() : DateTime::UtcNow();
}

double TimeManager::SecondsSince(const DateTime& stamp) {
  const double seconds = Now() - stamp;
  return seconds > 0 ? seconds : 0;
}

void TimeManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  StartCoroutine(GetTime());
}

engine::Routine TimeManager::GetTime() {
  co_await WebChk();
  // A second Timer left running would also add each frame's delta to SinceTime, and the clock
  // would run at double speed.
  if (cTimer) StopCoroutine(cTimer);
  cTimer = StartCoroutine(Timer());
}

void TimeManager::Receive(DateTime utc) {
  ReceivedTime = utc;
  received_ = true;
}

engine::Routine TimeManager::WebChk() {
  if (urls.empty()) {
    engine::Debug::LogWarning("TimeManager: no time source is set; using the device clock");
    Receive(DateTime::UtcNow());
    co_return;
  }
  const std::string& url = urls[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(urls.size())))];
  // Shared ownership keeps the reply alive for both routines while they are suspended.
  auto reply = std::make_shared<TimeReply>();
  co_await RequestDateHeader(url, requestTimeout, reply);
  if (!reply->connected) {
    engine::Debug::Log(reply->error);
    Receive(DateTime::UtcNow());
    co_return;
  }
  std::optional<DateTime> date;
  // A missing or unreadable header leaves date empty, which ends in the device clock just as an
  // implausible date does.
  if (reply->date) date = DateTime::ParseHttpDate(*reply->date);
  if (date && (*date < kEarliestPlausible || *date >= kLatestPlausible)) {
    engine::Debug::LogWarning("TimeManager: the time source sent an implausible date; using the device clock");
    date.reset();
  }
  Receive(date ? date->ToUniversalTime() : DateTime::UtcNow());
}

engine::Routine TimeManager::Timer() {
  SinceTime = 0;
  for (;;) {
    SinceTime += engine::Time::unscaledDeltaTime;
    co_await engine::NextFrame{};
  }
}
