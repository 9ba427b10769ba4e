#pragma once
// One button of the level map. Each draw works out from stored progress alone whether the
// level is locked, reached but short of keys, current or completed (with its job stars), and
// counts the level's won key once. A tap decides whether the level can be played now.
#include <array>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/types.h"
#include "platform/ui.h"

class LevelManager;

class Level : public eng::Component {
    ENG_COMPONENT(Level)
public:
    eng::Ref<LevelManager> levelManager;
    eng::Ref<eng::GameObject> whiteCircle, particles, proPic;  // the current-level marker
    eng::Ref<eng::GameObject> starParent;  // children 0..2 each carry a star image, enabled when won
    std::vector<eng::Ref<eng::GameObject>> nextKeyDoor;  // shown once the keys are held
    eng::Ref<eng::Text> text;                            // the level number
    eng::Ref<eng::GameObject> keyObject;                 // this level's key icon
    // [0] where a newly counted key flies (world), [1] where the icon is parked afterwards (local).
    std::array<eng::Vec2, 2> keyMovePosition{};
    eng::Ref<eng::GameObject> newWorldButton;  // optional, shown when the level is completed

    int levelNumber = 0;
    int subLevelNumbers = 1;  // next job 1..3; 4 once all three are won
    int requiredKeys = 0;
    int slotKeys = 0;
    int scrolViewNumber = 0;
    bool isBonusLevel = false;
    bool isTable1 = false;
    float valueOfScroll = 1;
    bool isOpen = false;

    std::string completeLevelStone = "level_done";
    std::string unlockLevelStone = "level_current";
    std::string lockImage = "level_locked";
    eng::Ref<eng::Image> selfImage;
    eng::Ref<eng::Text> keyStatus;  // optional: keys held over slotKeys

    void awake() override;
    bool wantsUpdate() const override { return false; }

    void playAnimations();
    void checkIsLevelOpen();
    eng::Routine keyAddAnimation();
    void selectLevel();

    // The drawn state, for the map and for tests.
    enum class State { Locked, ShortOfKeys, Current, Completed };
    State state() const;

    static constexpr int kJobsPerLevel = 3;
    static constexpr int kEnergyNotificationHours = 1;
    static constexpr std::string_view kEnergyNotificationText =
        "You Energy is Refilled, Challenge Yourself for Next Levels.";

private:
    bool completed_ = false;
    bool reached_ = false;
};
