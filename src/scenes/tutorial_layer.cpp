/*
 * Creates the tutorial's frames, hint bar and pointing hand under the root and stores them in the
 * Tutorial component, with all of them hidden. Frame positions and sizes are taken from the
 * level's objects at build time, so they do not follow objects that move later.
 */
#include "scenes/tutorial_layer.h"

#include <string>

#include "core/game_manager.h"
#include "frontend/localized_text.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/tutorial.h"
#include "scenes/scene_parts.h"

using eng::GameObject;
using eng::Vec2;
using scene_parts::node;

namespace {

constexpr int kBackgrounds = 43;
constexpr float kFrameMargin = 22;
constexpr Vec2 kBarSize{420, 64};
constexpr float kBarY = 118;  // under the HUD, over the customers' heads
constexpr Vec2 kSideRuleFrame{eng::kDesignWidth / 2, 28};
constexpr Vec2 kHandOffset{14, 38};  // the fingertip, not the palm, touches the spot

}  // namespace

Tutorial& buildTutorialLayer(GameObject& root, GameManager& gm, int restaurant) {
    auto& t = root.addComponent<Tutorial>();
    t.gameManager = &gm;

    // Frames first, so the bar and the hand draw over them.
    auto& frames = node(root, "Backgrounds", {0, 0}, {0, 0});
    // Slots are indexed by a step's background number, which must therefore stay below
    // kBackgrounds.
    t.bgsForTutorial.resize(kBackgrounds);
    for (auto& step : Tutorial::restaurantSteps(restaurant)) {
        auto& slot = t.bgsForTutorial[static_cast<size_t>(step.background)];
        // Several steps may share a background; the first whose target exists places the frame.
        if (slot) continue;
        GameObject* target = t.levelObject(step.hand);
        if (!target) continue;
        // A target without a width gets 96 by 96, which makes a frame of 118 by 118 with the
        // margin.
        Vec2 size = target->worldRect().w > 0 ? Vec2{target->worldRect().w, target->worldRect().h} : Vec2{96, 96};
        auto& f = node(frames, "Bg" + std::to_string(step.background), {0, 0},
                        {size.x + kFrameMargin, size.y + kFrameMargin});
        f.setPosition(target->position());
        f.addComponent<eng::Image>("tutorial_frame");
        f.setActive(false);
        slot = &f;
    }
    // The side-rule hints frame the rule's icon in the top bar where no kitchen hint uses theirs.
    auto& side = t.bgsForTutorial[12];
    if (!side) {
        auto& f = node(frames, "Bg12", kSideRuleFrame, {300, 64});
        f.addComponent<eng::Image>("tutorial_frame");
        f.setActive(false);
        side = &f;
    }

    auto& places = node(root, "BarPlaces", {0, 0}, {0, 0});
    // At x -420 the bar, 420 wide, spans -630 to -210 and is fully off screen.
    t.dialogueBarPositions[0] = &node(places, "ParkLeft", {-kBarSize.x, kBarY}, {0, 0});
    t.dialogueBarPositions[1] = &node(places, "ParkRight", {eng::kDesignWidth + kBarSize.x, kBarY}, {0, 0});
    t.dialogueBarPositions[2] = &node(places, "Show", {eng::kDesignWidth / 2, kBarY}, {0, 0});

    auto& bar = node(root, "DialogueBar", {-kBarSize.x, kBarY}, kBarSize);
    bar.addComponent<eng::Image>("tutorial_bar");
    auto& text = node(bar, "Text", {0, 0}, {kBarSize.x - 24, kBarSize.y - 12});
    auto& label = text.addComponent<eng::Text>("Tap Here", 30);
    label.color = eng::Color::rgb(74, 44, 26);
    label.bold = true;
    text.addComponent<LocalizedText>();
    t.textOfCharecter = &label;
    t.dialogueBar = &bar;
    bar.setActive(false);

    auto& hand = node(root, "Hand", {0, 0}, {0, 0});
    // The finger is offset inside an empty parent, so moving the hand to a spot puts the fingertip
    // there.
    node(hand, "Finger", kHandOffset, {64, 64}).addComponent<eng::Image>("hand");
    t.hand = &hand;
    hand.setActive(false);
    return t;
}
