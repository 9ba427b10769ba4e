#pragma once
// The four boost buttons with their manager, and the manager's buy and unlock-information
// dialogs: the same on the level map's target screen and on a level's pause screen.
#include "platform/object.h"

class BoostsManager;

// A row of the four buttons at `pos` in `parent`; the manager sits on the row's object.
BoostsManager& buildBoostRow(eng::GameObject& parent, eng::Vec2 pos);
// The manager's dialogs, each under its own dimmed layer in `popups`.
void buildBoostDialogs(eng::GameObject& popups, BoostsManager& bm);
