/*
 * Takes one juice glass round its cycle: full, handed to a customer, then emptied, put back on its
 * place and reported for a refill. A tap and auto-serve end in the same manager call, and both
 * store the product id and the price first, because the customer matching reads them from the
 * glass. isSentToCustomer tells whether a customer took it, and onServingAction clears it for the
 * next round.
 */
#include "kitchen/serving/juice_glass.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/ui.h"

namespace {
// The fill is the image of the first child, so the child order matters; without a child or image
// this is null, setFill does nothing and fill reads 0.
eng::Image* fillImage(const eng::GameObject& glass) {
    auto* child = glass.child(0);
    return child ? child->getComponent<eng::Image>() : nullptr;
}
}  // namespace

void Glass::setFill(float amount) {
    if (auto* img = fillImage(gameObject())) img->fillAmount = amount;
}

float Glass::fill() const {
    auto* img = fillImage(gameObject());
    return img ? img->fillAmount : 0.f;
}

void Glass::onClick() {
    // Before every other test: a tap on an empty glass also hides the hint.
    if (kitchen::storedInt(GameConstants::isColdDrinkTutorialPlayed) == 1) kitchen::offTutorial();
    // On its way to a customer already: a second tap must not serve it twice.
    if (isSentToCustomer || !isFilled || !isClickable) return;
    idOfProduct = ProductsGame::glass_Juice_ID();
    PRICE_OF_SERVING_ITEM(kitchen::economy().PRICE_OF_COLD_DRINK());
    if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
    // Still not sent after the manager call means that no customer took it, so the glass only
    // plays its animation.
    if (!isSentToCustomer) ItemAnimation::playOn(&gameObject());
}

// Leaves isClickable out of its tests, since switching auto-serve on clears that flag and would
// block each glass here.
void Glass::serveDrinkAuto() {
    if (isSentToCustomer) return;
    idOfProduct = ProductsGame::glass_Juice_ID();
    if (!isFilled || !isAutoServeOn) return;
    PRICE_OF_SERVING_ITEM(kitchen::economy().PRICE_OF_COLD_DRINK());
    if (glassHolderManager) glassHolderManager->clickedOnItemForServing(gameObject());
}

void Glass::onServingAction() {
    auto& o = gameObject();
    o.setActive(false);
    isSentToCustomer = false;
    setFill(0);
    isFilled = false;
    if (glassPosition) o.setPosition(glassPosition->position());
    o.localScale = {1, 1};
    o.setActive(true);
    // Comes last, so that the manager finds the glass empty, in place and active when it is told.
    if (glassHolderManager) glassHolderManager->glassFilled();
}

void Glass::upgradeItem() {
    const int level = kitchen::upgradeLevel(GameConstants::unlockJuiceGlasses);
    auto& o = gameObject();
    if (auto* img = o.getComponent<eng::Image>()) img->sprite = kitchen::elementOr(upgradeImage, level, img->sprite);
    if (auto* img = fillImage(o)) img->sprite = kitchen::elementOr(fillImages, level, img->sprite);
    // The stored key joins the prefix with this glass's own number, so each glass unlocks at its
    // own step; any value but 1 leaves the lock as it was.
    if (kitchen::storedInt(kitchen::keyWithNumber(GameConstants::unlockJuiceGlasses, unlockedNumber)) == 1) {
        o.setActive(true);
        isFilled = false;
        isLocked = false;
    }
    if (glassHolderManager) glassHolderManager->fillGlass(o);
}
