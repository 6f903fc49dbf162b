// The services' own stored values (purchase ledger, leaderboards, notifications) follow the
// records' rule: a value of the wrong shape is kept aside under a backup key and logged, never
// replaced silently.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "services/ServicesTestSupport.h"
#include "engine/device/Device.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/platform/LocalGamePlatform.h"
#include "services/store/PurchaseLedger.h"

using namespace services;
using engine::DateTime;
using nlohmann::json;

namespace {

// Plants values in the in-memory store before a service is built on them, then compares what the
// service uses with what lies under the backup keys. Time stands still at now_, so due times are
// exact.
class StoredShapeTest : public ServicesFixture {
 protected:
  void SetUp() override {
    // The lambda reads now_ through this at each call, so a test that changes now_ moves the
    // clock.
    engine::Device::SetClock([this] { return now_; });
  }

  // The values kept under key + ".unreadable.*".
  std::vector<json> KeptAside(const std::string& key) const {
    std::vector<json> out;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    for (const auto& k : store_->Keys())
      if (k.rfind(key + ".unreadable.", 0) == 0) out.push_back(*store_->Load(k));
    return out;
  }

  // The due time is relative to now_: 600 seconds gives 10:10. The accent is an array of four
  // numbers, which a case can replace with a bad one.
  json Notification(int id, double dueInSeconds, json accent = {1, 0.5, 0, 1}) const {
    return {{"Id", id},
            {"Title", "quest"},
            {"Text", "done"},
            {"Due", now_.AddSeconds(dueInSeconds).ToJson()},
            {"SmallIcon", "Star"},
            {"Accent", std::move(accent)}};
  }

  DateTime now_ = *DateTime::FromParts(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Utc);
};

// Its id is the one a new ledger with the prefix "local" gives first, so the id returned by Record
// shows whether the stored counter was used.
const json kPendingReceipt = {{"TransactionId", "local-1"}, {"ProductId", "soulstone1"}, {"State", "Pending"}};

}  // namespace

