#pragma once
// The design of every level, turned into the "GameData" level table (assets/GameData.json).
#include <string>

// Regular levels 1..200; the two bonus levels sit in the rows after them.
inline constexpr int kGameDataLevelCount = 200;
inline constexpr int kBonusLevelTable1 = 201;  // restaurant 0's kitchen
inline constexpr int kBonusLevelTable2 = 202;  // restaurant 1's kitchen

// The level table's JSON text. Deterministic: the same text on every run and platform.
std::string generateGameData();
