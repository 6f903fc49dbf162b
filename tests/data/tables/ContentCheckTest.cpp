// The shipped design tables (assets/DataTables) read through the real loader and registry:
// no warning, every column bound, every reference and fixed id present, every looked-up string
// in all three languages with the placeholders its caller fills, every asset name listed for
// the layouts and sounds, and every mechanic reachable. tools/content/check_content.py checks
// the same tables in more depth; tools/content/build_tables.py writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/constants/ConstantData.h"
#include "data/csv/CsvText.h"
#include "data/localisation/LanguageManager.h"
#include "data/tables/CsvData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

// Built from the assets folder, one level up and into the tools. The closing slash lets file names
// be appended directly.
const std::string kContentDir = std::string(IC_ASSETS_DIR) + "/../tools/content/";

// Anchor keys every deployed hero carries; effects shown on a hero name one of them.
std::set<std::string> HeroAnchors(const nlohmann::json& names) {
  std::set<std::string> out;
  for (const auto& a : names.at("hero_anchors")) out.insert(a.get<std::string>());
  return out;
}

// Loads the shipped tables once per test and collects faults as text instead of stopping at the
// first. A test calls the Need helpers in its loops and finally compares Problems() with an empty
// string, so a single run lists every bad row.
class ContentCheckTest : public ::testing::Test {
 protected:
  // The capture is cleared before the tables are loaded and counted straight after, so the figures
  // cover loading alone. Later lookups may log warnings of their own, which must not be mixed in.
  ContentCheckTest() : engine_(Config()) {
    engine::Debug::ClearCapture();
    engine::Debug::SetEcho(false);
    data_ = CsvData::Ins();
    loadWarnings_ = engine::Debug::CountCaptured(engine::LogLevel::Warning);
    loadErrors_ = engine::Debug::CountCaptured(engine::LogLevel::Error);
    loadLog_ = CapturedText();
  }
  ~ContentCheckTest() override { engine::Debug::SetEcho(true); }

  static engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.assetsDir = IC_ASSETS_DIR;
    // A fixed seed keeps the engine's random draws the same from run to run.
    config.seed = 1;
    return config;
  }

  static std::string CapturedText() {
    std::string all;
    for (const auto& e : engine::Debug::Captured()) all += e.message + "\n";
    return all;
  }

  // Records the problem and carries on, so code after a failed Need still runs and has to guard
  // its own pointers. The message is built by the caller even when the check passes.
  void Need(bool ok, const std::string& problem) {
    if (!ok) problems_.push_back(problem);
  }
  // Every collected problem, one per line; empty when the content is sound.
  std::string Problems() const {
    std::string all;
    for (const auto& p : problems_) all += p + "\n";
    return all;
  }

  // Checks that a key names a row of the table. An empty key means "no reference" and passes by
  // default; callers give false for allowEmpty where the row cannot do without it. The message
  // names the place, the key and the table.
  template <typename T>
  void NeedKey(const T& table, const std::string& key, const std::string& where, bool allowEmpty = true) {
    if (key.empty()) {
      Need(allowEmpty, where + ": empty reference");
      return;
    }
    Need(table.Contains(key), where + ": '" + key + "' names no row of " + table.name());
  }

  // The header of the resource, converted the way the loader binds it, equals the record's
  // properties in declaration order (a missing column binds nothing and warns nothing).
  template <typename R>
  void NeedHeader(const std::string& resource) {
    const auto text = engine::Resources::LoadText("DataTables/" + resource);
    if (!text) {
      Need(false, resource + ": resource missing");
      return;
    }
    const auto lines = CsvText::PolishAndTrimText(*text);
    std::vector<std::string> header;
    // Column names are converted from snake case, so hit_type becomes HitType before it is
    // compared with the record's property.
    for (const auto& name : CsvText::Split(lines.at(0), ',')) header.push_back(CsvText::ConvertSnakeToPascal(name));
    std::vector<std::string> properties;
    for (const auto& column : R::Columns().columns) properties.emplace_back(column.name);
    std::string got, want;
    for (const auto& h : header) got += h + " ";
    for (const auto& p : properties) want += p + " ";
    // Comparing the lists as a whole covers names, number and order: two swapped columns fail
    // although both names exist. The message prints both lists side by side.
    Need(header == properties, resource + ": header binds [" + got + "], the record has [" + want + "]");
  }

  // If the file is absent or broken, the parser throws and the test fails there instead of passing
  // with an empty list.
  static nlohmann::json AssetNames() {
    std::ifstream in(kContentDir + "asset_names.json");
    return nlohmann::json::parse(in);
  }

  // Has to stay the first member: it is built before the constructor body asks for the tables, and
  // destroyed last.
  engine::Engine engine_;
  CsvData* data_ = nullptr;
  int loadWarnings_ = 0;
  int loadErrors_ = 0;
  std::string loadLog_;
  std::vector<std::string> problems_;
};