TEST_F(StoredShapeTest, ALedgerOfAnotherShapeIsKeptAsideBeforeTheNextPurchase) {
  struct Case {
    const char* name;
    json stored;
  } cases[] = {
      {"receipts not a list", {{"NextNumber", 2}, {"Receipts", {{"local-1", kPendingReceipt}}}}},
      {"counter not a number", {{"NextNumber", "two"}, {"Receipts", json::array({kPendingReceipt})}}},
      {"counter at zero", {{"NextNumber", 0}, {"Receipts", json::array({kPendingReceipt})}}},
      {"counter that cannot count on", {{"NextNumber", INT64_MAX}, {"Receipts", json::array({kPendingReceipt})}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own key, so exactly one backup is expected per case.
    const std::string key = std::string("Ledger.") + c.name;
    ASSERT_TRUE(store_->Save(key, c.stored));
    PurchaseLedger ledger(key, "local");
    const std::string id = ledger.Record("soulstone2");
    // Numbering starts again at 1 because nothing of the rejected ledger is carried over, not even
    // its well-formed receipt.
    EXPECT_EQ(id, "local-1");
    EXPECT_TRUE(ledger.IsPending(id));
    EXPECT_EQ(KeptAside(key), std::vector<json>{c.stored});
    EXPECT_TRUE(engine::Debug::CapturedContains("could not be read"));
  }
  // A ledger of the right shape is used as it stands.
  ASSERT_TRUE(store_->Save("Ledger.good", {{"NextNumber", 2}, {"Receipts", json::array({kPendingReceipt})}}));
  PurchaseLedger good("Ledger.good", "local");
  // The stored counter of 2 is used for the new receipt, and local-1 stays beside it, which makes
  // two pending.
  EXPECT_EQ(good.Record("soulstone2"), "local-2");
  EXPECT_EQ(good.Pending().size(), 2u);
  EXPECT_TRUE(KeptAside("Ledger.good").empty());
}

TEST_F(StoredShapeTest, LeaderboardsOfAnotherShapeAreKeptAsideBeforeANewScore) {
  // Only top_stage is malformed, a string in place of a list, yet the backup must hold the whole
  // value, the well-formed ascension board included.
  const json stored = {{"top_stage", "broken"},
                       {"ascension", json::array({{{"UserId", "local-player"}, {"Value", 4}}})}};
  ASSERT_TRUE(store_->Save(LocalGamePlatform::kLeaderboardsKey, stored));
  LocalGamePlatform platform;
  platform.InitializeClient();
  bool signedIn = false;
  platform.Authenticate(SignInInteractivity::CanPromptAlways, [&](SignInStatus, const LocalUser&) { signedIn = true; });
  // The sign-in answers through a callback, so frames are stepped until it arrives; the score is
  // reported only after that.
  ASSERT_TRUE(StepUntil([&] { return signedIn; }));
  bool reported = false, ok = false;
  platform.ReportScore(12, "top_stage", [&](bool r) {
    ok = r;
    reported = true;
  });
  ASSERT_TRUE(StepUntil([&] { return reported; }));
  EXPECT_TRUE(ok);
  EXPECT_EQ(KeptAside(LocalGamePlatform::kLeaderboardsKey), std::vector<json>{stored});
  EXPECT_EQ((*store_->Load(LocalGamePlatform::kLeaderboardsKey))["top_stage"][0]["Value"], 12);
}

TEST_F(StoredShapeTest, NotificationsOfAnotherShapeAreKeptAsideAndTheReadableOnesStay) {
  struct Case {
    const char* name;
    json stored;
    // How many stored entries must survive. A bad id counter costs no entry, a Pending that is not
    // a list costs them all, and a bad entry costs only itself: of ids 3 and -5, 3 stays.
    size_t readable;
  } cases[] = {
      {"id counter not a number", {{"NextId", "seven"}, {"Pending", json::array({Notification(3, 600)})}}, 1},
      {"id counter past 32 bits", {{"NextId", 10'000'000'000LL}, {"Pending", json::array({Notification(3, 600)})}}, 1},
      {"list not a list", {{"NextId", 4}, {"Pending", {{"a", Notification(3, 600)}}}}, 0},
      {"colour out of range", {{"NextId", 4}, {"Pending", json::array({Notification(3, 600, {1e300, 0, 0, 1})})}}, 0},
      {"entry id below 1", {{"NextId", 4}, {"Pending", json::array({Notification(3, 600), Notification(-5, 60)})}},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(store_->Save(LocalNotificationService::kStoreKey, c.stored));
    // The cases share one key, so backups pile up from case to case and only the growth by one can
    // be checked.
    const size_t before = KeptAside(LocalNotificationService::kStoreKey).size();
    LocalNotificationService service;
    EXPECT_EQ(service.Pending().size(), c.readable);
    const auto kept = KeptAside(LocalNotificationService::kStoreKey);
    ASSERT_EQ(kept.size(), before + 1);
    // Searched for anywhere in the list, so the test does not depend on the order of the backup
    // keys.
    EXPECT_TRUE(std::find(kept.begin(), kept.end(), c.stored) != kept.end());
    // The stored value is usable again: a new notification is saved.
    EXPECT_GT(service.SendWithAppIcon(60, "t", "x", {1, 1, 1, 1}, NotificationIcon::AppIcon), 0);
    EXPECT_EQ((*store_->Load(LocalNotificationService::kStoreKey))["Pending"].size(), c.readable + 1);
  }
}

TEST_F(StoredShapeTest, NotificationIdsStartAgainAfterTheLargestInsteadOfOverflowing) {
  ASSERT_TRUE(store_->Save(LocalNotificationService::kStoreKey, {{"NextId", INT_MAX}, {"Pending", json::array()}}));
  LocalNotificationService service;
  // INT_MAX is itself a valid id and is given out once; the one after it is 1. A counter at this
  // limit counts as readable, so no backup is made.
  EXPECT_EQ(service.SendWithAppIcon(60, "a", "x", {1, 1, 1, 1}, NotificationIcon::AppIcon), INT_MAX);
  EXPECT_EQ(service.SendWithAppIcon(60, "b", "x", {1, 1, 1, 1}, NotificationIcon::AppIcon), 1);
  EXPECT_TRUE(KeptAside(LocalNotificationService::kStoreKey).empty());
}

TEST_F(StoredShapeTest, ANotificationEntryNestedTooDeepIsKeptAsideUnread) {
  // The entry opens 100,000 lists inside one another, where code that recursed once per level
  // could exhaust the stack. It is planted as raw text, not built as a json value.
  const std::string text = "{\"NextId\":2,\"Pending\":[" + std::string(100'000, '[') + "]}";
  store_->PutRawText(LocalNotificationService::kStoreKey, text);
  LocalNotificationService service;
  EXPECT_TRUE(service.Pending().empty());
  // The backup is compared as text, character for character, through Backups() instead of
  // KeptAside, which returns parsed values.
  ASSERT_EQ(store_->Backups().size(), 1u);
  EXPECT_EQ(store_->Backups()[0].value, text);
}
