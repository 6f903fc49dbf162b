/*
 * Drives the update check and the game services start-up through engine frames, against both local
 * services and scripted fakes. A coroutine on a component asks for update information and starts
 * an update only if that request succeeds; its outcome string is both the result and the sign that
 * the routine has ended. The fixture's helper steps frames until that string is filled, so a test
 * compares one text and the fake's call log.
 */
#include <string>

#include "services/ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "services/fake/FakeAppUpdateService.h"
#include "services/fake/FakeGameServices.h"
#include "services/platform/LocalGameServices.h"
#include "services/update/LocalAppUpdateService.h"

using namespace services;

namespace {

// The title's update check as a routine: ask, then run an immediate update with the answer.
class UpdateChecker : public engine::Behaviour {
 public:
  // Must be set before Check starts, and the service must outlive the routine, which calls it
  // again after its first wait.
  AppUpdateService* service = nullptr;
  std::string outcome;

  engine::Routine Check() {
    auto info = service->RequestUpdateInfo();
    co_await info;
    if (!info->isSuccessful()) {
      outcome = "failed: " + info->error();
      co_return;
    }
    auto update = service->StartUpdate(info->result(), AppUpdateOptions{});
    while (!update->isDone()) co_await engine::NextFrame{};
    outcome = update->result() == UpdateOutcome::NotNeeded ? "no update" : "updated";
  }
};

class UpdateAndGameServicesTest : public ServicesFixture {
 protected:
  std::string RunCheck(AppUpdateService& service) {
    auto* checker = engine::GameObject::Create("Title")->AddComponent<UpdateChecker>();
    checker->service = &service;
    checker->StartCoroutine(checker->Check());
    // Starting the routine must not finish it: even a service with a ready answer delivers it in a
    // later frame.
    EXPECT_TRUE(checker->outcome.empty());
    StepUntil([&] { return !checker->outcome.empty(); });
    return checker->outcome;
  }
};

}  // namespace

TEST_F(UpdateAndGameServicesTest, LocalUpdateCheckFindsNoUpdate) {
  LocalAppUpdateService service;
  EXPECT_EQ(RunCheck(service), "no update");
}

TEST_F(UpdateAndGameServicesTest, FakeUpdateCheckCanFailOrFindAnUpdate) {
  FakeAppUpdateService failing;
  failing.script.infoSucceeds = false;
  EXPECT_EQ(RunCheck(failing), "failed: no connection");
  // A failed request ends the routine before StartUpdate, so the log holds a single call.
  EXPECT_EQ(failing.log.calls(), (std::vector<std::string>{"RequestUpdateInfo"}));

  FakeAppUpdateService updating;
  updating.script.info = {UpdateAvailability::Available, 42};
  updating.script.updateOutcome = UpdateOutcome::Installed;
  updating.script.updateDelaySeconds = 1;
  EXPECT_EQ(RunCheck(updating), "updated");
  EXPECT_EQ(updating.log.calls(),
            (std::vector<std::string>{"RequestUpdateInfo", "StartUpdate immediate allowAssetPackDeletion=0"}));
}

TEST_F(UpdateAndGameServicesTest, GameServicesStartInALaterFrameWithTheirEnvironment) {
  LocalGameServices local;
  auto ok = local.Initialize({"production"});
  auto bad = local.Initialize({""});
  // Even the valid request stays open until a frame has run; the one Step then settles both, the
  // empty environment name as a failure.
  EXPECT_FALSE(ok->isDone());
  eng().Step();
  EXPECT_TRUE(ok->isSuccessful());
  EXPECT_TRUE(bad->isDone());
  EXPECT_FALSE(bad->isSuccessful());
  EXPECT_TRUE(engine::Debug::CapturedContains("environment 'production'"));

  FakeGameServices fake;
  fake.succeeds = false;
  fake.delaySeconds = 0.5;
  auto op = fake.Initialize({"staging"});
  // Two runs of 0.25 s add up to the scripted 0.5 s: still open at the first, done at the second.
  eng().RunFor(0.25);
  EXPECT_FALSE(op->isDone());
  eng().RunFor(0.25);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->error(), "scripted start-up failure");
  EXPECT_EQ(fake.log.calls(), (std::vector<std::string>{"Initialize staging"}));
}
