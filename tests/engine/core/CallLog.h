/*
 * Gives lifecycle and routine tests one list of strings to append to and compare whole, so a check
 * covers both which hooks ran and their order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

// A shared call-order log for lifecycle and routine tests.
inline std::vector<std::string>& Calls() {
  // Built on first use and shared by each source file that includes this header; entries stay
  // until a test clears them.
  static std::vector<std::string> calls;
  return calls;
}

// Records every hook as "<label>.<Hook>".
class Recorder : public engine::Behaviour {
 public:
  std::string label = "R";
  void Awake() override { Calls().push_back(label + ".Awake"); }
  void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
  void Start() override { Calls().push_back(label + ".Start"); }
  void Update() override { Calls().push_back(label + ".Update"); }
  void LateUpdate() override { Calls().push_back(label + ".LateUpdate"); }
  void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
};
