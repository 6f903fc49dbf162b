/*
 * Maps a step number to its threshold; numbers other than 4, 5 and 6 keep None, which
 * TutorialManager::CheckCondition treats as met.
 */
#include "screens/tutorial/TutorialCondition.h"

#include "data/constants/ConstantData.h"

TutorialCondition::TutorialCondition(int n) : Step(n) {
  switch (n) {
    case 4:
      Condition = TutorialConType::Gold;
      Value = 10;
      break;
    case 5:
      Condition = TutorialConType::Level;
      Value = 5;
      break;
    case 6:
      Condition = TutorialConType::Stage;
      Value = ConstantData::PossibleAscensionStage;
      break;
    default:
      break;
  }
}