TEST_F(ContentCheckTest, ShippedTablesLoadWithoutAWarningAndBindEveryColumn) {
  // Both counts were taken in the constructor. On failure the captured log is printed, which names
  // the messages behind the number.
  EXPECT_EQ(loadWarnings_, 0) << loadLog_;
  EXPECT_EQ(loadErrors_, 0) << loadLog_;

  NeedHeader<StringChart>("StringChart");
  NeedHeader<HeroChart>("HeroChart");
  NeedHeader<FxChart>("FxChart");
  NeedHeader<ProjectileChart>("ProjectileChart");
  NeedHeader<SkillChart>("SkillChart");
  NeedHeader<ResultGroupChart>("ResultGroupChart");
  NeedHeader<HitresultChart>("HitresultChart");
  NeedHeader<StageChart>("StageChart");
  NeedHeader<EnemyChart>("EnemyChart");
  // The one record type here whose name differs from its resource.
  NeedHeader<SEChart>("StatusEffectChart");
  NeedHeader<RelicChart>("RelicChart");
  NeedHeader<QuestChart>("QuestChart");
  NeedHeader<EnemySkillChart>("EnemySkillChart");
  NeedHeader<MinionChart>("MinionChart");
  NeedHeader<SuppliesChart>("SuppliesChart");
  NeedHeader<SlotPowerUpChart>("SlotPowerUpChart");
  NeedHeader<AttendanceChart>("AttendanceChart");
  NeedHeader<EquipmentChart>("EquipmentChart");
  NeedHeader<EquipmentLvChart>("EquipmentLvChart");
  NeedHeader<DungeonChart>("DungeonChart");
  EXPECT_EQ(Problems(), "");
}

TEST_F(ContentCheckTest, EveryReferenceBetweenTablesResolves) {
  const CsvData& d = *data_;
  for (const auto& [id, rows] : d.HeroChart) {
    for (const auto& h : rows) {
      const std::string where = "hero " + id + " grade " + std::to_string(h.Grade);
      // A hero cannot do without a skill, a collection effect and a name, so empty keys are
      // refused for these. The CEDesc text below may be left out.
      NeedKey(d.SkillChart, h.Skill, where, false);
      NeedKey(d.SEChart, h.CollectionEffect, where, false);
      NeedKey(d.StringChart, h.StrName, where, false);
      NeedKey(d.StringChart, h.CEDesc, where);
      // An existing skill id is not enough: the skill needs a row with the same grade as the
      // hero's row. A grade 4 hero whose skill stops at grade 3 is reported here.
      const auto* skills = d.SkillChart.Find(h.Skill);
      Need(skills && std::any_of(skills->begin(), skills->end(), [&](const auto& s) { return s.Grade == h.Grade; }),
           where + ": no skill row for the grade");
    }
  }
  for (const auto& [id, rows] : d.SkillChart) {
    for (const auto& s : rows) {
      const std::string where = "skill " + id + " grade " + std::to_string(s.Grade);
      // Each fire frame needs a result group to go with it. Three frames with two groups fail,
      // while two frames with three groups pass.
      Need(s.ResultGroup.size() >= s.FireFrame.size(), where + ": fewer result groups than fire frames");
      // Equal neighbours are accepted, so 10, 10, 20 passes and 20, 10 fails.
      Need(std::is_sorted(s.FireFrame.begin(), s.FireFrame.end()), where + ": fire frames must rise");
      for (const auto& g : s.ResultGroup) NeedKey(d.ResultGroupChart, g, where, false);
      NeedKey(d.FxChart, s.CastFx, where);
      NeedKey(d.FxChart, s.BeginFx, where);
      NeedKey(d.StringChart, s.Desc, where);
    }
  }
  for (const auto& [id, rows] : d.ResultGroupChart) {
    for (const auto& g : rows) {
      NeedKey(d.HitresultChart, g.Hitresult, "result group " + id, false);
      NeedKey(d.ProjectileChart, g.Projectile, "result group " + id);
      NeedKey(d.FxChart, g.DelayBeginFx, "result group " + id);
      // The first size entry serves as the radius, so a circle needs at least one entry and it
      // must be above zero. Other range types may leave the list empty.
      if (g.RangeType == RangeType::Circle)
        Need(!g.RnageSize.empty() && g.RnageSize[0] > 0, "result group " + id + ": circle without radius");
    }
  }
  for (const auto& [id, rows] : d.HitresultChart) {
    for (const auto& h : rows) {
      NeedKey(d.FxChart, h.HitFx, "hit result " + id);
      NeedKey(d.FxChart, h.DurationFx, "hit result " + id);
      // The summon columns matter only for this type, so other rows are done once their effects
      // are checked.
      if (h.Type != HitType::Summon) continue;
      // The three lists are matched by index: three minion ids need three x and three y values.
      Need(h.SummonPosX.size() == h.SummonIds.size() && h.SummonPosY.size() == h.SummonIds.size(),
           "hit result " + id + ": one position per summoned minion");
      for (const auto& m : h.SummonIds) NeedKey(d.MinionChart, m, "hit result " + id, false);
    }
  }
  for (const auto& [id, rows] : d.ProjectileChart) {
    for (const auto& p : rows) {
      for (const auto* fx : {&p.BeginFx, &p.HitDestroyFx, &p.DestroyFx}) NeedKey(d.FxChart, *fx, "projectile " + id);
      NeedKey(d.ResultGroupChart, p.HitDestroyResult, "projectile " + id);
      NeedKey(d.ResultGroupChart, p.DestroyResult, "projectile " + id);
      // Each control offset is an x and y pair, so all four lists need exactly two entries. Other
      // move types are not held to this.
      if (p.MoveType == MoveType::Curve)
        Need(p.BPos1.size() == 2 && p.BPos1R.size() == 2 && p.BPos2.size() == 2 && p.BPos2R.size() == 2,
             "projectile " + id + ": a curve needs x and y in each control offset");
    }
  }
  for (const auto& [id, m] : d.MinionChart) {
    NeedKey(d.HitresultChart, m.Hitresult, "minion " + id, false);
    NeedKey(d.ProjectileChart, m.Projectile, "minion " + id, false);
  }
  for (const auto& [key, s] : d.StageChart) {
    // Weights and enemies are matched by position, so a missing weight would leave an enemy
    // without a chance of its own.
    Need(s.Probs.size() == s.Enemies.size(), "stage " + key + ": one weight per enemy");
    for (const auto& e : s.Enemies) NeedKey(d.EnemyChart, e, "stage " + key, false);
    // The boss may be empty here, as most stages have none. Which stages need one is checked with
    // the fixed ids.
    NeedKey(d.EnemyChart, s.Boss, "stage " + key);
  }
  for (const auto& [id, e] : d.EnemyChart)
    for (const auto& s : e.Skill) NeedKey(d.EnemySkillChart, s, "enemy " + id);
  for (const auto& [id, s] : d.EnemySkillChart) {
    for (const auto* fx : {&s.BeginFx, &s.HitFx, &s.DurationFx}) NeedKey(d.FxChart, *fx, "enemy skill " + id);
    // Param1 is an enemy id only for a summon. Buffs, debuffs and immunities keep a stat or
    // attribute name there, such as "Spd" or "Red", which would wrongly count as a broken
    // reference.
    if (s.HitType == EnemySkillHitType::Summon) NeedKey(d.EnemyChart, s.Param1, "enemy skill " + id, false);
  }
  for (const auto& [id, r] : d.RelicChart) {
    NeedKey(d.SEChart, r.Effect, "relic " + id, false);
    NeedKey(d.StringChart, r.Name, "relic " + id, false);
    NeedKey(d.StringChart, r.Desc, "relic " + id, false);
  }
  for (const auto& [id, e] : d.EquipmentChart) {
    NeedKey(d.SEChart, e.EquipEffect, "equipment " + id, false);
    NeedKey(d.SEChart, e.CollectionEffect, "equipment " + id, false);
    for (const auto* key : {&e.Name, &e.EquipEffectDesc, &e.CollectionEffectDesc})
      NeedKey(d.StringChart, *key, "equipment " + id, false);
  }
  for (const auto& [id, q] : d.QuestChart) NeedKey(d.StringChart, q.Name, "quest " + id, false);
  for (const auto& [id, f] : d.DungeonChart) NeedKey(d.StringChart, f.Name, "dungeon floor " + id, false);
  EXPECT_EQ(Problems(), "");
}

