#pragma once
#include "engine/core/Object.h"

namespace engine {

// A settings asset: plain data loaded by path through Resources::Load and kept for the run.
class ScriptableObject : public Object {};

}  // namespace engine
