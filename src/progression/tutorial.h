#pragma once
// The in-level tutorial: every hint is a step of a chain named by a step id, played once per
// installation (its stored flag goes to 1). Here the least of it: the steps are marked played
// and their tap objects switched on, but no hint is drawn yet, so at start it leaves every
// object it could point at tappable.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

class GameManager;

class Tutorial : public eng::Component {
    ENG_COMPONENT(Tutorial)
public:
    eng::Ref<GameManager> gameManager;

    static Tutorial* instance();
    void awake() override;
    void start() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

    void sendIDForTutorial(const std::string& id);
    void offTutorial();

    // The stored flag of every step of an id's chain, in order (empty for an unknown id).
    static std::vector<std::string> stepKeys(std::string_view id);

private:
    eng::Routine leaveObjectsTappable();
    void switchTapsOn(int objectNumber);
};
