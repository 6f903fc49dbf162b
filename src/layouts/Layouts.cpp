/*
 * Runs each area's registration in turn, starting with the title.
 */
#include "layouts/Layouts.h"

void RegisterLayouts() {
  RegisterTitleLayouts();
  RegisterMainLayouts();
  RegisterDungeonLayouts();
  RegisterDialogLayouts();
}
