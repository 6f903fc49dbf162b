#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/NotificationService.h"

namespace services {

// Local notifications on the desktop. They are kept in the save database with their due time,
// so a set scheduled before the game quits is still there at its next start; one that falls due
// while the game runs is shown (written to the log, and as a desktop notification through
// notify-send, started without a shell, when the game has a window) and then forgotten. One
// that fell due while the game was not running was never seen, and is dropped at start.
class LocalNotificationService : public NotificationService {
 public:
  static constexpr const char* kStoreKey = "LocalNotifications";

  LocalNotificationService();
  ~LocalNotificationService() override;

  int SendWithAppIcon(double delaySeconds, const std::string& title, const std::string& text,
                      const engine::Color& accentColor, NotificationIcon smallIcon) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Pending() const override;

  // The desktop notifier's command line for a notification.
  static std::vector<std::string> NotifierArguments(const ScheduledNotification& n);

  // Shows what is due; the engine calls it every frame.
  void ShowDue();

 private:
  class Poller;
  void Persist() const;

  std::vector<ScheduledNotification> pending_;
  int nextId_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
