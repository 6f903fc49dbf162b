#include "screens/tutorial/TutorialManager.h"

void TutorialManager::InitTutorial() {}

void TutorialManager::SetTutorial() {}

void TutorialManager::IncTutorialStep() {}
