#pragma once
// The splash scene's object: plays the splash animation while the menu scene loads behind
// it, and lets the menu take over once the clip's length has passed (or when the load ends,
// if that is later).
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/routine.h"

class SplashScreen : public eng::Component {
    ENG_COMPONENT(SplashScreen)
public:
    std::string loadLevelName = "Main Menu";
    double clipSeconds = 2.5;
    std::string jingle = "comboActive";  // the clip's sound
    std::shared_ptr<eng::AsyncLoad> async;
    bool muted = false;  // the clip's sound, off when "bgMusicVolume" is 0 or less

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine LoadLevel();
};
