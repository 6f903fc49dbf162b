#pragma once
#include "engine/core/Component.h"

// Marks a dungeon hero's portrait; it holds nothing and does nothing.
class DungeonHeroIcon : public engine::Behaviour {};
