/*
 * Turns a tap on an add-on tray into a priced copy for a plate. upgradeItem first settles the look
 * and price from the stored levels; makeCopy then clones the tray, gives the clone the plate look
 * and passes it to the manager of its kind.
 */
#include "kitchen/serving/add_on.h"

#include "kitchen/serving/sauce_manager.h"
#include "kitchen/serving/sweet_manager.h"
#include "kitchen/serving/vegitable_manager.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/ui.h"

void AddOn::DoActiveItems() { applyUnlockRule(); }

void AddOn::upgradeItem() {
    DoActiveItems();
    const auto& s = spec();
    dishLevel_ = s.dishKeyPrefix.empty() ? 2 : kitchen::upgradeLevel(s.dishKeyPrefix);
    ownLevel_ = kitchen::upgradeLevel(s.ownKeyPrefix);
    // The dish level picks the array and the add-on's own level the element: levels 1 and 2 read
    // element 2 of the second array. The current look is the fallback. dishLevel_ must stay within
    // 0 to 2, as there are three arrays.
    Looks l = looks();
    *l.plateImage = kitchen::elementOr(*l.plateByDishLevel[dishLevel_], ownLevel_, *l.plateImage);
    if (auto* img = gameObject().getComponent<eng::Image>())
        img->sprite = kitchen::elementOr(*l.raw, ownLevel_, img->sprite);
    if (s.price) priceOfItem = s.price();
}

void AddOn::clickOnItem() {
    if (!isClickable) return;
    makeCopy(true);
}

void AddOn::autoServe() { makeCopy(false); }

void AddOn::makeCopy(bool playClip, bool endTutorial) {
    if (endTutorial) kitchen::offTutorial();
    auto& tray = gameObject();
    if (playClip) ItemAnimation::playOn(&tray);
    auto& clone = eng::instantiate(tray, &tray, tray.position());
    clone.localRotation = 0;
    clone.name = tray.name + "Copy";
    cloneObject = eng::Ref<eng::GameObject>(&clone);
    auto* copy = clone.getComponent<AddOn>();
    if (!copy) return;
    if (auto* img = clone.getComponent<eng::Image>()) {
        img->sprite = *looks().plateImage;
        img->setNativeSize();
        // The copy must not catch taps meant for what lies under it.
        img->raycastTarget = false;
    }
    if (spec().bareCopy) {
        for (auto& child : clone.children()) eng::destroy(child.get());
    } else if (copy->unlockParticles) {
        copy->unlockParticles->setActive(false);
    }
    clone.localScale = {1, 1};
    copy->cloneObject.reset();
    // The price has to be set before the hand-over, because the manager may pass the copy on at
    // once.
    setPrice(clone);
    handToManager(clone);
}

// Without a manager nobody would take the copy, so it is destroyed rather than left on the tray.
void Vegitables::handToManager(eng::GameObject& copy) {
    if (vegitableManager)
        vegitableManager->clickeOnVegitable(copy);
    else
        eng::destroy(&copy);
}

void Sauce::handToManager(eng::GameObject& copy) {
    if (sauceManager)
        sauceManager->clickOnSauce(copy);
    else
        eng::destroy(&copy);
}

void Sweets::handToManager(eng::GameObject& copy) {
    if (sweetManager)
        sweetManager->clickOnSweet(copy);
    else
        eng::destroy(&copy);
}
