#include "layouts/Layouts.h"

void RegisterTitleLayouts() {}
