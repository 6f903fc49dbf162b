#include "layouts/Layouts.h"

void RegisterDialogLayouts() {}
