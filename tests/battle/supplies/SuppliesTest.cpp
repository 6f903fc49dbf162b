/*
 * Checks the supply crate from the roll that lets it appear, through its flight and the tap that
 * opens its reward, to the drop icons of a kill. Start plants a player at a stage and installs the
 * rigged random source; from then on each test queues the draws it needs before the code that
 * takes them. ShowCrate does this for a crate's side, legs and start, so the flight can be checked
 * at set times. The chance of a crate is state kept by the stage, carried from one roll to the
 * next.
 */
#include "battle/supplies/SuppliesBase.h"

#include <algorithm>

#include "support/BattleTestKit.h"
#include "battle/supplies/DropManager.h"
#include "engine/ui/Camera.h"
#include "screens/dialog/BackkeyManager.h"
#include "support/RiggedRandom.h"
#include "support/ui/UiDriver.h"

class SuppliesTest : public BattleTest {
 protected:
  // The player is planted before the main scene starts, so the scene comes up at that stage. A
  // time scale of 1 makes the seconds given to RunFor equal the seconds of the flights.
  void Start(int stage) {
    PlantPlayer([stage](PlayerData& p) { p.Stage = stage; });
    StartMain();
    HoldStageLoop();
    engine::Time::timeScale = 1;
    rig = &RiggedRandom::Install();
  }
  // Queues are kept per range, so each draw has to be queued under exactly the bounds Setup asks
  // for, and before Setup runs. Side 1 starts on the right.
  SuppliesBase* ShowCrate(int side, int legs) {
    rig->Ints(0, 2).push_back(side);
    rig->Ints(3, 5).push_back(legs);
    rig->Floats(6.6f, 7.7f).push_back(6.6f);  // the lowest start, clear of the top bar's labels
    rig->Floats(-1.0f, 1.0f).push_back(-1.0f);
    auto* crate = ObjectPooler::SpawnFromPool<SuppliesBase>("Supplies", {0, 0, 0});
    crate->Setup(*Tables().SuppliesChart.Find("s_gold"));
    return crate;
  }
  float X(SuppliesBase* c) const { return c->transform()->position().x; }
  // The crate reward dialogs open now.
  int RewardDialogsAsked() {
    const auto open = OpenDialogs();
    return static_cast<int>(std::count(open.begin(), open.end(), "DialogAdReward"));
  }
  RiggedRandom* rig = nullptr;
};

TEST_F(SuppliesTest, TheCrateChanceStartsFromStageSevenAndGrowsWithEveryMiss) {
  Start(6);
  EXPECT_FLOAT_EQ(Stage().appearSuppliesProb, 0) << "the chance starts at 0 with the main scene";
  EXPECT_FALSE(Stage().CheckAppearSupplies());
  EXPECT_EQ(rig->FloatDraws(0, 100), 0) << "stage 6 never rolls";
  EXPECT_FLOAT_EQ(Stage().appearSuppliesProb, 0);

  // A draw at or below the chance brings a crate and sets the chance to -120. A miss adds 10, so
  // 30 becomes 40.
  struct Case {
    const char* name;
    float chance;
    float draw;
    bool appears;
    float after;
  } cases[] = {
      {"a draw of 0 at chance 0 appears", 0, 0, true, -120},
      {"a draw equal to the chance appears", 30, 30, true, -120},
      {"a draw just above misses and grows the chance", 30, 30.001f, false, 40},
      {"the top draw at chance 100 appears", 100, 100, true, -120},
  };
  Stage().PlayerData.Stage = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage().appearSuppliesProb = c.chance;
    rig->Floats(0, 100).push_back(c.draw);
    EXPECT_EQ(Stage().CheckAppearSupplies(), c.appears);
    EXPECT_FLOAT_EQ(Stage().appearSuppliesProb, c.after);
  }

  // After a crate the next twelve rolls cannot succeed; the thirteenth only with a draw of 0.
  Stage().appearSuppliesProb = -120;
  // The chance climbs by 10 from -120, so the twelfth roll is made at -10, below even a draw of 0.
  // That miss brings it to 0, where the next draw of 0 is enough.
  for (int i = 0; i < 12; ++i) {
    rig->Floats(0, 100).push_back(0.0f);
    EXPECT_FALSE(Stage().CheckAppearSupplies()) << "roll " << i + 1;
  }
  rig->Floats(0, 100).push_back(0.0f);
  EXPECT_TRUE(Stage().CheckAppearSupplies());

  // Any value but 0 would do; it makes the reset visible.
  Stage().appearSuppliesProb = 50;
  StartMain();
  EXPECT_FLOAT_EQ(Stage().appearSuppliesProb, 0) << "every return to the main scene starts the chance afresh";
}

