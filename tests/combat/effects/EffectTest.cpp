// Effects by table id (placement per overload, size without compounding, missing ids, their
// running time) and the floating numbers (their templates and the player's switch).
#include "support/BattleTestKit.h"
#include "battle/CharacterAnchor.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/FloatingTextManager.h"
#include "combat/effects/FxController.h"

class EffectTest : public BattleTest {
 protected:
  void SetUp() override {
    PlantPlayer();
    StartMain();
    HoldStageLoop();
    HoldHeroes();
    fx = EffectManager::Ins();
    ASSERT_NE(fx, nullptr);
  }
  // Runs frames until s seconds of game time have passed (the game runs faster than real time).
  void RunGame(double s) {
    const double end = engine::Time::time + s;
    eng.RunUntil([&] { return engine::Time::time >= end; }, s * 4 + 1);
  }
  static std::vector<engine::GameObject*> Shown(const std::string& tag) {
    std::vector<engine::GameObject*> out;
    for (auto* go : ObjectPooler::GetAllPools(tag))
      if (go->activeSelf()) out.push_back(go);
    return out;
  }
  // The numbers on the field by template name.
  // The numbers showing now (ended ones wait switched off for reuse).
  static std::vector<std::string> Numbers() {
    std::vector<std::string> out;
    engine::Transform* root = FloatingTextManager::Ins()->Root.Get();
    for (int i = 0; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeSelf()) out.push_back(root->GetChild(i)->gameObject()->name());
    return out;
  }
  EffectManager* fx = nullptr;
};

TEST_F(EffectTest, AMissingIdIsLoggedAndShowsNothing) {
  fx->ShowFx("no_such_fx", engine::Vector3{1, 2, 0});
  EXPECT_TRUE(engine::Debug::CapturedContains("FxData 테이블에는 해당 no_such_fx가 없습니다."));
  EXPECT_TRUE(Shown("FxHitRed").empty());
  EXPECT_TRUE(Shown("FxTouch").empty());
}

// HitFxRed has an empty anchor cell: on a transform or a point it is placed there; TouchMuzzle's
// anchor is "None": it always goes to its fixed position (0.25, -1.5).
TEST_F(EffectTest, EachOverloadPlacesTheEffectAsItsRowSays) {
  EnemyBase* e = PlaceEnemy("e_weak", {1, 3});
  HeroBase* hero = HeroBase::Heroes[0].Get();
  struct Case {
    const char* name;
    std::function<void()> show;
    const char* tag;
    engine::Vector2 at;
  } cases[] = {
      {"empty cell on a transform", [&] { fx->ShowFx("HitFxRed", e->transform()); }, "FxHitRed", {1, 3}},
      {"empty cell at a point", [&] { fx->ShowFx("HitFxRed", engine::Vector3{-2, 4, 0}); }, "FxHitRed", {-2, 4}},
      {"empty cell at a character: the fixed position", [&] { fx->ShowFx("HitFxRed", hero->Anchor.Get()); },
       "FxHitRed", {0, 0}},
      {"None on a transform", [&] { fx->ShowFx("TouchMuzzle", e->transform()); }, "FxTouch", {0.25f, -1.5f}},
      {"None at a point", [&] { fx->ShowFx("TouchMuzzle", engine::Vector3{3, 3, 0}); }, "FxTouch", {0.25f, -1.5f}},
      {"id alone", [&] { fx->ShowFx("TouchMuzzle"); }, "FxTouch", {0.25f, -1.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    const auto shown = Shown(c.tag);
    ASSERT_EQ(shown.size(), 1u);
    const engine::Vector3 p = shown[0]->transform()->position();
    EXPECT_NEAR(p.x, c.at.x, 1e-4);
    EXPECT_NEAR(p.y, c.at.y, 1e-4);
    RunGame(1);
    EXPECT_TRUE(Shown(c.tag).empty());
  }
}

// TouchMuzzle has Size 0.5: the same pooled object is half its pooled size each time it shows,
// and back to that size in the pool.
TEST_F(EffectTest, SizeScalesThePooledSizeWithoutCompounding) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    fx->ShowFx("TouchMuzzle", engine::Vector3{0, 0, 0});
    const auto shown = Shown("FxTouch");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(shown[0]->transform()->localScale().y, 0.5f);
    RunGame(1);
    ASSERT_TRUE(Shown("FxTouch").empty());
    EXPECT_FLOAT_EQ(shown[0]->transform()->localScale().x, 1.0f);
  }
  EXPECT_EQ(ObjectPooler::GetAllPools("FxTouch").size(), 1u);
}

// An effect lasts its particles' running time, or the duration given; a bound one follows its
// anchor and still comes home to the pool.
TEST_F(EffectTest, AnEffectEndsAfterItsTimeAndReturnsToThePool) {
  fx->ShowFx("HitFxRed", engine::Vector3{0, 0, 0});
  auto* shown = Shown("FxHitRed").at(0);
  const float running = EffectManager::GetParticleDurationTime(shown);
  EXPECT_GT(running, 0);
  RunGame(running * 0.8);
  EXPECT_TRUE(shown->activeSelf());
  RunGame(running * 0.4);
  EXPECT_FALSE(shown->activeSelf());

  HeroBase* hero = HeroBase::Heroes[0].Get();
  fx->ShowFx("TouchMuzzle", hero->Anchor.Get(), 2.5f);
  RunGame(2.4);
  EXPECT_EQ(Shown("FxTouch").size(), 1u);
  RunGame(0.2);
  EXPECT_TRUE(Shown("FxTouch").empty());
}

TEST_F(EffectTest, DamageNumbersUseTheirTierTemplateAndFollowThePlayersSwitch) {
  FloatingTextManager* numbers = FloatingTextManager::Ins();
  ASSERT_NE(numbers, nullptr);
  Stage().PlayerData.OnDmgText = true;
  numbers->ShowDmg({0, 0, 0}, "12", false, false);
  numbers->ShowDmg({0, 0, 0}, "24", true, false);
  numbers->ShowDmg({0, 0, 0}, "36", true, true);
  numbers->ShowDmg({0, 0, 0}, "48", false, true);
  numbers->ShowHeal({0, 0, 0}, "5");
  eng.Step();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"DamagePrefab", "CritDamagePrefab", "CritDamage2Prefab",
                                                 "CritDamage2Prefab", "HealPrefab"}));
  RunGame(2);
  EXPECT_TRUE(Numbers().empty());
  // An ended number is shown again rather than built anew.
  const int made = FloatingTextManager::Ins()->Root->childCount();
  numbers->ShowDmg({0, 0, 0}, "60", false, false);
  EXPECT_EQ(Numbers(), std::vector<std::string>{"DamagePrefab"});
  EXPECT_EQ(FloatingTextManager::Ins()->Root->childCount(), made);
  RunGame(2);

  Stage().PlayerData.OnDmgText = false;
  numbers->ShowDmg({0, 0, 0}, "12", true, true);
  numbers->ShowHeal({0, 0, 0}, "5");
  numbers->ShowDungeonDmg({0, 0, 0}, "7", Attr::Red);
  numbers->ShowDungeonDmg({0, 0, 0}, "7", Attr::Blue);
  numbers->ShowDungeonDmg({0, 0, 0}, "7", Attr::Green);
  numbers->ShowDungeonDmg({0, 0, 0}, "7", Attr::None);
  eng.Step();
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"RedDamagePrefab", "BlueDamagePrefab", "GreenDamagePrefab"}));
}
