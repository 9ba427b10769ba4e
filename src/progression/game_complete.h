#pragma once
// The results of a level: a win, a fail, or the end of a bonus level. Here the least of it:
// it credits and grants what each end gives and shows a plain results panel whose buttons
// lead back to the menu.
#include "platform/engine.h"
#include "platform/ui.h"

class GameManager;

class GameComplete : public eng::Component {
    ENG_COMPONENT(GameComplete)
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::GameObject> levelCompleteDialogue;
    eng::Ref<eng::GameObject> levelFailDialogue;
    eng::Ref<eng::GameObject> levelOverDialogue;
    eng::Ref<eng::Text> levelCompleteText;  // what the win panel says
    eng::Ref<eng::Text> levelFailText;
    eng::Ref<eng::Text> levelOverText;
    int randomGemsToAdd = 0;
    int gems = 0;  // gems of a bonus level's end

    void levelCompleted();
    void levelFailed();
    void levelOver();
    void ItemsTrashedCounterAcheivement();

    void clickOnReplay();
    void clickOnHome();
    void clickOnNext();
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine Load();
    void openPanel(eng::GameObject& panel, bool freeze);
    void leave();
    bool leaving_ = false;
};
