/*
 * Looks up a chain of hints by step id and shows at most one of them per call. sendIDForTutorial
 * walks the chain past steps whose flag is already stored, marks the step it picks, then passes
 * text and background to typeWordOnDialogueOfCharacter and the target object to
 * MoveHandOnPositionAndClick. The hand's pulse keeps itself going through tween callbacks, while a
 * separate routine can drag the same hand between two objects. offTutorial ends both motions,
 * hides hand, bar and backgrounds, and parks the bar for the next hint.
 */
#include "progression/tutorial.h"

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "frontend/localized_text.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

using Step = Tutorial::Step;
// Negative on purpose: sendIDForTutorial compares against it before switching taps, and
// levelObject answers null for negative numbers anyway.
constexpr int kNoTap = -1;

// A step whose hand and tap object are the same.
constexpr Step at(std::string_view key, int bg, int object) { return {key, bg, object, object}; }
// A step that points at one object and switches another's taps on.
constexpr Step taps(std::string_view key, int bg, int object, int tap) { return {key, bg, object, tap}; }
// A step that switches no taps (the object already takes them).
constexpr Step noTap(std::string_view key, int bg, int object) { return {key, bg, object, kNoTap}; }

// The order of the steps is the order in which sendIDForTutorial tries them, so moving an entry
// changes which hint comes first. The keys are views of string literals, so copied steps stay
// valid.
struct Chain {
    std::string_view id;
    std::vector<Step> steps;
};

