#pragma once
// A stove takes one raw copy at a time, cooks it for its cooking time and then, unless the
// level or a power-up protects it, burns it after its burning time. StoveManager is the
// scene's stove dispatcher: one array per stove kind, the first free unlocked stove of the
// copy's kind takes it.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"
