#include "services/notifications/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/device/Device.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"

extern char** environ;

namespace services {
namespace {
using nlohmann::json;

const char* IconName(NotificationIcon icon) { return icon == NotificationIcon::Star ? "Star" : "AppIcon"; }

// Stored shape: {"NextId": 3, "Pending": [{"Id", "Title", "Text", "Due": <date>, "SmallIcon":
// "Star" | "AppIcon", "Accent": [r, g, b, a]}]}.
json ToJson(const ScheduledNotification& n) {
  const auto& c = n.accentColor;
  return {{"Id", n.id},           {"Title", n.title},
          {"Text", n.text},       {"Due", n.due},
          {"SmallIcon", IconName(n.smallIcon)}, {"Accent", {c.r, c.g, c.b, c.a}}};
}

std::optional<ScheduledNotification> FromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  ScheduledNotification n;
  try {
    n.id = j.at("Id").get<int>();
    n.title = j.at("Title").get<std::string>();
    n.text = j.at("Text").get<std::string>();
    n.due = j.at("Due").get<engine::DateTime>();
    n.smallIcon = j.value("SmallIcon", "") == "Star" ? NotificationIcon::Star : NotificationIcon::AppIcon;
    const auto& a = j.at("Accent");
    n.accentColor = {a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>(), a.at(3).get<float>()};
  } catch (const json::exception&) {
    return std::nullopt;
  }
  return n;
}

// notify-send, started directly with its arguments; reaped off the main thread.
bool ShowOnDesktop(const ScheduledNotification& n) {
  std::string program = "notify-send", app = "--app-name=idle-castle", title = n.title, text = n.text;
  char* argv[] = {program.data(), app.data(), title.data(), text.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

// Asks the service each frame whether something fell due.
class LocalNotificationService::Poller final : public engine::EngineSystem {
 public:
  void Watch(LocalNotificationService* service) {
    service_ = service;
    alive_ = service->alive_;
  }
  void InputPhase() override {
    if (service_ && !alive_.expired()) service_->ShowDue();
  }

 private:
  LocalNotificationService* service_ = nullptr;
  std::weak_ptr<bool> alive_;
};

LocalNotificationService::LocalNotificationService() {
  const auto stored = engine::SaveStore::Current().Load(kStoreKey);
  if (stored) {
    if (const auto id = stored->find("NextId"); id != stored->end() && id->is_number_integer())
      nextId_ = std::max(1, id->get<int>());
    const auto list = stored->find("Pending");
    const json none = json::array();
    const engine::DateTime now = engine::Device::UtcNow();
    int missed = 0;
    for (const auto& j : list != stored->end() && list->is_array() ? *list : none) {
      auto n = FromJson(j);
      if (!n)
        engine::Debug::LogWarning("Notifications: skipped a stored notification it cannot read: " + j.dump());
      else if (n->due <= now)
        ++missed;
      else
        pending_.push_back(*n);
    }
    if (missed > 0) {
      engine::Debug::Log("Notifications: " + std::to_string(missed) + " fell due while the game was closed");
      Persist();
    }
  }
  if (engine::Engine* eng = engine::Engine::Current()) eng->System<Poller>().Watch(this);
}

LocalNotificationService::~LocalNotificationService() = default;

int LocalNotificationService::SendWithAppIcon(double delaySeconds, const std::string& title, const std::string& text,
                                              const engine::Color& accentColor, NotificationIcon smallIcon) {
  if (!std::isfinite(delaySeconds)) {
    engine::Debug::LogError("Notifications: '" + title + "' has no finite delay; it is not scheduled");
    return 0;
  }
  ScheduledNotification n{nextId_++, title, text, engine::Device::UtcNow().AddSeconds(delaySeconds), smallIcon,
                          accentColor};
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), n.due,
                                   [](const engine::DateTime& due, const ScheduledNotification& p) { return due < p.due; });
  pending_.insert(at, n);
  Persist();
  return n.id;
}

void LocalNotificationService::CancelAll() {
  pending_.clear();
  Persist();
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const { return pending_; }

void LocalNotificationService::ShowDue() {
  if (pending_.empty() || pending_.front().due > engine::Device::UtcNow()) return;
  const engine::DateTime now = engine::Device::UtcNow();
  while (!pending_.empty() && pending_.front().due <= now) {
    const ScheduledNotification n = pending_.front();
    pending_.erase(pending_.begin());
    engine::Debug::Log("Notification: " + n.title + " - " + n.text);
    if (!engine::Application::isHeadless && !ShowOnDesktop(n))
      engine::Debug::LogWarning("Notifications: could not start notify-send");
  }
  Persist();
}

void LocalNotificationService::Persist() const {
  json list = json::array();
  for (const auto& n : pending_) list.push_back(ToJson(n));
  engine::SaveStore::Current().Save(kStoreKey, {{"NextId", nextId_}, {"Pending", list}});
}

}  // namespace services
