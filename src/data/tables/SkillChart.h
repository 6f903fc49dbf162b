/*
 * Holds one row of the skill table, whose cells reach the members through the description returned
 * by Columns.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/csv/CsvColumn.h"
#include "data/tables/TableEnums.h"

// A hero skill at one grade. Frames are 1/30 s.
class SkillChart {
 public:
  std::string Id;
  std::string Name;
  std::string Desc;
  ::SkillType Type{};
  int32_t Grade = 0;
  float CoolTime = 0;
  float CoolDealy = 0;
  std::string Anim;
  std::string CastFx;
  std::string CastSfx;
  std::string BeginFx;
  // A value of 45 lasts 45 / 30 = 1.5 seconds.
  float TotalFrame = 0;
  std::vector<float> FireFrame;
  std::vector<std::string> ResultGroup;

  static const CsvColumns<SkillChart>& Columns();
};
