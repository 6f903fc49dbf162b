/*
 * Keeps scheduled notifications in memory and in the save store, and starts notify-send when one
 * falls due. The constructor loads the stored list, leaves out what is already due, and registers
 * with the engine's Poller, whose InputPhase calls ShowDue. SendWithAppIcon inserts in due order,
 * which lets ShowDue look only at the front of pending_. Scheduling, cancelling and showing each
 * write the whole state back through Persist.
 */
#include "services/notifications/LocalNotificationService.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/JsonBounds.h"
#include "engine/device/Device.h"
#include "engine/log/Debug.h"
#include "engine/storage/SaveStore.h"

namespace services {
namespace {
using nlohmann::json;

// These names are part of the stored format. FromJson compares with "Star", so renaming it here
// alone would bring stored stars back as AppIcon.
const char* IconName(NotificationIcon icon) { return icon == NotificationIcon::Star ? "Star" : "AppIcon"; }

// Stored shape: {"NextId": 3, "Pending": [{"Id", "Title", "Text", "Due": <date>, "SmallIcon":
// "Star" | "AppIcon", "Accent": [r, g, b, a]}]}.
json ToJson(const ScheduledNotification& n) {
  const auto& c = n.accentColor;
  return {{"Id", n.id},           {"Title", n.title},
          {"Text", n.text},       {"Due", n.due},
          {"SmallIcon", IconName(n.smallIcon)}, {"Accent", {c.r, c.g, c.b, c.a}}};
}

// An id the service can hand out: 1 to INT_MAX.
std::optional<int> ReadId(const json& j) {
  if (!j.is_number_integer()) return std::nullopt;
  // An unsigned value above the int64_t range could turn negative if read as signed, so it is
  // compared as uint64_t. 3000000000, for example, is refused here, and what passes can be read as
  // int64_t below without loss.
  if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX) : j.get<int64_t>() > INT_MAX)
    return std::nullopt;
  if (j.get<int64_t>() < 1) return std::nullopt;
  return j.get<int>();
}

// A colour channel from 0 to 1; anything else would reach a save as infinity or nonsense.
std::optional<float> ReadChannel(const json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  // Written as a negated range test so that NaN, which fails both comparisons, is refused as well.
  if (!(v >= 0.0 && v <= 1.0)) return std::nullopt;
  return static_cast<float>(v);
}

// Gives nothing if a required field is missing or has the wrong shape. Only SmallIcon is optional:
// a missing or unknown name becomes AppIcon.
std::optional<ScheduledNotification> FromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  ScheduledNotification n;
  const auto id = j.find("Id");
  const auto title = j.find("Title");
  const auto text = j.find("Text");
  const auto due = j.find("Due");
  const auto accent = j.find("Accent");
  // The types are checked before any value is read, because get<std::string>() throws on a value
  // that is not a string.
  if (id == j.end() || title == j.end() || !title->is_string() || text == j.end() || !text->is_string() ||
      due == j.end() || accent == j.end() || !accent->is_array() || accent->size() != 4)
    return std::nullopt;
  const auto readId = ReadId(*id);
  const auto readDue = engine::DateTime::FromJson(*due);
  if (!readId || !readDue) return std::nullopt;
  float channels[4];
  for (size_t i = 0; i < 4; ++i) {
    const auto c = ReadChannel((*accent)[i]);
    if (!c) return std::nullopt;
    channels[i] = *c;
  }
  n.id = *readId;
  n.title = title->get<std::string>();
  n.text = text->get<std::string>();
  n.due = *readDue;
  const auto icon = j.find("SmallIcon");
  n.smallIcon = icon != j.end() && *icon == "Star" ? NotificationIcon::Star : NotificationIcon::AppIcon;
  n.accentColor = {channels[0], channels[1], channels[2], channels[3]};
  return n;
}

// notify-send, started directly with its arguments.
bool ShowOnDesktop(const ScheduledNotification& n) {
  return engine::Device::StartProgram(LocalNotificationService::NotifierArguments(n));
}

}  // namespace

// Asks the service each frame whether something fell due.
class LocalNotificationService::Poller final : public engine::EngineSystem {
 public:
  // Replaces the service watched before, so a Poller serves only the latest one given to it.
  void Watch(LocalNotificationService* service) {
    service_ = service;
    alive_ = service->alive_;
  }
  void InputPhase() override {
    // service_ is not cleared when the service is destroyed; the expired alive_ is what stops the
    // call through a dangling pointer.
    if (service_ && !alive_.expired()) service_->ShowDue();
  }

 private:
  LocalNotificationService* service_ = nullptr;
  std::weak_ptr<bool> alive_;
};