TEST_F(ContentCheckTest, TheIdsTheCodeNamesExist) {
  const CsvData& d = *data_;
  // These heroes are named in code, so each needs a row, and its first row must carry no price.
  for (const auto& id : ConstantData::StartHeroes) {
    const auto* rows = d.HeroChart.Find(std::string(id));
    Need(rows != nullptr, "start hero " + std::string(id) + " missing");
    if (rows) Need(rows->front().CostType == CostType::None, "start hero " + std::string(id) + " has a price");
  }
  Need(d.ProjectileChart.Contains("touch_attack_1"), "touch_attack_1 missing");
  for (const char* fx : {"HitFxRed", "HitFxGreen", "HitFxBlue", "TouchMuzzle", "TouchHitFx"})
    Need(d.FxChart.Contains(fx), std::string(fx) + " missing");
  // The ids are put together from colour and level, from boom_red_1 to boom_blue_5. Each of the 15
  // must exist twice, as an effect and as a result group.
  for (const char* colour : {"red", "green", "blue"}) {
    for (int lv = 1; lv <= 5; ++lv) {
      const std::string id = std::string("boom_") + colour + "_" + std::to_string(lv);
      Need(d.FxChart.Contains(id), "effect " + id + " missing");
      Need(d.ResultGroupChart.Contains(id), "result group " + id + " missing");
    }
  }
  // Follows the chain from relic to effect to EParam2, stopping at the first missing link so that
  // no null row is read.
  const auto* autoRelic = d.RelicChart.Find("10011");
  Need(autoRelic && d.SEChart.Contains(autoRelic->Effect) && d.SEChart.Find(autoRelic->Effect)->EParam2 == "AutoLvUp",
       "relic 10011 must grant the automatic level-up");
  for (int day = 1; day <= 15; ++day)
    Need(d.AttendanceChart.Contains(std::to_string(day)), "attendance day " + std::to_string(day) + " missing");
  for (int lv = 1; lv <= 8; ++lv)
    Need(d.EquipmentLvChart.Contains(std::to_string(lv)), "equipment gacha level " + std::to_string(lv) + " missing");
  // Compared as a sequence with the levels listed in code: a missing level, an extra one or a
  // different order all fail.
  std::vector<int32_t> powerUpKeys;
  for (const auto& [lv, rows] : d.SlotPowerUpChart) powerUpKeys.push_back(lv);
  EXPECT_EQ(powerUpKeys, std::vector<int32_t>(ConstantData::SlotPowerUpPossibleLv.begin(),
                                              ConstantData::SlotPowerUpPossibleLv.end()));
  // Stages keyed 1..N without gaps, a boss on every tenth, row 1 with a background and music.
  const int n = static_cast<int>(d.StageChart.size());
  EXPECT_GE(n, 100);
  // With n rows in the table, finding every key from 1 to n also rules out gaps and stray keys.
  // The No column must repeat the key.
  for (int no = 1; no <= n; ++no) {
    const auto* s = d.StageChart.Find(std::to_string(no));
    Need(s != nullptr && s->No == no, "stage " + std::to_string(no) + " missing or misnumbered");
    // Works in both directions: stage 20 without a boss is reported, and so is stage 21 with one.
    if (s)
      Need(s->Boss.empty() == (no % 10 != 0), "stage " + std::to_string(no) + ": a boss on every tenth stage only");
  }
  const auto* first = d.StageChart.Find("1");
  Need(first && !first->Bg.empty() && !first->Bgm.empty(), "stage 1 needs a background and music");
  // Counts along with the table's own order. Floors 1, 2, 4, 5 give two reports, since 4 stands
  // where 3 is expected and 5 where 4 is.
  int floor = 0;
  for (const auto& [key, f] : d.DungeonChart)
    Need(key == std::to_string(++floor), "dungeon floor " + key + " out of sequence");
  EXPECT_EQ(Problems(), "");
}

