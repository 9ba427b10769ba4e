#pragma once
// Whether the level being played is a bonus level (set by the level map when it is chosen).
#include "core/game_constants.h"
#include "platform/engine.h"

inline bool bonusLevelIsOn() { return eng::prefs().getInt(GameConstants::bunusLevelCheck, 0) == 1; }
