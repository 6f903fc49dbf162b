#include "layouts/Layouts.h"

void RegisterMainLayouts() {}
