/*
 * Gives enumerated table columns their sets of values and, through EnumInfo specialisations, the
 * names that go with them. An enum and its name table are two separate lists that must be changed
 * together: the enumerator fixes the number, the entry ties a name to it. Values run from 0
 * without gaps in every enum, and every Entries array keeps that order, so entry i holds value i.
 * A chart member initialised with {} takes value 0, which is None except in EnemySkillHitType and
 * AtkUpgradeType.
 */
#pragma once
#include <array>
#include <cstdint>

#include "data/csv/EnumName.h"

// The enums named by the table cells, each with its name table. The values are stored in the
// records; a cell names the member in snake_case.

// Attribute of heroes, enemies, minions and dungeon bosses. Blue beats Red, Green beats Blue,
// Red beats Green.
enum class Attr : int32_t { None = 0, Red = 1, Green = 2, Blue = 3 };
// Currency of a price; None can never be paid.
enum class CostType : int32_t { None = 0, Gold = 1, Magicite = 2, SoulStone = 3 };
// ActiveEnemyTarget is a value of its own, not Active with a flag added, so a test for Active
// alone does not match it.
enum class SkillType : int32_t { None = 0, Active = 1, ActiveEnemyTarget = 2 };
// Enemy is 1 and Hero 2 here, while SETargetType has Hero 1 and Enemy 2. A number must not be
// carried from one enum to the other.
enum class TargetType : int32_t { None = 0, Enemy = 1, Hero = 2, Me = 3 };
// Stored beside TargetType in a ResultGroupChart row as a column of its own, so the types allow
// any pairing of the two.
enum class TargetDetail : int32_t { None = 0, All = 1, Closest = 2, Side = 3, SideAndMe = 4 };
// Circle is the only member besides None; ResultGroupChart keeps the sizes apart, in the RnageSize
// list.
enum class RangeType : int32_t { None = 0, Circle = 1 };
// EnemySkillHitType shares several of these names but not all the numbers: Dmg is 1 here and 5
// there, Summon 6 here and 0 there.
enum class HitType : int32_t { None = 0, Dmg = 1, Buff = 2, Debuff = 3, Push = 4, Stun = 5, Summon = 6 };
// Goes with FactorType in HitresultChart: this column holds Caster or Target, the other a
// StatType.
enum class FactorOwner : int32_t { None = 0, Caster = 1, Target = 2 };
// Serves two columns of HitresultChart, FactorType and StatType, so a new member can be named in
// both. SEChart does not use this enum: it keeps EParam2 as text and compares it with "Gold" and
// "Atk", of which only Atk has a member here.
enum class StatType : int32_t {
  None = 0,
  Atk = 1,
  Spd = 2,
  MaxHp = 3,
  CurHp = 4,
  CritChance = 5,
  CritChance2 = 6,
  CritDmg = 7,
  CritDmg2 = 8,
  PenCount = 9
};
// Stands beside the SummonPosX and SummonPosY lists in HitresultChart.
enum class SummonPosType : int32_t { None = 0, Fix = 1 };
// Type of SEChart's ConType. The CParam columns remain text whichever member is chosen, with
// CParam2 a list of texts.
enum class SEConType : int32_t { None = 0, DeployHero = 1, OwnHero = 2 };
// SEChart::IsGeometric tests two of these members: Enemy together with "Gold" in EParam2, and Hero
// together with "Atk".
enum class SETargetType : int32_t { None = 0, Hero = 1, Enemy = 2, Player = 3, Minion = 4 };
// Only StatChange can lead to the geometric sum; for every other member SEChart::IsGeometric
// returns false at once and GetValue uses its own formula.
enum class SEEffectType : int32_t { None = 0, StatChange = 1, Stage = 2, Ascension = 3, OfflineReward = 4, Quest = 5 };
// PentagonO and PolygonO are separate members with their own numbers, so code that handles
// Pentagon or Polygon must name them as well if it means both.
enum class Shape : int32_t {
  None = 0,
  Circle = 1,
  Pentagon = 2,
  PentagonO = 3,
  Polygon = 4,
  PolygonO = 5,
  Octagon = 6
};
// EnemySkillChart keeps the number that goes with the condition in UseConValue, one float column
// shared by all members.
enum class EnemySkillUseConType : int32_t { None = 0, Die = 1, CoolTime = 2 };
// Not interchangeable with TargetType: Me is 1 here and 3 there. All and AllNotMe are distinct
// values, so a test for one does not cover the other.
enum class EnemySkillTargetType : int32_t { None = 0, Me = 1, Close = 2, All = 3, AllNotMe = 4 };
// Value 0 is Summon: an empty cell means Summon.
enum class EnemySkillHitType : int32_t { Summon = 0, Immune = 1, Buff = 2, Debuff = 3, Heal = 4, Dmg = 5 };
// Shared by QuestChart and SuppliesChart, each with a float RewardValue beside it. Gold is 1 here
// and in CostType, but SoulStone is 2 here and 3 there, so converting between the two needs a
// mapping by member, not a cast.
enum class RewardType : int32_t {
  None = 0,
  Gold = 1,
  SoulStone = 2,
  GameSpeed = 3,
  GainGold = 4,
  UseAutoSkill = 5,
  EnchantStone = 6
};
// Relics and castles are rows of the same RelicChart, so RelicChart::GetLvUpCost prices both with
// one formula.
enum class RelicType : int32_t { None = 0, Relic = 1, Castle = 2 };
// An EquipmentChart record that has not been filled is None, neither Weapon nor Acc.
enum class EquipmentType : int32_t { None = 0, Weapon = 1, Acc = 2 };
// Value 0 is Front: an empty cell means Front. The order is that of the slot's attack counters.
enum class AtkUpgradeType : int32_t {
  // A member inserted before others would shift their values and break the match with the
  // counters. Value 0 is a real upgrade, so an unset type cannot be told from Front.
  Front = 0,
  Diagonal = 1,
  Piercing = 2,
  Multi = 3,
  Boom = 4,
  Bounce = 5,
  AtkUp = 6,
  Size = 7,
  Push = 8
};
// Shared by MinionChart and ProjectileChart, so a member added for one can be named in the other
// too.
enum class MoveType : int32_t { None = 0, Direct = 1, Curve = 2, Beam = 3, HomingBeam = 4 };