// The step chains by id: the stored flag, the background number and the object numbers.
const std::vector<Chain>& chains() {
    // Ids without a suffix and those with "_0" or "_1" share one run of background and object
    // numbers; "_2", "_3" and "_4" each start again at 0. A number therefore means something only
    // together with the lists of the level being played. Ids are matched exactly, including the
    // small c of "c1_Click".
    static const std::vector<Chain> table = {
        {"A1", {at("isPattyTutorialPlayed", 0, 0), at("isPattyStoveTutorialPlayed", 1, 1),
                at("isPattyPlateTutorialPlayed", 2, 2)}},
        {"A2", {at("isPattyVegiTutorialPlayed", 8, 8)}},
        {"A3", {taps("isPattySauceTutorialPlayed", 10, 10, 8)}},
        {"B1", {at("isFishTutorialPlayed", 3, 3), at("isFishStoveTutorialPlayed", 4, 4),
                at("isFishPlateTutorialPlayed", 5, 5)}},
        {"B2", {at("isFishVegiTutorialPlayed", 9, 9)}},
        {"B3", {at("isFishSauceTutorialPlayed", 11, 11)}},
        {"C1", {at("isCakeClickTutorialPlayed", 25, 6)}},
        {"c1_Click", {noTap("isCakePlateTutorialPlayed", 6, 24)}},
        {"D1", {at("isColdDrinkTutorialPlayed", 7, 7)}},
        {"A1_0", {at("isShashlikTutorialPlayed", 13, 12), at("isShashlikStoveTutorialPlayed", 14, 13),
                  at("isShashlikPlateTutorialPlayed", 15, 14)}},
        {"A2_0", {at("isShashlikSaledTutorialPlayed", 21, 20)}},
        {"A3_0", {at("isBBQSauceTutorialPlayed", 23, 22)}},
        {"B1_0", {at("isRiceTutorialPlayed", 16, 15), at("isRicePaneTutorialPlayed", 17, 16),
                  at("isRicePlateTutorialPlayed", 18, 17)}},
        {"B2_0", {at("isManchorianSauceTutorialPlayed", 24, 23)}},
        {"B3_0", {at("isRiceSaladTutorialPlayed", 22, 21)}},
        {"C1_0", {at("isPieMakerTutorialPlayed", 26, 18)}},
        {"C1_0_Click", {noTap("isPieTutorialPlayed", 19, 25)}},
        {"D1_0", {at("isSodaDrinkTutorialPlayed", 20, 19)}},
        {"A1_1", {at("isDosaTutorialPlayed", 27, 26), at("isDosaStoveTutorialPlayed", 28, 27),
                  at("isDosaPlateTutorialPlayed", 29, 28)}},
        {"A2_1", {at("isDosaSaledTutorialPlayed", 38, 37)}},
        {"A3_1", {at("isDosaSauceTutorialPlayed", 41, 40)}},
        {"B1_1", {at("isPooriTutorialPlayed", 30, 29), at("isPooriPaneTutorialPlayed", 31, 30),
                  at("isBhajiTutorialPlayed", 32, 31), at("isBhajiPaneTutorialPlayed", 33, 32),
                  at("isPooriPlateTutorialPlayed", 34, 33)}},
        {"B2_1", {at("isPooriSaladTutorialPlayed", 39, 38), at("isPooriSaladPlateTutorialPlayed", 40, 39)}},
        {"B3_1", {at("isPooriSauceTutorialPlayed", 42, 41)}},
        {"C1_1", {at("islassiGlassTutorialPlayed", 35, 34)}},
        {"D1_1", {at("isGolGappyMakerClickedTutorialPlayed", 36, 35)}},
        {"D1_1_Click", {noTap("isGolGappyClickedTutorialPlayed", 37, 36)}},
        {"A1_2", {at("isJalaibiTutorialPlayed", 0, 0), at("isJalaibiStoveTutorialPlayed", 1, 1),
                  at("isSheeraPlateTutorialPlayed", 2, 2), at("isJalaibiPlateTutorialPlayed", 3, 3)}},
        {"A2_2", {at("isKheerTutorialPlayed", 12, 12)}},
        {"A3_2", {at("isGulabJamanTutorialPlayed", 14, 14)}},
        {"B1_2", {at("isPrathaTutorialPlayed", 4, 4), at("isPrathaPaneTutorialPlayed", 5, 5),
                  at("isKababTutorialPlayed", 6, 6), at("isKababPaneTutorialPlayed", 7, 7),
                  at("isPrathaPlateTutorialPlayed", 8, 8)}},
        {"B2_2", {at("isPrathaSauceTutorialPlayed", 14, 14)}},
        {"B3_2", {at("isPrathaSaladTutorialPlayed", 15, 15)}},
        {"C1_2", {at("isugerCaneTutorialPlayed", 9, 9)}},
        {"D1_2", {at("tanddorClickedTutorialPlayed", 10, 10)}},
        {"D1_2_Click", {noTap("nanClickedTutorialPlayed", 11, 11)}},
        {"A1_3", {at("isShawarmaBreadTutorialPlayed", 0, 0), at("isShawarmaBreadStoveTutorialPlayed", 1, 1),
                  at("isShawarmaMeatTutorialPlayed", 2, 2), at("isShawarmaMeatStoveTutorialPlayed", 3, 3),
                  at("isShawarmaPlateTutorialPlayed", 4, 4)}},
        {"A2_3", {at("isShawarmaSouceTutorialPlayed", 13, 13)}},
        {"A3_3", {at("isShawarmaFriesTutorialPlayed", 15, 15), at("isShawarmaFriesPlateTutorialPlayed", 16, 17)}},
        {"B1_3", {at("isMandiRiceTutorialPlayed", 5, 5), at("isMandiRiceStoveTutorialPlayed", 6, 6),
                  at("isMandiMeatTutorialPlayed", 7, 7), at("isMandiMeatStoveTutorialPlayed", 8, 8),
                  at("isMandiPlateTutorialPlayed", 9, 9)}},
        {"B2_3", {at("isMandiSaladTutorialPlayed", 14, 14)}},
        {"B3_3", {at("isMandiSouceTutorialPlayed", 17, 16)}},
        {"C1_3", {at("hummusMachineClickedTutorialPlayed", 10, 10), taps("hummusClickedTutorialPlayed", 11, 11, 1)}},
        {"D1_3", {at("isCoffeeTutorialPlayed", 12, 12)}},
        {"A1_4", {at("isSkewerNoodelsTutorialPlayed", 0, 0), at("isSkewerNoodelsStoveTutorialPlayed", 1, 1),
                  at("isSkewerMeatTutorialPlayed", 2, 2), at("isSkewerMeatStoveTutorialPlayed", 3, 3),
                  at("isSkewerNoodlesPlateTutorialPlayed", 4, 4)}},
        {"A2_4", {at("isNoodlesSouceTutorialPlayed", 13, 13)}},
        {"A3_4", {at("isNoodlesHerbsTutorialPlayed", 15, 15)}},
        {"B1_4", {at("isTemporaRiceTutorialPlayed", 5, 5), at("isTemporaRiceStoveTutorialPlayed", 6, 6),
                  at("isTemporaMeatTutorialPlayed", 7, 7), at("isTemporaMeatStoveTutorialPlayed", 8, 8),
                  at("isTemporaPlateTutorialPlayed", 9, 9)}},
        {"B2_4", {at("isTemporaBorkelyTutorialPlayed", 14, 14)}},
        {"B3_4", {at("isTemporaSouceTutorialPlayed", 17, 16)}},
        {"C1_4", {at("SweetStrawberryMachineClickedTutorialPlayed", 10, 10),
                  taps("StrawberryClickedTutorialPlayed", 11, 11, 1)}},
        {"D1_4", {at("isThaiJuiceTutorialPlayed", 12, 12)}},
    };
    return table;
}

