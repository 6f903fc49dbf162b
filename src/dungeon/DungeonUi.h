#pragma once
#include "engine/core/Component.h"

// Marks the dungeon scene's screen root; it holds nothing and does nothing.
class DungeonUi : public engine::Behaviour {};
