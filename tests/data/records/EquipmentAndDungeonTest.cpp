/*
 * Covers two stored records, the equipment inventory and the dungeon tickets. The equipment tests
 * go from the first-run inventory through gaining, fusing, equipping and drawing items, with a
 * hook counting status rebuilds and a scripted random source fixing the draws. The ticket test
 * sets the count and charge start by hand and passes in the elapsed seconds, so it needs no
 * waiting.
 */
#include "RecordFixture.h"

namespace {
// The result of Find is used unchecked, so the id must exist.
int CountOf(const EquipmentSaveData& e, const std::string& id) { return e.Find(id)->Count; }
}  // namespace

TEST_F(RecordTest, EquipmentFirstRunGetAndRebuild) {
  int rebuilds = 0;
  RecordHooks::ApplyStatusEffects = [&] { ++rebuilds; };
  EquipmentSaveData& eq = hub.equipment;
  eq.Load();
  EXPECT_EQ(eq.Datas.size(), 50u);
  EXPECT_EQ(eq.WeaponLv, 1);
  EXPECT_EQ(eq.Datas[0]->EnchantLv, 1);
  eq.Get("115", 2);
  EXPECT_TRUE(eq.Find("115")->isOpen);
  // The item is already open, so this only adds to its count: 2 + 1 = 3. The whole sequence from
  // Load onwards runs the rebuild hook once.
  eq.Get("115", 1);
  EXPECT_EQ(CountOf(eq, "115"), 3);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(RecordTest, FusionTable) {
  struct Case {
    const char* from;
    int count;
    const char* to;
    int left, gained;
  } cases[] = {{"115", 12, "114", 2, 2}, {"115", 4, "114", 4, 0}, {"121", 5, "135", 0, 1}, {"151", 10, nullptr, 0, 0}};
  // Five items make one of the next kind, so 12 of "115" give 2 of "114" and leave 2, and 4 are
  // too few. From "121" the result moves up a grade to "135".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    EquipmentSaveData eq;
    eq.Init();  // fresh for every case
    eq.Find(c.from)->Count = c.count;
    const int before = Saves();
    eq.Fusion(eq.Find(c.from));
    // One save is expected for each call, even when nothing was fused.
    EXPECT_EQ(Saves(), before + 1);
    EXPECT_EQ(CountOf(eq, c.from), c.left);
    if (c.to) {
      EXPECT_EQ(CountOf(eq, c.to), c.gained);
      EXPECT_EQ(eq.Find(c.to)->isOpen, c.gained > 0);
      // Skipping the first character of "114" and putting a 2 in front gives "214", the same item
      // of the other type.
      EXPECT_EQ(CountOf(eq, std::string("2") + (c.to + 1)), 0);  // the other type gets nothing
    }
  }
}

TEST_F(RecordTest, EquipOnlyTouchesItsOwnType) {
  EquipmentSaveData& eq = hub.equipment;
  eq.Load();
  // "215" belongs to the second type and must survive both later calls, while "114" takes the
  // place of "115".
  eq.Equip(eq.Find("215"));
  eq.Equip(eq.Find("115"));
  eq.Equip(eq.Find("114"));
  EXPECT_TRUE(eq.Find("215")->isEquip);
  EXPECT_TRUE(eq.Find("114")->isEquip);
  EXPECT_FALSE(eq.Find("115")->isEquip);
}

TEST_F(RecordTest, GachaDrawsWithScriptedRandomAndGainsOneLevel) {
  auto scripted = std::make_unique<ScriptedRandom>();
  // Each draw: a grade roll then a level roll, both over their weight totals (100 each).
  // grade 1 (0) level 5 (99); grade 5 (99) level index 0 -> level 2; the rest grade 1 level 1.
  scripted->ints = {0, 99, 99, 0};
  // The source takes ownership of the script, so it has to be filled before this line.
  engine::Random::SetSource(std::move(scripted));
  EquipmentSaveData& eq = hub.equipment;
  eq.Load();
  auto ids = eq.GachaWeapon(10);
  ASSERT_EQ(ids.size(), 10u);
  EXPECT_EQ(ids[0], "115");
  EXPECT_EQ(ids[1], "152");
  EXPECT_EQ(ids[2], "111");
  EXPECT_EQ(eq.WeaponLv, 2);
  EXPECT_EQ(eq.WeaponExp, 2);
  eq.GachaWeapon(1);
  EXPECT_EQ(eq.WeaponLv, 2);
  EXPECT_EQ(eq.AccLv, 1);
}

TEST_F(RecordTest, DungeonTicketsAndRecharge) {
  DungeonSaveData& d = hub.dungeon;
  d.Load();
  EXPECT_EQ(d.TicketCount, 5);
  EXPECT_EQ(d.TopDungeonLv, 1);
  d.UseTicket();
  const auto start = d.TicketChargeStartTime;
  d.UseTicket();
  EXPECT_EQ(d.TicketCount, 3);
  // The charge clock starts with the first ticket used; restarting it on the second would lose the
  // time already waited.
  EXPECT_EQ(d.TicketChargeStartTime, start);

  struct Case {
    int tickets;
    double seconds;
    int expect;
    bool moves;
    double remainder;
  } cases[] = {{3, 24000, 5, true, 2400}, {4, 24000, 5, false, 0}, {3, 10800 + 1234.5, 4, true, 1234},
               {3, 10800 + 1235.5, 4, true, 1236}};
  // A ticket takes 10800 seconds. With 3 tickets, 24000 seconds fill two and leave 2400, so the
  // start moves to 2400 seconds ago. With 4, the limit of 5 is reached after one and the start
  // stays. Remainders are whole seconds, halves going to the even number: 1234.5 becomes 1234 and
  // 1235.5 becomes 1236.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    d.TicketCount = c.tickets;
    // One tick after year 1 can't be mistaken for a recent time, so an untouched stamp is easy to
    // tell.
    const auto old = engine::DateTime(1, engine::DateTimeKind::Utc);
    d.TicketChargeStartTime = old;
    const auto before = engine::DateTime::UtcNow();
    d.CheckDungeonTicketAdd(c.seconds);
    EXPECT_EQ(d.TicketCount, c.expect);
    if (c.moves) {
      const double back = before - d.TicketChargeStartTime;
      EXPECT_NEAR(back, c.remainder, 1.0);
    } else {
      EXPECT_EQ(d.TicketChargeStartTime, old);
    }
  }
}