// The three side-rule hints share this entry of bgsForTutorial. Chains of the first three
// restaurants leave 12 unused.
constexpr int kSideRuleBackground = 12;
// Index into tutorialText; every hint that points at a kitchen object shows this same text,
// whatever its step.
constexpr size_t kTapHereText = 58;

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
eng::Ref<Tutorial>& slot() {
    static eng::Ref<Tutorial> s;
    return s;
}

// The side-rule hints: "UseForSidetutprial" + n, stored under "RunTutorialForSideTarget_" + n.
int sideRuleNumber(std::string_view id) {
    // The id must be the prefix plus exactly one digit from 1 to 3: the prefix followed by "2"
    // gives 2, while a "4" or a longer tail gives 0, which callers read as "not a side rule".
    std::string_view prefix = GameConstants::sideTargetTutorial;
    if (id.size() != prefix.size() + 1 || id.substr(0, prefix.size()) != prefix) return 0;
    char n = id.back();
    return n >= '1' && n <= '3' ? n - '0' : 0;
}

// Which restaurant a chain belongs to: no suffix is the first, "_0" the second, and so on.
int restaurantOf(std::string_view id) {
    auto us = id.find('_');
    if (us == std::string_view::npos) return 0;
    // Only the character after the first underscore counts, so "C1_0_Click" has the rest "0_Click"
    // and gives 1, just like "C1_0"; "A2_3" gives 4.
    std::string_view rest = id.substr(us + 1);
    if (rest.size() >= 1 && rest[0] >= '0' && rest[0] <= '4') return rest[0] - '0' + 1;
    return 0;  // "c1_Click"
}

// Takes the clip as a pointer to a SoundManager method; without a manager the call is silent.
void playSound(void (SoundManager::*clip)(float)) {
    if (auto* s = SoundManager::instance()) (s->*clip)(1);
}

}  // namespace

Tutorial* Tutorial::instance() { return slot().get(); }

void Tutorial::awake() {
    // The first component to wake keeps the slot; a later one does not replace it.
    if (!slot()) slot() = eng::Ref<Tutorial>(this);
}

void Tutorial::onDestroy() {
    // Only the registered component may clear the slot, otherwise destroying a second one would
    // unregister the first.
    if (slot().get() == this) slot().reset();
}

std::vector<Step> Tutorial::steps(std::string_view id) {
    if (int n = sideRuleNumber(id)) {
        // Step holds its key as a string_view, so the joined strings need static storage; a local
        // string would leave the returned step pointing at freed memory. Index 0 is filler that
        // lets n, which is 1 to 3 here, index directly.
        static const std::array<std::string, 4> keys = {
            "", std::string(GameConstants::runTutorialForSideTarget) + "1",
            std::string(GameConstants::runTutorialForSideTarget) + "2",
            std::string(GameConstants::runTutorialForSideTarget) + "3"};
        // The object number -1 means there is nothing to point at; sendIDForTutorial returns for
        // side rules before it would move the hand.
        return {Step{keys[static_cast<size_t>(n)], kSideRuleBackground, -1, kNoTap}};
    }
    for (auto& chain : chains())
        if (chain.id == id) return chain.steps;
    return {};
}