LocalNotificationService::LocalNotificationService() {
  auto& store = engine::SaveStore::Current();
  const auto stored = store.Load(kStoreKey);
  if (stored) {
    // Anything of another shape keeps the whole stored value aside; what could be read is kept.
    std::string wrong;
    // A missing NextId is accepted and leaves nextId_ at its initial value; only an unusable one
    // counts as wrong.
    if (const auto id = stored->find("NextId"); id != stored->end()) {
      if (const auto read = ReadId(*id))
        nextId_ = *read;
      else
        wrong = "NextId is not a whole number from 1 to " + std::to_string(INT_MAX);
    }
    const auto list = stored->find("Pending");
    // Gives the loop below an empty list to walk when Pending is missing or is not a list.
    const json none = json::array();
    if (list != stored->end() && !list->is_array()) wrong = "Pending is not a list";
    // The clock is read once, so all entries are judged against the same moment.
    const engine::DateTime now = engine::Device::UtcNow();
    int missed = 0;
    for (const auto& j : list != stored->end() && list->is_array() ? *list : none) {
      // Overdue entries are counted but not shown. With now at 12:00, one due at 12:00 counts as
      // missed and one due at 12:01 is kept.
      auto n = FromJson(j);
      if (!n)
        wrong = "a notification cannot be read: " + engine::json_bounds::Preview(j);
      else if (n->due <= now)
        ++missed;
      else
        pending_.push_back(*n);
    }
    if (missed > 0)
      engine::Debug::Log("Notifications: " + std::to_string(missed) + " fell due while the game was closed");
    // Persist overwrites the stored value, so after a reading problem it runs only if SetAside
    // reported success. Otherwise the stored value stays as it was and the readable entries live
    // in memory. With nothing wrong, a rewrite is needed only to drop the missed entries.
    const bool setAside = !wrong.empty() && store.SetAside(kStoreKey, *stored, wrong);
    if (setAside || (missed > 0 && wrong.empty())) Persist();
  }
  // Without a current engine no Poller is attached, so nothing here calls ShowDue each frame.
  if (engine::Engine* eng = engine::Engine::Current()) eng->System<Poller>().Watch(this);
}

LocalNotificationService::~LocalNotificationService() = default;

std::vector<std::string> LocalNotificationService::NotifierArguments(const ScheduledNotification& n) {
  // "--" ends the options: a stored title that starts with "-" is shown, not taken as one.
  return {"notify-send", "--app-name=idle-castle", "--", n.title, n.text};
}

int LocalNotificationService::SendWithAppIcon(double delaySeconds, const std::string& title, const std::string& text,
                                              const engine::Color& accentColor, NotificationIcon smallIcon) {
  // NaN or infinity gives no usable due time. The 0 returned lies outside the range of ids that
  // ReadId accepts, so it cannot be mistaken for one.
  if (!std::isfinite(delaySeconds)) {
    engine::Debug::LogError("Notifications: '" + title + "' has no finite delay; it is not scheduled");
    return 0;
  }
  const int id = nextId_;
  // The limit is tested before adding, because INT_MAX + 1 overflows a signed int, which is
  // undefined.
  nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;  // ids are handed out again only after two billion
  ScheduledNotification n{id, title, text, engine::Device::UtcNow().AddSeconds(delaySeconds), smallIcon,
                          accentColor};
  // upper_bound finds the place after entries with the same due time, so equal ones keep their
  // sending order. With dues 10, 20, 20, 30, a new 20 goes in just before the 30.
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), n.due,
                                   [](const engine::DateTime& due, const ScheduledNotification& p) { return due < p.due; });
  pending_.insert(at, n);
  Persist();
  return n.id;
}

// nextId_ is kept and saved again, so ids do not start over after a cancel.
void LocalNotificationService::CancelAll() {
  pending_.clear();
  Persist();
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const { return pending_; }

void LocalNotificationService::ShowDue() {
  // Most calls can end here, which keeps the store from being written every frame.
  if (pending_.empty() || pending_.front().due > engine::Device::UtcNow()) return;
  const engine::DateTime now = engine::Device::UtcNow();
  while (!pending_.empty() && pending_.front().due <= now) {
    // Copied first, because erasing the front destroys the element that the log and the desktop
    // call still need.
    const ScheduledNotification n = pending_.front();
    pending_.erase(pending_.begin());
    engine::Debug::Log("Notification: " + n.title + " - " + n.text);
    // The entry is already removed, so a failed start is logged and not tried again. In headless
    // mode the program is not started at all.
    if (!engine::Application::isHeadless && !ShowOnDesktop(n))
      engine::Debug::LogWarning("Notifications: could not start notify-send");
  }
  // One save after the loop covers everything removed in this call.
  Persist();
}

// Writes the whole state each time, with nextId_ beside the list so that numbering continues after
// a restart.
void LocalNotificationService::Persist() const {
  json list = json::array();
  for (const auto& n : pending_) list.push_back(ToJson(n));
  engine::SaveStore::Current().Save(kStoreKey, {{"NextId", nextId_}, {"Pending", list}});
}

}  // namespace services
