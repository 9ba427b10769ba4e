/*
 * Defines the two mutable statics, giving each its starting value.
 */
#include "core/game_constants.h"

int GameConstants::selectedLanguage = 0;
std::string GameConstants::checkForWatchVideo{GameConstants::checkForRewardedVideo};
