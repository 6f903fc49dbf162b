/*
 * Checks that scheduled notifications are stored, sorted, shown when due and cancelled, for the
 * local service and its fake. Time comes from a scripted device clock that reads now_, so a test
 * moves time by changing that field, while engine steps give the service its chance to show what
 * is due. Several tests end a service, restart the engine and make a new service to see what was
 * saved. What was shown or dropped is read from the captured debug log.
 */
#include <string>
#include <vector>

#include "services/ServicesTestSupport.h"
#include "engine/device/Device.h"
#include "services/fake/FakeNotificationService.h"
#include "services/notifications/LocalNotificationService.h"

using namespace services;
using engine::DateTime;

namespace {

// The middle channels are fractions such as 235/255, about 0.92, so the comparison after a restart
// also shows that the stored colour comes back without rounding.
const engine::Color kYellow{1.0f, 235.0f / 255, 4.0f / 255, 1.0f};

class NotificationsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    now_ = *DateTime::FromParts(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc);
    ScriptClock();
  }
  void ScriptClock() {
    // The lambda reads now_ at each call, so a later change of the field moves the clock without
    // setting it again. The tests here do set it again after a Restart.
    engine::Device::SetClock([this] { return now_; });
  }
  DateTime now_;
};

}  // namespace

TEST_F(NotificationsTest, ScheduledNotificationsAreKeptWithTheirDueTimeAcrossARestart) {
  {
    LocalNotificationService service;
    // The later one is sent first, so finding the quest at index 0 proves sorting by due time and
    // not by the order of sending.
    service.SendWithAppIcon(7200, "offline title", "offline text", kYellow, NotificationIcon::Star);
    service.SendWithAppIcon(1800, "quest title", "quest text", kYellow, NotificationIcon::Star);
    const auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "quest title");  // soonest first
    EXPECT_EQ(pending[0].due, now_.AddSeconds(1800));
    EXPECT_EQ(pending[1].due, now_.AddSeconds(7200));
    EXPECT_EQ(pending[1].smallIcon, NotificationIcon::Star);
    EXPECT_EQ(pending[1].accentColor, kYellow);
    EXPECT_NE(pending[0].id, pending[1].id);
  }
  Restart();
  ScriptClock();
  LocalNotificationService service;
  const auto pending = service.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].text, "quest text");
  EXPECT_EQ(pending[1].due, now_.AddSeconds(7200));
  EXPECT_EQ(pending[1].accentColor, kYellow);
}

TEST_F(NotificationsTest, CancelAllLeavesExactlyTheNextSet) {
  LocalNotificationService service;
  // Two rounds of two would leave four entries if CancelAll did not clear the earlier set, both in
  // memory and in what the restart reads back.
  for (int pause = 0; pause < 2; ++pause) {
    service.CancelAll();
    service.SendWithAppIcon(600, "quest", "done", kYellow, NotificationIcon::Star);
    service.SendWithAppIcon(7200, "offline", "full", kYellow, NotificationIcon::Star);
  }
  EXPECT_EQ(service.Pending().size(), 2u);
  Restart();
  ScriptClock();
  EXPECT_EQ(LocalNotificationService().Pending().size(), 2u);
}

TEST_F(NotificationsTest, DueNotificationIsShownWhileTheGameRunsThenForgotten) {
  LocalNotificationService service;
  // A negative delay puts the due time 30 s in the past. As it was sent while the game runs, the
  // first Step shows it and it is not dropped.
  service.SendWithAppIcon(-30, "late quest", "it is over", kYellow, NotificationIcon::Star);
  service.SendWithAppIcon(60, "offline", "full", kYellow, NotificationIcon::Star);
  eng().Step();
  EXPECT_TRUE(engine::Debug::CapturedContains("Notification: late quest - it is over"));
  ASSERT_EQ(service.Pending().size(), 1u);
  // The clock has not moved, so further frames alone must not bring the second one out.
  eng().Step();
  EXPECT_FALSE(engine::Debug::CapturedContains("Notification: offline"));
  // Now equals the due time exactly, and that already counts as due.
  now_ = now_.AddSeconds(60);
  eng().Step();
  EXPECT_TRUE(engine::Debug::CapturedContains("Notification: offline - full"));
  EXPECT_TRUE(service.Pending().empty());
}

TEST_F(NotificationsTest, NotificationThatFellDueWhileClosedIsDroppedAtStart) {
  {
    LocalNotificationService service;
    service.SendWithAppIcon(60, "quest", "done", kYellow, NotificationIcon::Star);
    service.SendWithAppIcon(3600, "offline", "full", kYellow, NotificationIcon::Star);
  }
  Restart();
  // Two minutes pass while closed: the quest, due after 60 s, is late, and the offline one, due
  // after 3600 s, is still ahead.
  now_ = now_.AddSeconds(120);
  ScriptClock();
  LocalNotificationService service;
  eng().Step();
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].title, "offline");
  EXPECT_FALSE(engine::Debug::CapturedContains("Notification: quest"));
  EXPECT_TRUE(engine::Debug::CapturedContains("1 fell due while the game was closed"));
}

TEST_F(NotificationsTest, FakeKeepsTheDelaysExactlyAsGiven) {
  FakeNotificationService service;
  service.CancelAll();
  service.SendWithAppIcon(-90.5, "quest", "done", kYellow, NotificationIcon::Star);
  service.SendWithAppIcon(120 * 60, "offline", "full", kYellow, NotificationIcon::Star);
  ASSERT_EQ(service.scheduled.size(), 2u);
  EXPECT_EQ(service.scheduled[0].delaySeconds, -90.5);
  EXPECT_EQ(service.scheduled[1].delaySeconds, 7200);
  // The due time is worked out from the unrounded delay: 10:00:00 less 90.5 s is 09:58:29.5.
  EXPECT_EQ(service.Pending()[0].due, now_.AddSeconds(-90.5));
  EXPECT_EQ(service.log.calls(),
            (std::vector<std::string>{"CancelAll", "SendWithAppIcon quest", "SendWithAppIcon offline"}));
  service.CancelAll();
  EXPECT_TRUE(service.Pending().empty());
}

TEST_F(NotificationsTest, TheNotifierTakesStoredTextsAsTextsNotOptions) {
  ScheduledNotification n;
  // Both texts start with a dash, so they would be read as options if they stood before the "--"
  // argument.
  n.title = "--help";
  n.text = "-u critical";
  const auto args = LocalNotificationService::NotifierArguments(n);
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[0], "notify-send");
  // Everything after "--" is an operand, whatever it starts with.
  EXPECT_EQ(args[2], "--");
  EXPECT_EQ(args[3], "--help");
  EXPECT_EQ(args[4], "-u critical");
}