TEST_F(SuppliesTest, ACrateFromTheRightCrossesTheScreenOnEveryLegAndLeavesBeyondTheEdge) {
  Start(10);
  SuppliesBase* crate = ShowCrate(1, 3);
  const float minX = crate->min.x, maxX = crate->max.x;
  EXPECT_FLOAT_EQ(X(crate), maxX + 5) << "side 1 starts just right of the screen";
  const float y = crate->transform()->position().y;
  EXPECT_FLOAT_EQ(y, 6.6f);
  eng.RunFor(1.8);
  EXPECT_NEAR(X(crate), maxX - 1, 0.2) << "nearly flown in after 1.8 of its 2 s";
  eng.RunFor(8);  // first leg: to the left edge
  // The crate turns somewhere between 0.45 and 1.55 units inside the edge, so a range is checked
  // and not a point.
  EXPECT_GE(X(crate), minX + 0.45f);
  EXPECT_LE(X(crate), minX + 1.55f);
  eng.RunFor(8);  // second leg: back to the right
  EXPECT_GE(X(crate), maxX - 1.55f);
  EXPECT_LE(X(crate), maxX - 0.45f);
  // 1.8 + 8 + 8 + 10.9 = 28.7 s, a tenth before the flight ends. The next 0.2 s carry it past
  // 28.8.
  eng.RunFor(10.9);
  EXPECT_TRUE(crate->gameObject()->activeSelf()) << "still flying its last leg";
  EXPECT_LT(X(crate), minX) << "the last leg ends four units beyond the left edge";
  eng.RunFor(0.2);
  EXPECT_FALSE(crate->gameObject()->activeSelf()) << "28.8 s after set-up the untapped crate is gone";
  EXPECT_EQ(RewardDialogsAsked(), 0) << "an untapped crate gives nothing";
}

TEST_F(SuppliesTest, ATapOnTheCrateOpensOneRewardHidesItAndFiresNothing) {
  Start(10);
  SuppliesBase* crate = ShowCrate(0, 4);
  // Past the 2 s fly-in, so the crate is on the screen and can be tapped.
  eng.RunFor(3);
  const engine::Vector3 at = crate->transform()->position();
  UiDriver ui(eng);
  ui.TapWorld(at);
  EXPECT_FALSE(crate->gameObject()->activeSelf());
  EXPECT_TRUE(crate->isClick);
  EXPECT_EQ(RewardDialogsAsked(), 1);
  EXPECT_EQ(FlyingProjectiles("TouchBullet"), 0) << "a crate tap fires no touch attack";
  EXPECT_EQ(rig->IntDraws(0, 100), 1) << "the skill-charge chance is still rolled";
  // Called directly, as the hidden crate can no longer be tapped. The click already noted for this
  // showing must stop a second reward.
  crate->GetReward();
  EXPECT_EQ(RewardDialogsAsked(), 1) << "a second tap on the same showing opens nothing";
}

TEST_F(SuppliesTest, DropIconsBurstAroundTheKillAndReachTheTopBarInOneSecond) {
  Start(3);
  auto* drops = DropManager::Ins();
  ASSERT_TRUE(drops->GoldTrf);
  drops->DropGold(1, 2, 30);
  // The pool also holds resting icons, so only the active ones belong to this drop.
  std::vector<engine::GameObject*> icons;
  for (auto* go : ObjectPooler::GetAllPools("Gold"))
    if (go->activeSelf()) icons.push_back(go);
  ASSERT_EQ(icons.size(), 30u);
  for (auto* go : icons) {
    const engine::Vector3 p = go->transform()->position();
    EXPECT_LE(std::abs(p.x - 1), 1.0f);
    EXPECT_LE(std::abs(p.y - 2), 1.0f);
  }
  // 0.9 s and then 1.1 s lie on either side of the one second the icons take.
  eng.RunFor(0.9);
  for (auto* go : icons) EXPECT_TRUE(go->activeSelf());
  eng.RunFor(0.2);
  for (auto* go : icons) EXPECT_FALSE(go->activeSelf()) << "arrived and back in the pool";

  drops->DropSoulStone(0, 0, 0);
  drops->DropGold(0, 0, -3);
  // The thirty icons from before are back in their pool, so whatever is active now would come from
  // the two calls above.
  int live = 0;
  for (const char* tag : {"Gold", "SoulStone"})
    for (auto* go : ObjectPooler::GetAllPools(tag)) live += go->activeSelf() ? 1 : 0;
  EXPECT_EQ(live, 0) << "a count of 0 or less drops nothing";
}
