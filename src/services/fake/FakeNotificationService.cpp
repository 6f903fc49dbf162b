/*
 * Keeps notifications in memory in two parallel vectors: the requests as given, and their due
 * times in UTC. Pending joins them by index, so both must grow and be cleared together.
 */
#include "services/fake/FakeNotificationService.h"

#include <algorithm>

#include "engine/device/Device.h"

namespace services {

int FakeNotificationService::SendWithAppIcon(double delaySeconds, const std::string& title, const std::string& text,
                                             const engine::Color& accentColor, NotificationIcon smallIcon) {
  log.Add("SendWithAppIcon " + title);
  // CancelAll does not reset the counter, so numbering goes on after a cancel.
  const int id = nextId_++;
  scheduled.push_back({id, delaySeconds, title, text, accentColor, smallIcon});
  due_.push_back({id, engine::Device::UtcNow().AddSeconds(delaySeconds)});
  return id;
}

void FakeNotificationService::CancelAll() {
  log.Add("CancelAll");
  scheduled.clear();
  due_.clear();
}

std::vector<ScheduledNotification> FakeNotificationService::Pending() const {
  std::vector<ScheduledNotification> out;
  for (size_t i = 0; i < scheduled.size(); ++i) {
    const auto& s = scheduled[i];
    out.push_back({s.id, s.title, s.text, due_[i].due, s.smallIcon, s.accentColor});
  }
  // The sort is stable, so notifications due at the same moment stay in sending order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
  return out;
}

}  // namespace services
