#pragma once
// The HUD's target bar: the main target's icon, progress and total, and the side-rule icon.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class UiMAnager;

class TargetedScript : public eng::Component {
    ENG_COMPONENT(TargetedScript)
public:
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<eng::Text> targetTotalText;
    eng::Ref<eng::Text> targetCurrentText;
    eng::Ref<eng::Text> bonus_TargetCurrentText;
    eng::Ref<eng::Image> targetedIcon;
    eng::Ref<eng::Image> sideTargetImage;
    std::vector<std::string> targetIconSprite;   // by target kind
    std::vector<std::string> sideTargetSprites;  // by side-rule number
    eng::Ref<eng::Image> fillBar;

    int iconNumberActive = 0;
    float totalTargetSet = 0;
    float difference = 0;
    int targetCurrent = 0;

    void awake() override;
    void setTargetIconAndText(int targetKind, int total, int sideRule);
    void addToTarget(int progress);
    bool wantsUpdate() const override { return false; }

private:
    eng::Text* progressLabel() const;
};
