#include "layouts/main/MainBars.h"

void BuildMainBars(engine::Transform* /*uiCanvas*/) {}
