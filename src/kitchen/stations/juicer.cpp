/*
 * Runs one jug pour at a time as a timed routine. jugFillGlass() turns away calls it cannot serve,
 * sets isWorking and starts pour(), which moves the jug, runs the gauge and the glass fill side by
 * side, marks the glass filled and tells the hub. isWorking is the shared lock: pour() releases it
 * at its end, onDisable() when the station is hidden mid-pour.
 */
#include "kitchen/stations/juicer.h"

#include "core/game_constants.h"
#include "kitchen/kitchen_hub.h"
#include "core/items_economy.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr float kTilt = 45.f;
eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }
}  // namespace

void Juicer::jugFillGlass(eng::GameObject& target) {
    auto* g = target.getComponent<Glass>();
    if (isWorking || !g || g->isFilled || !originalJuicer) return;
    // A jug in a hidden station cannot run its pour.
    if (!isActiveAndEnabled()) return;
    kitchen::playSound(kitchen::Sound::Pouring, 1);
    isWorking = true;
    stopRoutine(pourRoutine_);
    pourRoutine_ = startRoutine(pour(eng::Ref<eng::GameObject>(&target)));
}

// The pour is a routine of the jug: its steps keep the tweens' timing, and killing the jug
// picture's tweens cannot leave the jug busy for good.
eng::Routine Juicer::pour(eng::Ref<eng::GameObject> target) {
    // This raw pointer serves only until the first wait. The glass may be destroyed during a wait,
    // so the Ref is tested and the Glass looked up again afterwards.
    auto* g = target ? target->getComponent<Glass>() : nullptr;
    const eng::Vec2 at = g && g->positionOfJug ? g->positionOfJug->position() : target->position();
    eng::tween::move(*originalJuicer, at, 0.3f);
    co_await eng::wait(0.3);
    if (originalJuicer) eng::tween::rotate(*originalJuicer, kTilt, 0.1f);
    co_await eng::wait(0.1);
    // With a jug time of 3, the glass counts as filled 0.3 + 0.1 + 3 = 3.4 seconds after the
    // start, and the jug is free at 3.5.
    const auto seconds = static_cast<float>(kitchen::economy().TIMER_OF_JUICER());
    if (poringImages) poringImages->setActive(true);
    if (timer) {
        auto* child = timer->child(0);
        auto* fill = imageOf(child);
        if (fill) fill->fillAmount = 0;
        timer->setActive(true);
        eng::Ref<eng::GameObject> badge = timer;
        eng::tween::scale(*timer, 1.7f, 0.2f).onComplete([badge] {
            if (badge) eng::tween::scale(*badge, 1.5f, 0.2f);
        });
        if (fill)
            eng::tween::fill(*fill, 1.f, seconds).onComplete([badge] {
                if (badge)
                    eng::tween::scale(*badge, 0.7f, 0.1f).onComplete([badge] {
                        if (badge) badge->setActive(false);
                    });
            });
    }
    if (target)
        if (auto* fill = imageOf(target->child(0))) eng::tween::fill(*fill, 1.f, seconds);
    co_await eng::wait(seconds);
    if (poringImages) poringImages->setActive(false);
    if (target)
        if (auto* gl = target->getComponent<Glass>()) {
            // Sets the full level outright, wherever the fill tween has got to.
            gl->setFill(1);
            gl->isFilled = true;
        }
    if (originalJuicer) eng::tween::rotate(*originalJuicer, 0.f, 0.1f);
    co_await eng::wait(0.1);
    // The handle and the flag are cleared before the hub is told, so a jugFillGlass() call made
    // from glassFilled() is accepted and does not stop this routine while it is still running.
    pourRoutine_ = {};
    isWorking = false;
    if (gameManager) gameManager->glassFilled();
}

void Juicer::placeJugOnOriginalPlace() {
    if (!originalJuicer) return;
    eng::tween::kill(*originalJuicer);
    if (positions.size() > 1 && positions[1]) eng::tween::move(*originalJuicer, positions[1]->position(), 0.3f);
}

void Juicer::upgradeItem() {
    const int level = kitchen::upgradeLevel(GameConstants::unlockJuiceGlasses);
    // A level without an entry keeps the current picture: with two images, level 2 changes
    // nothing.
    if (auto* img = imageOf(originalJuicer.get())) img->sprite = kitchen::elementOr(upgradeImage, level, img->sprite);
    if (auto* img = imageOf(poringImages.get())) img->sprite = kitchen::elementOr(spriteOfPouring, level, img->sprite);
    if (glass)
        if (auto* g = glass->getComponent<Glass>()) g->upgradeItem();
}

void Juicer::onDisable() {
    if (!isWorking) return;
    isWorking = false;
    pourRoutine_ = {};
    if (poringImages) poringImages->setActive(false);
    if (timer) timer->setActive(false);
    // pour() straightens the jug only in its last step, so a pour cut short would leave it tilted.
    if (originalJuicer) originalJuicer->localRotation = 0;
}
