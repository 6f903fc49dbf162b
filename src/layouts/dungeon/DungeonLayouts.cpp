#include "layouts/Layouts.h"

void RegisterDungeonLayouts() {}