TEST_F(ContentCheckTest, EveryLookedUpStringExistsInAllThreeLanguagesWithItsPlaceholders) {
  // key -> the placeholders its caller fills
  std::map<std::string, std::set<std::string>> keys;
  const std::regex placeholder(R"(\{\d+\})");
  // Returns a set, so order and repetition do not matter: "{1} of {0}, {0} left" yields {0} and
  // {1}. Translations may therefore place the values differently.
  auto placeholders = [&](const std::string& text) {
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
      out.insert(it->str());
    return out;
  };
  std::ifstream list(kContentDir + "string_keys_used.txt");
  ASSERT_TRUE(list.good()) << kContentDir << "string_keys_used.txt";
  std::string line;
  // Each line holds a key, a tab and the placeholders its caller fills. Blank lines and lines
  // starting with # are skipped.
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string key, filled;
    std::getline(fields, key, '\t');
    std::getline(fields, filled, '\t');
    // A lone dash stands for no placeholders. Anything else is reduced to the placeholders found
    // in it, and a key listed twice keeps its last entry.
    keys[key] = filled == "-" ? std::set<std::string>{} : placeholders(filled);
  }
  // Guards against a list that reads as nearly empty, which would let the loops below pass with
  // little checked.
  EXPECT_GT(keys.size(), 100u);
  const CsvData& d = *data_;
  // A skill description takes exactly one value, so this replaces whatever the list said about the
  // same key.
  for (const auto& [id, rows] : d.SkillChart)
    for (const auto& s : rows)
      if (!s.Desc.empty()) keys[s.Desc] = {"{0}"};  // the cool time
  // Adds a key with no placeholders but leaves an existing entry alone. A table text that the list
  // already gives placeholders for keeps them.
  auto plain = [&](const std::string& key) {
    if (!key.empty()) keys.try_emplace(key);
  };
  for (const auto& [id, rows] : d.HeroChart)
    for (const auto& h : rows) {
      plain(h.StrName);
      plain(h.CEDesc);
    }
  for (const auto& [id, r] : d.RelicChart) {
    plain(r.Name);
    plain(r.Desc);
  }
  for (const auto& [id, q] : d.QuestChart) plain(q.Name);
  for (const auto& [id, e] : d.EquipmentChart)
    for (const auto* key : {&e.Name, &e.EquipEffectDesc, &e.CollectionEffectDesc}) plain(*key);
  for (const auto& [id, f] : d.DungeonChart) plain(f.Name);

  LanguageManager& lang = *LanguageManager::Ins();
  for (auto type : {LanguageManager::LanguageType::Korean, LanguageManager::LanguageType::English,
                    LanguageManager::LanguageType::Japanese}) {
    // The lookup depends on this setting, so it has to be switched before any text is fetched.
    lang.currentLanguageType = type;
    const std::string name = type == LanguageManager::LanguageType::Korean    ? "Korean"
                             : type == LanguageManager::LanguageType::English ? "English"
                                                                              : "Japanese";
    for (const auto& [key, filled] : keys) {
      // A missing text is noticed through the warning it logs, so the count is taken before the
      // lookup and must be unchanged after it.
      const int before = engine::Debug::CountCaptured(engine::LogLevel::Warning);
      const std::string text = lang.SetString(key);
      Need(engine::Debug::CountCaptured(engine::LogLevel::Warning) == before, name + " " + key + ": no text");
      // The sets must be equal: a placeholder that nobody fills would stay visible, and one left
      // out would hide a value from the player.
      Need(placeholders(text) == filled, name + " " + key + ": placeholders differ from what its caller fills");
      // Once the proper placeholders are removed, a brace that remains comes from a typing slip
      // such as "{0" or "{a}".
      const std::string rest = std::regex_replace(text, placeholder, "");
      Need(rest.find_first_of("{}") == std::string::npos, name + " " + key + ": a brace outside a placeholder");
    }
  }
  EXPECT_EQ(Problems(), "");
}

