#pragma once

// What the battle needs of the screens until the tutorial exists. Each class is named for what it
// stands in for and is replaced by it.

// The first-play tutorial: no steps.
class TutorialStandIn {
 public:
  static void InitTutorial() {}
  static void SetTutorial() {}
};
