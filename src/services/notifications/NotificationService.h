#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

namespace services {

// The small icon of a notification.
enum class NotificationIcon { AppIcon, Star };

struct ScheduledNotification {
  int id = 0;
  std::string title;
  std::string text;
  engine::DateTime due;  // UTC
  NotificationIcon smallIcon = NotificationIcon::AppIcon;
  engine::Color accentColor;
};

// Local notifications: scheduled by the game, shown by the platform when due.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Schedules a notification delaySeconds from now (0 or less: due at once), with the app's icon
  // as its large icon and the platform's sound, vibration and light. Gives the platform's id.
  virtual int SendWithAppIcon(double delaySeconds, const std::string& title, const std::string& text,
                              const engine::Color& accentColor, NotificationIcon smallIcon) = 0;
  // Removes every notification the app scheduled that has not been shown yet.
  virtual void CancelAll() = 0;
  // The scheduled notifications not shown yet, soonest first.
  virtual std::vector<ScheduledNotification> Pending() const = 0;
};

}  // namespace services