TEST_F(ContentCheckTest, DataTrapsAreAvoided) {
  const CsvData& d = *data_;
  for (const auto& [id, se] : d.SEChart) {
    // A growth factor of 1 would keep every level the same, and zero or less could not give steady
    // growth. Effects that are not geometric are left out of this check.
    if (se.IsGeometric())
      Need(se.LvUpIncRate > 0 && se.LvUpIncRate != 1.0f, "effect " + id + ": geometric growth with rate 1 or less");
    // An id holding "ce" or "equipment" turns a hero attack change into the attack rate.
    const bool rateId = id.find("ce") != std::string::npos || id.find("equipment") != std::string::npos;
    // Only ids that start with ce_ or equipment may hold these letters. An effect called "force_1"
    // contains "ce" by chance and is reported, while "ce_1" passes.
    Need(!rateId || id.rfind("ce_", 0) == 0 || id.rfind("equipment", 0) == 0, "effect " + id + ": accidental 'ce'");
  }
  for (const auto& [id, e] : d.EquipmentChart) {
    // The enchant cost is held to the same limits as geometric effects: above zero and not exactly
    // 1.
    Need(e.CostIncRate > 0 && e.CostIncRate != 1.0f, "equipment " + id + ": enchant cost rate of 1");
    // For weapons the equip effect must avoid a rate of 1 even if it is not marked as geometric,
    // since the check above looks only at those that are.
    if (e.Type == EquipmentType::Weapon) {
      const auto* se = d.SEChart.Find(e.EquipEffect);
      Need(se && se->LvUpIncRate != 1.0f, "equipment " + id + ": the dungeon grows its effect geometrically");
    }
  }
  for (const auto& [id, rows] : d.HeroChart) Need(id.size() > 1, "hero id " + id + " collides with the slot tween ids");
  // NeedAttr has one entry per hero slot, so a quest asking for 3 graded heroes needs at least 3
  // entries. The size is cast to int to keep the comparison signed.
  for (const auto& [id, q] : d.QuestChart)
    Need(q.NeedGradeCount <= static_cast<int>(q.NeedAttr.size()), "quest " + id + ": more heroes needed than slots");
  // Keys without blanks or leading zeros, in every table.
  auto keyOk = [&](const std::string& table, const std::string& key) {
    // A single "0" is allowed while "01" is not. The message quotes the key so that a stray blank
    // can be seen.
    Need(!key.empty() && key.find(' ') == std::string::npos && !(key.size() > 1 && key[0] == '0'),
         table + ": key '" + key + "'");
  };
  for (const auto& [k, v] : d.StringChart) keyOk("StringChart", k);
  for (const auto& [k, v] : d.HeroChart) keyOk("HeroChart", k);
  for (const auto& [k, v] : d.StageChart) keyOk("StageChart", k);
  for (const auto& [k, v] : d.QuestChart) keyOk("QuestChart", k);
  for (const auto& [k, v] : d.RelicChart) keyOk("RelicChart", k);
  for (const auto& [k, v] : d.EquipmentChart) keyOk("EquipmentChart", k);
  // An empty hit_type cell would silently mean Summon.
  const auto text = engine::Resources::LoadText("DataTables/EnemySkillChart");
  ASSERT_TRUE(text);
  const auto lines = CsvText::PolishAndTrimText(*text);
  // This reads the raw text because a loaded row no longer shows whether its cell was empty. The
  // header is not converted here, so the column keeps its name hit_type.
  const auto header = CsvText::Split(lines[0], ',');
  // If the column is missing, the index equals the header length, and rows of that length fail the
  // range check below instead of passing unnoticed.
  const auto col = std::find(header.begin(), header.end(), "hit_type") - header.begin();
  // Starts at 1 to skip the header. Lines that give no cells or have an empty first cell are not
  // treated as rows.
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto cells = CsvText::ConvertLineToColumns(lines[i]);
    if (cells && !cells->empty() && !(*cells)[0].empty())
      Need(static_cast<size_t>(col) < cells->size() && !(*cells)[col].empty(),
           "enemy skill " + (*cells)[0] + ": empty hit_type");
  }
  EXPECT_EQ(Problems(), "");
}