// Copies the keys into strings of their own, so the result does not depend on the table's views.
std::vector<std::string> Tutorial::stepKeys(std::string_view id) {
    std::vector<std::string> keys;
    for (auto& s : steps(id)) keys.emplace_back(s.key);
    return keys;
}

// Counts restaurants from 0, so 1 collects the "_0" chains, "C1_0_Click" included. Steps keep the
// table's order, and side-rule hints are left out because they are not in the table.
std::vector<Step> Tutorial::restaurantSteps(int restaurant) {
    std::vector<Step> all;
    for (auto& chain : chains())
        if (restaurantOf(chain.id) == restaurant) all.insert(all.end(), chain.steps.begin(), chain.steps.end());
    return all;
}

// Accepts any number: a missing manager, a negative number or one past the end of the level's list
// gives null, so callers test only the result.
eng::GameObject* Tutorial::levelObject(int number) const {
    if (!gameManager || number < 0 || number >= static_cast<int>(gameManager->objectsForTutorial.size()))
        return nullptr;
    return gameManager->objectsForTutorial[static_cast<size_t>(number)].get();
}

// Each call shows one hint at most. With the first flag of "A1" stored and the second not, a call
// goes straight to the stove step; once all three are stored it does nothing.
void Tutorial::sendIDForTutorial(const std::string& id) {
    eng::debugLog("tutorial id>>>>>>> " + id);
    int sideRule = sideRuleNumber(id);
    for (auto& step : steps(id)) {
        if (eng::prefs().getInt(step.key, 0) != 0) continue;
        if (!sideRule) {
            eng::GameObject* target = levelObject(step.hand);
            // A kitchen without this object skips the hint; an object not on screen yet keeps
            // its hint for when it can be seen, rather than marking it played unseen.
            if (!target) continue;
            // Returns instead of moving on, so a later step of the chain cannot overtake one whose
            // object is still hidden.
            if (!target->activeInHierarchy()) return;
        }
        // From here the hint counts as played, and the next call with this id starts from the step
        // after it.
        eng::prefs().setInt(step.key, 1);
        std::string text = sideRule ? std::string(GameConstants::sideTargetText[static_cast<size_t>(sideRule)])
                                    : std::string(GameConstants::tutorialText[kTapHereText]);
        typeWordOnDialogueOfCharacter(text, step.background);
        if (sideRule) return;
        // With kNoTap neither object is touched, not even the one under the hand. For "C1_3" the
        // second step switches on object 1 as well as object 11.
        if (step.tap != kNoTap) {
            switchTapsOn(step.tap);
            // The player must be able to tap what the hand points at.
            switchTapsOn(step.hand);
        }
        MoveHandOnPositionAndClick(levelObject(step.hand));
        return;
    }
}

// Changes only objects that carry an Image, and offTutorial does not switch the taps off again.
void Tutorial::switchTapsOn(int objectNumber) {
    eng::GameObject* obj = levelObject(objectNumber);
    if (!obj) return;
    if (auto* img = obj->getComponent<eng::Image>()) img->raycastTarget = true;
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int bgNumber) {
    playSound(&SoundManager::itemThrowSound);
    // The sound has already played at this point; only the visible part is skipped while the
    // tutorial's object is inactive.
    if (!gameObject().activeInHierarchy()) return;
    if (bgNumber >= 0 && bgNumber < static_cast<int>(bgsForTutorial.size()))
        if (auto* bg = bgsForTutorial[static_cast<size_t>(bgNumber)].get()) bg->setActive(true);
    auto* bar = dialogueBar.get();
    if (!bar) return;
    bar->setActive(true);
    if (textOfCharecter) {
        textOfCharecter->text = text;
        // Runs after the new text is assigned, so the localizer works on this hint's text and not
        // the previous one.
        if (auto* loc = textOfCharecter->gameObject().getComponent<LocalizedText>()) loc->updateText();
    }
    // Index 2 is the show place. The bar slides from wherever it stands, normally the parking
    // place that offTutorial chose, in 0.3 seconds.
    if (auto* show = dialogueBarPositions[2].get()) {
        eng::Ref<eng::GameObject> barRef(bar);
        eng::tween::move(*bar, show->position(), 0.3f).onComplete([barRef] {
            if (barRef) barRef->setActive(true);
        });
    }
}

