#pragma once
#include "services/fake/CallLog.h"
#include "services/notifications/NotificationService.h"

namespace services {

// Local notifications for tests: remembers what was scheduled, with the delay exactly as
// given, and shows nothing. Calls are logged as "SendWithAppIcon <title>" and "CancelAll".
class FakeNotificationService : public NotificationService {
 public:
  struct Sent {
    int id;
    double delaySeconds;
    std::string title;
    std::string text;
    engine::Color accentColor;
    NotificationIcon smallIcon;
  };
  // Scheduled and not cancelled, in the order they were sent.
  std::vector<Sent> scheduled;
  CallLog log;

  int SendWithAppIcon(double delaySeconds, const std::string& title, const std::string& text,
                      const engine::Color& accentColor, NotificationIcon smallIcon) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Pending() const override;

 private:
  struct Due {
    int id;
    engine::DateTime due;
  };
  std::vector<Due> due_;
  int nextId_ = 1;
};

}  // namespace services