TEST_F(ContentCheckTest, EveryAssetNameIsListedForTheLayoutsAndSounds) {
  const auto names = AssetNames();
  // Empty names pass, because a row may go without a picture or sound. An unknown kind makes at()
  // throw, so a mistyped list name cannot slip through.
  auto listed = [&](const char* kind, const std::string& name, const std::string& where) {
    if (name.empty()) return;
    const auto& list = names.at(kind);
    Need(std::find(list.begin(), list.end(), name) != list.end(), where + ": '" + name + "' not listed under " + kind);
  };
  const CsvData& d = *data_;
  // Names used directly in code appear in no table, so they are written out here and must be kept
  // in step with the code.
  for (const char* tag : {"MinionObj", "Supplies", "Gold", "SoulStone"}) listed("pool_tags", tag, "code");
  for (const char* clip : {"se_button_2", "se_enchant_hero_2", "se_rebirth", "se_drop_soulstone", "AppearAngel",
                           "BossWarning", "poly_shoot_arrow", "poly_shoot_magic", "HitFx"})
    listed("sfx", clip, "code");
  listed("bgm", "promotion_005", "code");
  listed("bgm", "Time_for_Battle__30s_Loop", "code");
  for (const auto& [id, rows] : d.HeroChart) {
    for (const auto& h : rows) {
      listed("pool_tags", h.BasicAtkProjectile, "hero " + id);
      listed("sprites_characters", h.Model, "hero " + id);
      // The frame and back are not columns: their names are put together from the attribute, as in
      // Frame_Circle_Red. A hero row with a new attribute therefore needs two more pictures.
      listed("sprites_characters", "Frame_Circle_" + std::string(EnumName(h.Attr)), "hero " + id);
      listed("sprites_characters", "Bg_Circle_" + std::string(EnumName(h.Attr)), "hero " + id);
    }
  }
  for (const auto& [id, rows] : d.SkillChart)
    for (const auto& s : rows) listed("sfx", s.CastSfx, "skill " + id);
  for (const auto& [id, rows] : d.ProjectileChart) {
    for (const auto& p : rows) {
      listed("pool_tags", p.Model, "projectile " + id);
      listed("sfx", p.BeginSfx, "projectile " + id);
    }
  }
  const auto anchors = HeroAnchors(names);
  for (const auto& [id, f] : d.FxChart) {
    listed("pool_tags", f.FxResource, "effect " + id);
    // HitFx is left out here because it was already checked among the clips named in code.
    if (f.SoundResource != "HitFx") listed("sfx", f.SoundResource, "effect " + id);
    // In general an effect may have no anchor, written as an empty cell or "None". Effects shown
    // on heroes are held to a stricter rule further down.
    Need(f.SpawnAnchor.empty() || f.SpawnAnchor == "None" || anchors.count(f.SpawnAnchor),
         "effect " + id + ": anchor '" + f.SpawnAnchor + "' is no hero anchor");
  }
  // Effects shown on a hero's anchors need an anchor; without one they appear at a fixed point.
  std::set<std::string> onHero;
  for (const auto& [id, rows] : d.SkillChart)
    for (const auto& s : rows) onHero.insert({s.CastFx, s.BeginFx});
  // Results aimed at a hero or at the caster show their hit and duration effects on a hero, so
  // those join the cast and begin effects of skills.
  for (const auto& [id, rows] : d.ResultGroupChart)
    for (const auto& g : rows)
      if (g.TargetType == TargetType::Hero || g.TargetType == TargetType::Me)
        if (const auto* hits = d.HitresultChart.Find(g.Hitresult))
          for (const auto& h : *hits) onHero.insert({h.HitFx, h.DurationFx});
  // Here "None" no longer counts as an anchor. Empty or unknown effect names find no row and are
  // passed over, since broken references are reported by the reference test.
  for (const auto& fx : onHero)
    if (const auto* f = d.FxChart.Find(fx))
      Need(anchors.count(f->SpawnAnchor) > 0, "effect " + fx + " is shown on a hero");
  for (const auto& [id, e] : d.EnemyChart) {
    // Enemy pictures vary by shape and attribute together, so a new pairing in the table needs its
    // own frame and back, while the pool object depends on the shape alone.
    const std::string shape(EnumName(e.Shape)), attr(EnumName(e.Attr));
    listed("pool_tags", "EnemyObj" + shape, "enemy " + id);
    listed("sprites_characters", e.Model, "enemy " + id);
    listed("sprites_characters", "Frame_" + shape + "_" + attr, "enemy " + id);
    listed("sprites_characters", "Bg_" + shape + "_" + attr, "enemy " + id);
  }
  for (const auto& [id, m] : d.MinionChart) {
    listed("sprites_characters", m.Model, "minion " + id);
    listed("sprites_characters", "MinionFrame_" + std::string(EnumName(m.Attr)), "minion " + id);
  }
  for (const auto& [key, s] : d.StageChart) {
    listed("backgrounds", s.Bg, "stage " + key);
    listed("bgm", s.Bgm, "stage " + key);
  }
  for (const auto& [id, f] : d.DungeonChart) listed("sprites_characters", f.AppearEnemy, "dungeon floor " + id);
  for (const auto& [id, s] : d.SuppliesChart) {
    listed("sprites_icons", s.Icon, "crate " + id);
    listed("sprites_icons", std::string(EnumName(s.RewardType)), "crate " + id);
  }
  for (const auto& [id, r] : d.RelicChart) {
    listed("sprites_icons", r.Icon, "relic " + id);
    listed("sprites_icons", std::string(EnumName(r.PriceCostType)), "relic " + id);
    listed("sprites_icons", std::string(EnumName(r.LvUpCostType)), "relic " + id);
  }
  for (const auto& [id, e] : d.EquipmentChart) {
    // Background and frame follow the grade only, so items of the same grade share them.
    listed("sprites_icons", e.Icon, "equipment " + id);
    listed("sprites_icons", "Equipment_Bg_" + std::to_string(e.Grade), "equipment " + id);
    listed("sprites_icons", "Equipment_Frame_" + std::to_string(e.Grade), "equipment " + id);
  }
  for (const auto& [lv, rows] : d.SlotPowerUpChart)
    for (const auto& p : rows) listed("sprites_icons", std::string(EnumName(p.Type)), "power-up");
  EXPECT_EQ(Problems(), "");
}

// With the test above (every name the tables use is listed), every sprite and sound the content
// names resolves to a file: art under assets/Sprites, sounds under assets/Sounds.
TEST_F(ContentCheckTest, EveryListedSpriteAndSoundHasItsFile) {
  const auto names = AssetNames();
  // Ties a list of names to the folder its files live in. The flag chooses between loading the
  // clip and looking up the art file.
  struct Kind {
    const char* list;
    const char* folder;
    bool sound;
  };
  // The sound folders end in a slash because the name is appended to them as text. The art folders
  // are passed separately and need none.
  const Kind kinds[] = {
      {"sprites_characters", "Sprites/Characters", false}, {"sprites_icons", "Sprites/Icons", false},
      {"backgrounds", "Sprites/Bgs", false},               {"pool_tags", "Sprites/Fx", false},
      {"sfx", "Sounds/Sfx/", true},                        {"bgm", "Sounds/Bgm/", true},
  };
  engine::Debug::SetEcho(false);
  int checked = 0;
  for (const auto& k : kinds) {
    for (const auto& entry : names.at(k.list)) {
      const std::string name = entry.get<std::string>();
      // Pool objects whose pictures are other sprites: enemies wear their model, frame and back;
      // a minion its model and frame.
      if (std::string(k.list) == "pool_tags" && (name.rfind("EnemyObj", 0) == 0 || name == "MinionObj")) continue;
      // Counted after the skip, so the total below stands for files really looked up. A list that
      // was emptied by accident would bring it under the limit.
      ++checked;
      if (k.sound)
        Need(engine::AudioSystem::Get().LoadClip(k.folder + name) != nullptr,
             std::string(k.list) + ": no readable sound for '" + name + "'");
      else
        Need(!engine::SpriteAtlas::ArtFile(k.folder, name).empty(),
             std::string(k.list) + ": no art for '" + name + "' in assets/" + k.folder);
    }
  }
  engine::Debug::SetEcho(true);
  EXPECT_GT(checked, 250);
  EXPECT_EQ(Problems(), "");
}