void Tutorial::MoveHandOnPositionAndClick(eng::GameObject* target) {
    if (!target || !gameObject().activeInHierarchy() || !hand) return;
    hand->setActive(true);
    // Makes the hand the last sibling so that it is drawn over the others under its parent.
    hand->setAsLastSibling();
    hand->setPosition(target->position());
    startClicking1(target);
}

void Tutorial::startClicking1(eng::GameObject* target) {
    if (!hand) return;
    pulseTarget_ = eng::Ref<eng::GameObject>(target);
    // Removes a pulse still running on the hand; without this a second call would leave two chains
    // of callbacks scaling it.
    eng::tween::kill(*hand);
    eng::Ref<Tutorial> self(this);
    // One beat is 0.3 seconds up to 1.2 and 0.3 back to 1, after which the method calls itself
    // again. The references are tested in each callback because tutorial or hand may be gone by
    // then.
    eng::tween::scale(*hand, 1.2f, 0.3f).onComplete([self] {
        if (!self || !self->hand) return;
        eng::GameObject& h = *self->hand;
        // Reads the target's position again on every beat, so the hand follows an object that
        // moves.
        if (auto* t = self->pulseTarget_.get()) h.setPosition(t->position());
        eng::tween::scale(h, 1.f, 0.3f).onComplete([self] {
            // A hidden hand ends the loop here, as no further beat is started.
            if (self && self->hand && self->hand->activeSelf()) self->startClicking1(self->pulseTarget_.get());
        });
    });
}

void Tutorial::draggingHand(eng::GameObject& from, eng::GameObject& to) {
    fromObject = eng::Ref<eng::GameObject>(&from);
    toObject = eng::Ref<eng::GameObject>(&to);
    if (hand) hand->setPosition(from.position());
    // Only one drag loop may drive the hand, so the earlier one stops before the new one starts.
    stopRoutine(drag_);
    drag_ = startRoutine(dragLoop());
}

eng::Routine Tutorial::dragLoop() {
    // A cycle takes one second: half a second visible towards toObject, half a second hidden on
    // the way back, so the player sees movement in one direction only. The conditions are tested
    // again after each wait, since objects can vanish meanwhile.
    while (gameObject().activeInHierarchy() && hand && fromObject && toObject) {
        hand->setActive(true);
        eng::tween::move(*hand, toObject->position(), 0.5f);
        co_await eng::wait(0.5f);
        if (!hand || !fromObject) co_return;
        hand->setActive(false);
        eng::tween::move(*hand, fromObject->position(), 0.5f);
        co_await eng::wait(0.5f);
    }
}

void Tutorial::offTutorial() {
    for (auto& bg : bgsForTutorial)
        if (bg) bg->setActive(false);
    // Has to come before the hand is hidden, because a running loop would switch it on again.
    stopRoutine(drag_);
    if (hand) {
        eng::tween::kill(*hand);
        // A pulse cut off midway leaves the hand at a scale between 1 and 1.2, which the next hint
        // would otherwise start from.
        hand->localScale = {1, 1};
        hand->setActive(false);
    }
    pulseTarget_.reset();
    if (auto* bar = dialogueBar.get()) {
        // The slide must end before the bar is parked, or it would go on moving the bar towards
        // the show place.
        eng::tween::kill(*bar);
        bar->setActive(false);
        // Park it off screen on either side; the next hint slides in from there.
        size_t park = eng::random().range(0, 2) == 0 ? 0 : 1;
        if (auto* p = dialogueBarPositions[park].get()) bar->setPosition(p->position());
    }
}

void Tutorial::toggleTutorial() { playSound(&SoundManager::buttonSound); }

// Hides whichever object is passed in and leaves the hint itself alone.
void Tutorial::clickOnOnButton(eng::GameObject& obj) {
    playSound(&SoundManager::buttonSound);
    obj.setActive(false);
}
