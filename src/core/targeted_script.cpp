/*
 * Puts the main target and the side rule on the HUD and moves the bar as the target is met.
 * awake() picks which labels are visible, setTargetIconAndText() stores the total and resets the
 * display, and addToTarget() then divides by that stored total, so it has to come second. Both
 * write progress through progressLabel().
 */
#include "core/targeted_script.h"

#include "core/bonus_level.h"
#include "core/game_constants.h"
#include "progression/tutorial.h"

void TargetedScript::awake() {
    if (!bonusLevelIsOn()) return;
    if (bonus_TargetCurrentText) bonus_TargetCurrentText->gameObject().setActive(true);
    if (targetCurrentText) targetCurrentText->gameObject().setActive(false);
    if (targetTotalText) targetTotalText->gameObject().setActive(false);
}

// May return null when the label for the current mode is not set, so callers test it.
eng::Text* TargetedScript::progressLabel() const {
    return bonusLevelIsOn() ? bonus_TargetCurrentText.get() : targetCurrentText.get();
}

void TargetedScript::setTargetIconAndText(int targetKind, int total, int sideRule) {
    totalTargetSet = static_cast<float>(total);
    iconNumberActive = targetKind;
    // Rule 0 hides the side icon. Rule 2 sends the tutorial id ending in "2" and shows
    // sideTargetSprites[2]; a number outside the list keeps the previous sprite.
    if (sideRule != 0) {
        if (auto* t = Tutorial::instance())
            t->sendIDForTutorial(std::string(GameConstants::sideTargetTutorial) + std::to_string(sideRule));
        if (sideTargetImage) {
            sideTargetImage->gameObject().setActive(true);
            if (sideRule > 0 && sideRule < static_cast<int>(sideTargetSprites.size()))
                sideTargetImage->sprite = sideTargetSprites[sideRule];
        }
    } else if (sideTargetImage) {
        sideTargetImage->gameObject().setActive(false);
    }
    if (targetedIcon && targetKind >= 0 && targetKind < static_cast<int>(targetIconSprite.size()))
        targetedIcon->sprite = targetIconSprite[targetKind];
    if (fillBar) fillBar->fillAmount = 0;
    if (targetTotalText) targetTotalText->text = "/" + std::to_string(total);
    if (auto* label = progressLabel()) label->text = "0";
}

// progress is the running total, not an increment: 5 of 20 fills the bar to 0.25.
void TargetedScript::addToTarget(int progress) {
    // A job without a target of at least 1 has nothing left to reach: show the bar full
    // rather than dividing by zero.
    difference = totalTargetSet >= 1 ? static_cast<float>(progress) / totalTargetSet : 1.f;
    if (fillBar) eng::tween::fill(*fillBar, difference, 0.2f);
    if (targetedIcon) {
        auto& icon = targetedIcon->gameObject();
        eng::tween::sequence()
            .append(eng::tween::scale(icon, 1.1f, 0.05f))
            .append(eng::tween::scale(icon, 1.f, 0.1f));
    }
    targetCurrent = progress;
    if (auto* label = progressLabel()) label->text = std::to_string(progress);
}