TEST_F(ContentCheckTest, ContentReachesEveryMechanic) {
  const CsvData& d = *data_;
  std::set<Attr> heroAttrs;
  std::set<SkillType> skillTypes;
  for (const auto& [id, rows] : d.HeroChart) {
    // Counts up from the hero's first grade, one per row, and has to end at 6. Rows 2, 3, 4, 5
    // pass. Rows 1, 2, 4, 5 are reported at 4 and 5, and again because the count ends at 5.
    int grade = rows.front().Grade;
    for (const auto& h : rows) {
      Need(h.Grade == grade++, "hero " + id + ": a row for every grade up to 5");
      heroAttrs.insert(h.Attr);
      // Starting heroes are exempt from the price rule, as they are given rather than bought.
      const bool start = std::find(ConstantData::StartHeroes.begin(), ConstantData::StartHeroes.end(), id) !=
                         ConstantData::StartHeroes.end();
      Need(start || (h.CostType != CostType::None && h.Cost > 0), "hero " + id + ": summonable for a real price");
    }
    Need(grade == 6, "hero " + id + ": rows up to grade 5");
  }
  EXPECT_GE(d.HeroChart.size(), 15u);
  // All four attributes must occur, None included beside the three colours.
  EXPECT_EQ(heroAttrs.size(), 4u);
  for (const auto& [id, rows] : d.SkillChart)
    for (const auto& s : rows) skillTypes.insert(s.Type);
  EXPECT_TRUE(skillTypes.count(SkillType::Active) && skillTypes.count(SkillType::ActiveEnemyTarget));

  std::set<TargetType> targets;
  std::set<TargetDetail> details;
  bool delayedCircle = false;
  for (const auto& [id, rows] : d.ResultGroupChart) {
    for (const auto& g : rows) {
      targets.insert(g.TargetType);
      details.insert(g.TargetDetail);
      // The three conditions must meet in a single row. A delayed row and a circle row apart would
      // not exercise the delayed circle.
      delayedCircle |= g.RangeType == RangeType::Circle && g.AddDelayTarget && g.DelayTime > 0;
    }
  }
  EXPECT_TRUE(targets.count(TargetType::Enemy) && targets.count(TargetType::Hero) && targets.count(TargetType::Me));
  EXPECT_EQ(details.size(), 5u);
  EXPECT_TRUE(delayedCircle);
  std::set<HitType> hits;
  std::set<StatType> heroBuffStats;
  std::set<SummonPosType> summonPos;
  std::set<RangeType> ranges;
  for (const auto& [id, rows] : d.ResultGroupChart)
    for (const auto& g : rows) ranges.insert(g.RangeType);
  for (const auto& [id, rows] : d.HitresultChart)
    for (const auto& h : rows) {
      hits.insert(h.Type);
      if (h.Type == HitType::Buff) heroBuffStats.insert(h.StatType);
      if (h.Type == HitType::Summon) summonPos.insert(h.SummonPosType);
    }
  // Every stat a hero buff changes, summons at fixed and at relative places, both range types.
  EXPECT_EQ(heroBuffStats, (std::set<StatType>{StatType::Atk, StatType::Spd, StatType::CritChance, StatType::CritDmg}));
  EXPECT_EQ(summonPos, (std::set<SummonPosType>{SummonPosType::None, SummonPosType::Fix}));
  EXPECT_EQ(ranges, (std::set<RangeType>{RangeType::None, RangeType::Circle}));
  // Compared as an exact set, so a hit type that disappears from the tables fails, and so does a
  // new one until it is added here.
  EXPECT_EQ(hits, (std::set<HitType>{HitType::Dmg, HitType::Buff, HitType::Debuff, HitType::Push, HitType::Stun,
                                     HitType::Summon}));
  std::set<MoveType> minionMoves;
  std::set<std::string> summoned;
  // Gathers every minion id that some summon names, so that a minion nobody summons can be
  // reported below.
  for (const auto& [id, rows] : d.HitresultChart)
    for (const auto& h : rows)
      if (h.Type == HitType::Summon) summoned.insert(h.SummonIds.begin(), h.SummonIds.end());
  for (const auto& [id, m] : d.MinionChart) {
    minionMoves.insert(m.MoveType);
    Need(summoned.count(id) == 1, "minion " + id + ": no hit result summons it");
  }
  EXPECT_EQ(minionMoves.size(), 5u);
  bool pierce = false, bounce = false, angle = false, twoRows = false;
  for (const auto& [id, rows] : d.ProjectileChart) {
    // At least one projectile id must have several rows, so that firing more than one projectile
    // per id is covered too.
    twoRows |= rows.size() >= 2;
    for (const auto& p : rows) {
      pierce |= p.PenCount > 0;
      bounce |= p.Bounce > 0;
      angle |= p.Angle != 0;
      // A projectile that does not move has no lifetime end and never leaves the field.
      Need(p.MoveType == MoveType::Direct || p.MoveType == MoveType::Curve, "projectile " + id + " does not move");
    }
  }
  EXPECT_TRUE(pierce && bounce && angle && twoRows);

  std::set<Shape> shapes;
  std::set<Attr> enemyAttrs;
  for (const auto& [id, e] : d.EnemyChart) {
    shapes.insert(e.Shape);
    enemyAttrs.insert(e.Attr);
  }
  EXPECT_EQ(shapes.size(), 6u);
  EXPECT_EQ(enemyAttrs.size(), 4u);
  std::set<EnemySkillUseConType> conds;
  std::set<EnemySkillTargetType> skillTargets;
  std::set<EnemySkillHitType> skillHits;
  for (const auto& [id, s] : d.EnemySkillChart) {
    conds.insert(s.UseConType);
    skillTargets.insert(s.Target);
    skillHits.insert(s.HitType);
  }
  EXPECT_EQ(conds.size(), 3u);
  EXPECT_EQ(skillTargets.size(), 5u);
  EXPECT_EQ(skillHits.size(), 6u);
  // Every enemy skill is carried by an enemy the player meets (in a stage, as a boss or summoned
  // by one met), and the carried ones use every buff stat and immunity the code applies.
  std::set<std::string> met;
  for (const auto& [key, st] : d.StageChart) {
    met.insert(st.Enemies.begin(), st.Enemies.end());
    if (!st.Boss.empty()) met.insert(st.Boss);
  }
  // Repeats until a pass finds no new enemy. Each pass walks a copy, so ids added during it wait
  // for the next one. Only a new id sets grew again, which ends the loop even if two enemies
  // summon each other.
  for (bool grew = true; grew;) {
    grew = false;
    for (const std::string& id : std::vector<std::string>(met.begin(), met.end()))
      if (const EnemyChart* e = d.EnemyChart.Find(id))
        for (const std::string& sid : e->Skill)
          if (const EnemySkillChart* s = d.EnemySkillChart.Find(sid);
              s && s->HitType == EnemySkillHitType::Summon && met.insert(s->Param1).second)
            grew = true;
  }
  // Every skill carried by an enemy in the finished set. It has to be built after the loop, or the
  // skills of summoned enemies would be missing.
  std::set<std::string> carried;
  for (const std::string& id : met)
    if (const EnemyChart* e = d.EnemyChart.Find(id)) carried.insert(e->Skill.begin(), e->Skill.end());
  std::set<std::pair<EnemySkillHitType, std::string>> enemyEffects;
  for (const auto& [id, s] : d.EnemySkillChart) {
    Need(carried.count(id) == 1, "enemy skill " + id + ": no enemy the player meets carries it");
    // Only carried skills count towards the wanted effects below, so a buff that exists in the
    // table but is never met does not satisfy them.
    if (carried.count(id)) enemyEffects.insert({s.HitType, s.Param1});
  }
  // Pairs of hit type and Param1 the content must offer. The message gives the type as a number
  // because only its integer value is used here.
  for (const auto& want : std::vector<std::pair<EnemySkillHitType, std::string>>{
           {EnemySkillHitType::Buff, "Spd"},
           {EnemySkillHitType::Buff, "Def"},
           {EnemySkillHitType::Debuff, "Spd"},
           {EnemySkillHitType::Debuff, "Def"},
           {EnemySkillHitType::Immune, "Red"},
           {EnemySkillHitType::Immune, "Green"},
           {EnemySkillHitType::Immune, "Blue"}})
    Need(enemyEffects.count(want) == 1, "enemy skills: no " + want.second + " of hit type " +
                                            std::to_string(static_cast<int>(want.first)));

  std::set<SEConType> seConds;
  std::set<SETargetType> seTargets;
  std::set<SEEffectType> seEffects;
  for (const auto& [id, se] : d.SEChart) {
    seConds.insert(se.ConType);
    seTargets.insert(se.TargetType);
    seEffects.insert(se.EffectType);
  }
  EXPECT_EQ(seConds.size(), 3u);
  EXPECT_EQ(seTargets, (std::set<SETargetType>{SETargetType::Hero, SETargetType::Enemy, SETargetType::Player,
                                               SETargetType::Minion}));
  EXPECT_EQ(seEffects.size(), 5u);

  std::map<int, int> questsPerLevel;
  for (const auto& [id, q] : d.QuestChart) ++questsPerLevel[q.Lv];
  // Indexing creates a zero for a level without quests, so such a level is reported like one with
  // too few.
  for (int lv = 1; lv <= 8; ++lv) Need(questsPerLevel[lv] >= 6, "quest level " + std::to_string(lv) + ": fewer than 6");
  int relics = 0, castles = 0;
  // Whatever is not a Relic is counted as a castle.
  for (const auto& [id, r] : d.RelicChart) (r.Type == RelicType::Relic ? relics : castles)++;
  EXPECT_GE(relics, 10);
  EXPECT_GE(castles, 5);
  std::set<std::tuple<EquipmentType, int, int>> ladder;
  for (const auto& [id, e] : d.EquipmentChart) ladder.insert({e.Type, e.Grade, e.Level});
  // 50 different combinations of type, grade and level in a table of exactly 50 rows means that no
  // combination appears twice.
  EXPECT_EQ(ladder.size(), 50u);
  EXPECT_EQ(d.EquipmentChart.size(), 50u);
  // Every power-up key offers all nine upgrades once, so a refresh always has new candidates.
  for (const auto& [lv, rows] : d.SlotPowerUpChart) {
    std::set<AtkUpgradeType> types;
    for (const auto& p : rows) types.insert(p.Type);
    // Nine different types in nine rows: a repeated upgrade would lower the first number, and an
    // extra row would raise the second.
    Need(types.size() == 9 && rows.size() == 9, "power-up key " + std::to_string(lv) + ": all nine upgrades once");
  }
  // A day passes only with soul stones and an amount above zero, so another reward type is
  // reported even if it has an amount.
  for (const auto& [day, a] : d.AttendanceChart)
    Need(a.RewardType == RewardType::SoulStone && a.Amount > 0, "attendance day " + day + " pays nothing");
  EXPECT_GE(d.SuppliesChart.size(), 5u);
  EXPECT_GE(d.DungeonChart.size(), 10u);
  EXPECT_EQ(Problems(), "");
}

}  // namespace
