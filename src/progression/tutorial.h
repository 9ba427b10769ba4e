#pragma once
// The in-level tutorial: one-time hints. Every hint is a step of a chain named by a step id and
// plays once per installation (its stored flag goes to 1): a bar with a short text slides in, a
// background frames the spot, and a pulsing hand points at the kitchen object to tap. Play never
// stops for a hint. The menu's tutorial serves the boost buttons and the upgrade hint with the
// hand alone.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class GameManager;

class Tutorial : public eng::Component {
    ENG_COMPONENT(Tutorial)
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::GameObject> hand;
    eng::Ref<eng::GameObject> toObject, fromObject;
    eng::Ref<eng::GameObject> dialogueBar;
    std::array<eng::Ref<eng::GameObject>, 3> dialogueBarPositions;  // two parking places, then the show place
    eng::Ref<eng::Text> textOfCharecter;
    std::vector<eng::Ref<eng::GameObject>> bgsForTutorial;

    // One step of a chain. hand: the object the hand points at (an entry of the level's
    // objectsForTutorial; -1 for side-rule steps); tap: the object whose taps are switched
    // on (-1: no tap switch).
    struct Step {
        std::string_view key;
        int background;
        int hand;
        int tap;
    };

    static Tutorial* instance();
    void awake() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

    void sendIDForTutorial(const std::string& id);
    void typeWordOnDialogueOfCharacter(const std::string& text, int bgNumber);
    void MoveHandOnPositionAndClick(eng::GameObject* target);
    void startClicking1(eng::GameObject* target);
    void draggingHand(eng::GameObject& from, eng::GameObject& to);
    void offTutorial();
    void toggleTutorial();
    void clickOnOnButton(eng::GameObject& obj);

    // The steps of an id's chain in order (empty for an unknown id); side-rule ids give one
    // step under their "RunTutorialForSideTarget_" key.
    static std::vector<Step> steps(std::string_view id);
    static std::vector<std::string> stepKeys(std::string_view id);
    // Every kitchen chain of a restaurant (ids with its suffix), for laying out backgrounds.
    static std::vector<Step> restaurantSteps(int restaurant);

    // What the pulsing hand points at (null when no hint is up).
    eng::GameObject* handTarget() const { return hand && hand->activeSelf() ? pulseTarget_.get() : nullptr; }

    // The object a step's number names in this level, or null where the kitchen has none.
    eng::GameObject* levelObject(int number) const;

private:
    eng::Routine dragLoop();
    void switchTapsOn(int objectNumber);
    eng::Ref<eng::GameObject> pulseTarget_;
    eng::RoutineHandle drag_;
};
