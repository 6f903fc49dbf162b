#pragma once
#include <cstdint>
#include <string>

class SkillChart;

// A deployed hero's active skill and its cool time. The skill is ready when CoolTime has
// reached _CoolTime; after a use CoolTime starts below 0, a delay before it fills again.
class Skill {
 public:
  std::string Id;
  int32_t Grade = 0;
  float CoolTime = 0;   // seconds of progress
  float _CoolTime = 0;  // seconds of a full cool time
  const SkillChart* Data = nullptr;  // the skill-table row, owned by the table registry

  // Adds seconds to a cool time that is not in its delay, capped at the full cool time.
  void CoolTimeDesc(float addTime);
  void InitCoolTime(float delay);
  // One frame of game time more, capped at the full cool time.
  void ProgressCoolTime();
};