// Each specialisation must be declared before code uses EnumInfo for that enum; keeping it in the
// same header as the enum ensures this.
template <>
struct EnumInfo<Attr> {
  // Static constexpr members are implicitly inline from C++17 on, so many source files can include
  // this header without duplicate definitions.
  static constexpr std::string_view Name = "Attr";
  // The array size is written by hand. More entries than the size fail to compile, but a new
  // enumerator without an entry compiles and has no name here. The outermost braces belong to
  // std::array, the next pair to the plain array inside it.
  static constexpr std::array<EnumEntry<Attr>, 4> Entries{
      {{"None", Attr::None}, {"Red", Attr::Red}, {"Green", Attr::Green}, {"Blue", Attr::Blue}}};
};
template <>
struct EnumInfo<CostType> {
  static constexpr std::string_view Name = "CostType";
  // None is listed like the other members, so the name is known here although it is no currency.
  static constexpr std::array<EnumEntry<CostType>, 4> Entries{{{"None", CostType::None},
                                                               {"Gold", CostType::Gold},
                                                               {"Magicite", CostType::Magicite},
                                                               {"SoulStone", CostType::SoulStone}}};
};
template <>
struct EnumInfo<SkillType> {
  static constexpr std::string_view Name = "SkillType";
  static constexpr std::array<EnumEntry<SkillType>, 3> Entries{
      {{"None", SkillType::None}, {"Active", SkillType::Active}, {"ActiveEnemyTarget", SkillType::ActiveEnemyTarget}}};
};
template <>
struct EnumInfo<TargetType> {
  static constexpr std::string_view Name = "TargetType";
  // Enemy comes before Hero, as in the enum; the SETargetType table has them the other way round.
  static constexpr std::array<EnumEntry<TargetType>, 4> Entries{
      {{"None", TargetType::None}, {"Enemy", TargetType::Enemy}, {"Hero", TargetType::Hero}, {"Me", TargetType::Me}}};
};
template <>
struct EnumInfo<TargetDetail> {
  static constexpr std::string_view Name = "TargetDetail";
  // "Side" is the beginning of "SideAndMe", so a lookup has to compare whole names, not prefixes.
  static constexpr std::array<EnumEntry<TargetDetail>, 5> Entries{{{"None", TargetDetail::None},
                                                                   {"All", TargetDetail::All},
                                                                   {"Closest", TargetDetail::Closest},
                                                                   {"Side", TargetDetail::Side},
                                                                   {"SideAndMe", TargetDetail::SideAndMe}}};
};
template <>
struct EnumInfo<RangeType> {
  static constexpr std::string_view Name = "RangeType";
  static constexpr std::array<EnumEntry<RangeType>, 2> Entries{
      {{"None", RangeType::None}, {"Circle", RangeType::Circle}}};
};
template <>
struct EnumInfo<HitType> {
  static constexpr std::string_view Name = "HitType";
  // Buff and Debuff have the same names and numbers in the EnemySkillHitType table, but the
  // entries are of different types and cannot be mixed.
  static constexpr std::array<EnumEntry<HitType>, 7> Entries{{{"None", HitType::None},
                                                              {"Dmg", HitType::Dmg},
                                                              {"Buff", HitType::Buff},
                                                              {"Debuff", HitType::Debuff},
                                                              {"Push", HitType::Push},
                                                              {"Stun", HitType::Stun},
                                                              {"Summon", HitType::Summon}}};
};
template <>
struct EnumInfo<FactorOwner> {
  static constexpr std::string_view Name = "FactorOwner";
  static constexpr std::array<EnumEntry<FactorOwner>, 3> Entries{
      {{"None", FactorOwner::None}, {"Caster", FactorOwner::Caster}, {"Target", FactorOwner::Target}}};
};
template <>
struct EnumInfo<StatType> {
  static constexpr std::string_view Name = "StatType";
  // Two pairs differ only in the final digit: CritChance (5) and CritChance2 (6), CritDmg (7) and
  // CritDmg2 (8).
  static constexpr std::array<EnumEntry<StatType>, 10> Entries{{{"None", StatType::None},
                                                                {"Atk", StatType::Atk},
                                                                {"Spd", StatType::Spd},
                                                                {"MaxHp", StatType::MaxHp},
                                                                {"CurHp", StatType::CurHp},
                                                                {"CritChance", StatType::CritChance},
                                                                {"CritChance2", StatType::CritChance2},
                                                                {"CritDmg", StatType::CritDmg},
                                                                {"CritDmg2", StatType::CritDmg2},
                                                                {"PenCount", StatType::PenCount}}};
};
template <>
struct EnumInfo<SummonPosType> {
  static constexpr std::string_view Name = "SummonPosType";
  static constexpr std::array<EnumEntry<SummonPosType>, 2> Entries{
      {{"None", SummonPosType::None}, {"Fix", SummonPosType::Fix}}};
};
template <>
struct EnumInfo<SEConType> {
  static constexpr std::string_view Name = "SEConType";
  static constexpr std::array<EnumEntry<SEConType>, 3> Entries{
      {{"None", SEConType::None}, {"DeployHero", SEConType::DeployHero}, {"OwnHero", SEConType::OwnHero}}};
};
template <>
struct EnumInfo<SETargetType> {
  static constexpr std::string_view Name = "SETargetType";
  // Minion is a target here but has no counterpart in TargetType, whose last member is Me.
  static constexpr std::array<EnumEntry<SETargetType>, 5> Entries{{{"None", SETargetType::None},
                                                                   {"Hero", SETargetType::Hero},
                                                                   {"Enemy", SETargetType::Enemy},
                                                                   {"Player", SETargetType::Player},
                                                                   {"Minion", SETargetType::Minion}}};
};
template <>
struct EnumInfo<SEEffectType> {
  static constexpr std::string_view Name = "SEEffectType";
  static constexpr std::array<EnumEntry<SEEffectType>, 6> Entries{{{"None", SEEffectType::None},
                                                                   {"StatChange", SEEffectType::StatChange},
                                                                   {"Stage", SEEffectType::Stage},
                                                                   {"Ascension", SEEffectType::Ascension},
                                                                   {"OfflineReward", SEEffectType::OfflineReward},
                                                                   {"Quest", SEEffectType::Quest}}};
};
template <>
struct EnumInfo<Shape> {
  static constexpr std::string_view Name = "Shape";
  // The names keep the trailing O of the enumerators; without it "PentagonO" would become a second
  // entry for "Pentagon".
  static constexpr std::array<EnumEntry<Shape>, 7> Entries{{{"None", Shape::None},
                                                            {"Circle", Shape::Circle},
                                                            {"Pentagon", Shape::Pentagon},
                                                            {"PentagonO", Shape::PentagonO},
                                                            {"Polygon", Shape::Polygon},
                                                            {"PolygonO", Shape::PolygonO},
                                                            {"Octagon", Shape::Octagon}}};
};
template <>
struct EnumInfo<EnemySkillUseConType> {
  static constexpr std::string_view Name = "EnemySkillUseConType";
  static constexpr std::array<EnumEntry<EnemySkillUseConType>, 3> Entries{
      {{"None", EnemySkillUseConType::None},
       {"Die", EnemySkillUseConType::Die},
       {"CoolTime", EnemySkillUseConType::CoolTime}}};
};
template <>
struct EnumInfo<EnemySkillTargetType> {
  static constexpr std::string_view Name = "EnemySkillTargetType";
  // "All" is also the start of "AllNotMe", which holds 4 instead of 3.
  static constexpr std::array<EnumEntry<EnemySkillTargetType>, 5> Entries{
      {{"None", EnemySkillTargetType::None},
       {"Me", EnemySkillTargetType::Me},
       {"Close", EnemySkillTargetType::Close},
       {"All", EnemySkillTargetType::All},
       {"AllNotMe", EnemySkillTargetType::AllNotMe}}};
};
template <>
struct EnumInfo<EnemySkillHitType> {
  static constexpr std::string_view Name = "EnemySkillHitType";
  // The list begins with Summon, and "None" is not a name of this enum.
  static constexpr std::array<EnumEntry<EnemySkillHitType>, 6> Entries{{{"Summon", EnemySkillHitType::Summon},
                                                                        {"Immune", EnemySkillHitType::Immune},
                                                                        {"Buff", EnemySkillHitType::Buff},
                                                                        {"Debuff", EnemySkillHitType::Debuff},
                                                                        {"Heal", EnemySkillHitType::Heal},
                                                                        {"Dmg", EnemySkillHitType::Dmg}}};
};
template <>
struct EnumInfo<RewardType> {
  static constexpr std::string_view Name = "RewardType";
  // Gold and SoulStone also occur in the CostType table. The template argument decides which table
  // applies, so equal texts do not clash.
  static constexpr std::array<EnumEntry<RewardType>, 7> Entries{{{"None", RewardType::None},
                                                                 {"Gold", RewardType::Gold},
                                                                 {"SoulStone", RewardType::SoulStone},
                                                                 {"GameSpeed", RewardType::GameSpeed},
                                                                 {"GainGold", RewardType::GainGold},
                                                                 {"UseAutoSkill", RewardType::UseAutoSkill},
                                                                 {"EnchantStone", RewardType::EnchantStone}}};
};
template <>
struct EnumInfo<RelicType> {
  static constexpr std::string_view Name = "RelicType";
  static constexpr std::array<EnumEntry<RelicType>, 3> Entries{
      {{"None", RelicType::None}, {"Relic", RelicType::Relic}, {"Castle", RelicType::Castle}}};
};
template <>
struct EnumInfo<EquipmentType> {
  static constexpr std::string_view Name = "EquipmentType";
  // The accessory's name is the short "Acc", spelled as in the enumerator; a longer spelling has
  // no entry.
  static constexpr std::array<EnumEntry<EquipmentType>, 3> Entries{
      {{"None", EquipmentType::None}, {"Weapon", EquipmentType::Weapon}, {"Acc", EquipmentType::Acc}}};
};
template <>
struct EnumInfo<AtkUpgradeType> {
  static constexpr std::string_view Name = "AtkUpgradeType";
  // Nine entries cover the values 0 to 8, starting with Front instead of None. A further upgrade
  // needs an enumerator with value 9, an entry at the end and an array size of 10.
  static constexpr std::array<EnumEntry<AtkUpgradeType>, 9> Entries{{{"Front", AtkUpgradeType::Front},
                                                                     {"Diagonal", AtkUpgradeType::Diagonal},
                                                                     {"Piercing", AtkUpgradeType::Piercing},
                                                                     {"Multi", AtkUpgradeType::Multi},
                                                                     {"Boom", AtkUpgradeType::Boom},
                                                                     {"Bounce", AtkUpgradeType::Bounce},
                                                                     {"AtkUp", AtkUpgradeType::AtkUp},
                                                                     {"Size", AtkUpgradeType::Size},
                                                                     {"Push", AtkUpgradeType::Push}}};
};
template <>
struct EnumInfo<MoveType> {
  static constexpr std::string_view Name = "MoveType";
  // Beam and HomingBeam are independent entries with the values 3 and 4, so code meant for both
  // has to check for each.
  static constexpr std::array<EnumEntry<MoveType>, 5> Entries{{{"None", MoveType::None},
                                                               {"Direct", MoveType::Direct},
                                                               {"Curve", MoveType::Curve},
                                                               {"Beam", MoveType::Beam},
                                                               {"HomingBeam", MoveType::HomingBeam}}};
};
