#pragma once
// The menu's daily features: the spin wheel, the daily reward with its dialogs and the
// daily-challenges page, added to a built menu scene.
namespace eng {
class Scene;
class GameObject;
}  // namespace eng

struct DailyFeatureLinks {
    eng::GameObject* mainScreen = nullptr;  // gets the daily-reward and daily-task buttons
    eng::GameObject* popups = nullptr;      // gets the dialogs, drawn above the others
    eng::GameObject* shopDialog = nullptr;  // where the daily-reward offer sends the player to buy
};

void buildDailyFeatures(eng::Scene& scene, const DailyFeatureLinks& links);

// A gameplay scene's daily-reward handler with its congratulation dialog, added to `dialogs`.
void buildLevelDailyReward(eng::GameObject& dialogs);
