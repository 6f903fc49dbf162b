#pragma once
#include "engine/core/Component.h"

// The managers that keep themselves across scene changes exist once per run. A second copy
// (its scene was loaded again) is destroyed as it wakes, before any of its hooks act; the
// published instance stays. True for the copy that was discarded.
bool DiscardIfDuplicate(engine::Behaviour* self, const engine::Behaviour* published);
