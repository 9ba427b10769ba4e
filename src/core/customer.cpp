/*
 * Takes a customer through one visit. sendCustomerWithOrder() starts the walk to the seat; on
 * arrival the order box opens, the bubbles are filled and the patience countdown starts. A
 * complete order or an expired countdown leads to collectReward(), which pays and then calls
 * quitCustomer() to free the seat and walk out. resetCustomer() cuts a visit short at any stage.
 * Most steps continue in tween callbacks, which hold a Ref to the customer and test it because the
 * object may be gone by then.
 */
#include "core/customer.h"

#include <algorithm>

#include "core/customer_manager.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "core/sound_manager.h"

namespace {

SoundManager* sound() { return SoundManager::instance(); }

eng::Image* bodyImage(const eng::Ref<eng::GameObject>& body) {
    if (!body) return nullptr;
    // The picture is expected on the body's second child.
    auto* img = body->child(1);
    return img ? img->getComponent<eng::Image>() : nullptr;
}

bool isTutorialLevel(int level) {
    for (int n : GameConstants::levelNumberForTutorial)
        if (n == level) return true;
    return false;
}

}  // namespace

// With onAnimator set, a customer that is not animation dependent only gets its animator switched
// on, and the number is ignored. In the other cases the number is written to the animator's state.
void Customer::playAnimationOfCustomer(int animationNumber, bool onAnimator) {
    auto* anim = body ? body->getComponent<eng::Animator>() : nullptr;
    if (!anim) return;
    if (onAnimator && !isAnimationDependent)
        anim->setEnabled(true);
    else
        anim->setInteger(std::string(GameConstants::customerState), animationNumber);
}

void Customer::doOffAnimationOfCustomer() {
    if (isAnimationDependent) return;
    if (auto* anim = body ? body->getComponent<eng::Animator>() : nullptr) anim->setEnabled(false);
}

// Sprite 0 is used for walking in, 1 after food and 2 for anger. Animations stand in only when
// there are no sprites at all: with two sprites, a request for sprite 2 changes nothing.
void Customer::showBody(size_t sprite, int animation) {
    if (sprite < bodySprites.size()) {
        if (auto* img = bodyImage(body)) img->sprite = bodySprites[sprite];
    } else if (bodySprites.empty()) {
        playAnimationOfCustomer(animation, animation == GameConstants::angryAnimCustomer);
    }
}

void Customer::resetForSending() {
    rewardOfItems = 0;
    timeOfCustomer = static_cast<float>(totalTime);
    orderID.clear();
    isTimeOut = false;
    isAngery = false;
    dishesServed = 0;
}

bool Customer::isPatienceRunning() const { return eng::engine().routines.isRunning(patience_); }

void Customer::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber) {
    resetForSending();
    // The ticket changes at each send, collection and reset, so a value noted earlier no longer
    // matches once the visit has moved on.
    ++servingTicket_;
    gameObject().setActive(true);
    playAnimationOfCustomer(GameConstants::moveAnimCustomer, true);
    if (!bodySprites.empty())
        if (auto* img = bodyImage(body)) img->sprite = bodySprites[0];
    if (patienceBar) patienceBar->color = patienceColor;
    targetedNumber = targetedObjectNumber;
    if (targetedImage) {
        targetedImage->gameObject().setActive(false);
        if (targetedObjectNumber >= 0 && targetedObjectNumber < static_cast<int>(imagesOfTarget.size()))
            targetedImage->sprite = imagesOfTarget[targetedObjectNumber];
        // The target icon shows during the wait only for target 2; for the others it stays hidden
        // until payment.
        if (targetedObjectNumber == 2) targetedImage->gameObject().setActive(true);
    }
    if (auto* seat = customerStayPosition.get()) {
        eng::Ref<Customer> self(this);
        walkIn_ = eng::tween::move(gameObject(), seat->gameObject().position(), seat->timeToReachPosition)
                      .onComplete([self] {
                          if (!self) return;
                          self->doOffAnimationOfCustomer();
                          self->playAnimationOfCustomer(GameConstants::hyAnimCustomer, false);
                          self->openOrderBox();
                      });
    }
    // Smaller orders get less patience: from a total of 60 seconds, two products leave 30 and one
    // leaves 20, while three keep all 60. This has to happen before the countdown starts, because
    // patience() takes its halfway mark from the result.
    if (orderIDs.size() == 2)
        timeOfCustomer /= 2;
    else if (orderIDs.size() == 1)
        timeOfCustomer /= 3;
    if (orderIDs.empty()) return;
    orderID = orderIDs;
}

// Bubbles and patience wait for the opening animation; without a box they start at once. A
// countdown still running is stopped first, so that two never take time off the same customer.
void Customer::openOrderBox() {
    eng::Ref<Customer> self(this);
    auto opened = [self] {
        if (!self) return;
        self->fillBubbles();
        self->stopRoutine(self->patience_);
        if (self->gameObject().activeInHierarchy()) self->startPatience();
    };
    if (!orderBox) {
        opened();
        return;
    }
    orderBox->setActive(true);
    boxOpening_ = eng::tween::sequence()
                      .append(eng::tween::scale(*orderBox, 1.f, 0.05f))
                      .append(eng::tween::scale(*orderBox, 0.9f, 0.1f))
                      .onComplete(opened);
}

void Customer::fillBubbles() {
    if (auto* s = sound()) s->loadOrderSound(1);
    auto* products = ProductsGame::instance();
    for (size_t i = 0; i < orderID.size() && i < orders.size(); ++i) {
        auto& bubble = orders[i];
        if (!bubble) continue;
        bubble->setActive(true);
        if (!products) continue;
        const auto& names = products->getIngridientsList(orderID[i]);
        // The bubble shows no more icons than it has children; further ingredients are left out.
        size_t shown = std::min(names.size(), bubble->childCount());
        for (size_t j = 0; j < shown; ++j) {
            auto* icon = bubble->child(j);
            icon->setActive(true);
            if (auto* label = icon->getComponent<IngridientName>()) label->ingridientName = names[j];
            if (auto* img = icon->getComponent<eng::Image>()) {
                img->sprite = products->getSprite(names[j]);
                img->setNativeSize();
            }
            // Fit the picture in the bubble's icon box and centre the row.
            float longest = std::max(icon->size.x, icon->size.y);
            // The longer side is scaled to iconBox and the shape is kept: with a box of 40, an 80
            // by 50 picture gets scale 0.5. A picture without size keeps scale 1.
            float k = longest > 0 ? iconBox / longest : 1.f;
            icon->localScale = {k, k};
            // Centres the row on 0: three icons with a spacing of 10 stand at -10, 0 and 10, two
            // at -5 and 5.
            icon->localPosition = {(static_cast<float>(j) - (static_cast<float>(shown) - 1) / 2) * iconSpacing, 0};
        }
        bubble->size.x = std::max(1.f, static_cast<float>(shown)) * iconSpacing + bubblePadding;
    }
    GameManager* gm = customerManager ? customerManager->gameManager.get() : nullptr;
    if (gm && isTutorialLevel(gm->levelNumber))
        for (auto& id : orderID) customerManager->sendIDForTutorial(id);
    // Set after the bubbles are open and before serveReadyItems(), so that call finds this
    // customer waiting with its order on show.
    isWaiting = true;
    if (isAutoServeOn && customerManager) customerManager->serveReadyItems();
}

void Customer::startPatience() { patience_ = startRoutine(patience()); }

// Counts the time down in whole seconds while the bar drains as a separate tween over the same
// time. Starting from 30, the customer turns angry when 15 are left and gives up at 0. The check
// before the first wait ends the visit at once if no time was given.
eng::Routine Customer::patience() {
    float half = timeOfCustomer * 0.5f;
    if (patienceBar)
        if (auto* back = patienceBar->gameObject().parent()) back->setActive(true);
    // With isAutoOn the bar is shown, but nothing drains and the customer never loses patience
    // here.
    if (isAutoOn) co_return;
    if (patienceBar) eng::tween::fill(*patienceBar, 0, timeOfCustomer);
    if (checkPatience(half)) co_return;
    while (true) {
        co_await eng::wait(1);
        timeOfCustomer -= 1;
        if (checkPatience(half)) co_return;
    }
}

void Customer::angryVoice() {
    if (auto* s = sound()) {
        if (isMan)
            s->maleAngrySound(1);
        else
            s->femaleAngrySound(1);
    }
}

// Returns true when the time is up and the visit has been closed, which tells patience() to stop.
// The angry look is set again on each check past the halfway mark, but isAngery lets the halfway
// sounds play just once.
bool Customer::checkPatience(float half) {
    if (timeOfCustomer <= half) {
        if (!isAngery) {
            angryVoice();
            if (auto* s = sound()) s->wrongPickSound(1);
        }
        showBody(2, GameConstants::angryAnimCustomer);
        isAngery = true;
        if (patienceBar) patienceBar->color = angryPatienceColor;
        if (targetedImage) targetedImage->gameObject().setActive(false);
    }
    if (timeOfCustomer > 0) return false;
    // The manager hears of the lost customer before collectReward() takes the customer off its
    // list.
    if (customerManager)
        if (auto* eco = ItemsEconomy::instance()) customerManager->customerIsAngry(eco->customerAngryStatusNumber);
    angryVoice();
    isTimeOut = true;
    // Dishes served before the time ran out are still passed on for payment. This call also stops
    // the patience routine it is running in, so the caller has to return right after.
    collectReward();
    return true;
}

// Call this after hiding the bubble of the served dish: the order counts as complete when no
// bubble is active. Customers served are counted here and not in collectReward(), which also
// handles those who ran out of time.
void Customer::gotFood() {
    if (auto* s = sound()) {
        if (isMan)
            s->maleHappySound(1);
        else
            s->femaleHappySound(1);
    }
    showBody(1, GameConstants::smileAnimCustomer);
    for (auto& bubble : orders)
        if (bubble && bubble->activeSelf()) return;
    collectReward();
    if (customerManager && customerManager->gameManager) customerManager->gameManager->_customerServed += 1;
}

void Customer::collectReward() {
    // The countdown stops first, so it can't expire and collect a second time while the payment is
    // moving.
    stopRoutine(patience_);
    ++servingTicket_;
    if (customerManager) customerManager->removecustomerFromList(*this);
    if (coinsParticles) coinsParticles->setActive(false);
    if (auto* s = sound()) s->coinsAddSound(1);
    if (coinsText) coinsText->text = "+" + std::to_string(rewardOfItems);
    if (targetedNumber == 0 && rewardOfItems >= 1 && coinsParticles) coinsParticles->setActive(true);
    // An angry customer with target 2 shows no payment even if dishes were served. With a reward
    // of 20 and one dish served, the same customer with target 0 does show it.
    bool showsPayment = rewardOfItems != 0 && dishesServed != 0 && !(isAngery && targetedNumber == 2);
    if (targetedImage) targetedImage->gameObject().setActive(showsPayment);
    if (coinsText) coinsText->gameObject().setActive(showsPayment);

    eng::Ref<Customer> self(this);
    if (coinsText && textPositions.size() > 1 && textPositions[0] && textPositions[1]) {
        eng::Ref<eng::Text> label = coinsText;
        eng::tween::fade(*coinsText, 0, 1.f);
        eng::tween::move(coinsText->gameObject(), textPositions[0]->position(), 1.f).onComplete([self, label] {
            if (!self || !label) return;
            label->gameObject().setActive(false);
            // The label is used again on the next visit, so its alpha and position are restored
            // once it has faded.
            label->color.a = 1;
            if (self->textPositions[1]) label->gameObject().setPosition(self->textPositions[1]->position());
        });
    }
    if (auto* s = sound()) s->coinsMovingSound(1);

    // What was served is paid as it stands now: the clock running out during the flight
    // resets the customer, and must not zero its payment.
    auto pay = [self, reward = rewardOfItems, served = dishesServed, angry = isAngery] {
        if (!self) return;
        if (self->customerManager) self->customerManager->getAndSetTargetesThing(reward, served, angry);
    };
    // The 0.9 seconds match the flight below: two pops of 0.15 and a move of 0.6.
    if (!targetedImage || positionsOfMoveTargetImages.size() < 3 || !positionsOfMoveTargetImages[2]) {
        // Nothing to fly: pay when the icon would have arrived.
        eng::tween::delay(*this, 0.9f, [self, pay] {
            pay();
            if (self) self->quitCustomer();
        });
        return;
    }
    auto& icon = targetedImage->gameObject();
    // The scale is read before the pop so that the second half returns to exactly this size.
    float x = icon.localScale.x;
    eng::Ref<eng::GameObject> iconRef(&icon);
    eng::tween::sequence()
        .append(eng::tween::scale(icon, x + 0.1f, 0.15f))
        .append(eng::tween::scale(icon, x, 0.15f))
        .onComplete([self, iconRef, pay] {
            if (!self) return;
            // The icon or its goal may have gone during the pop: pay without the flight.
            auto* goal = self->positionsOfMoveTargetImages.size() > 2 ? self->positionsOfMoveTargetImages[2].get() : nullptr;
            if (!iconRef || !goal) {
                pay();
                self->quitCustomer();
                return;
            }
            if (auto* effect = iconRef->child(0)) effect->setActive(true);
            eng::tween::move(*iconRef, goal->position(), 0.6f)
                .onComplete([self, iconRef, pay] {
                    pay();
                    if (!self) return;
                    if (iconRef) {
                        iconRef->setActive(false);
                        if (auto* effect = iconRef->child(0)) effect->setActive(false);
                        // The hidden icon goes back to its first position, ready for the next
                        // payment.
                        if (!self->positionsOfMoveTargetImages.empty() && self->positionsOfMoveTargetImages[0])
                            eng::tween::move(*iconRef, self->positionsOfMoveTargetImages[0]->position(), 0.1f);
                    }
                    self->quitCustomer();
                });
        });
}

// May run twice in a visit, for example when a reset comes during the payment flight. The second
// run finds the seat already given up and stops before sending another customer.
void Customer::quitCustomer() {
    isWaiting = false;
    for (auto& bubble : orders) {
        if (!bubble) continue;
        bubble->setActive(false);
        for (auto& icon : bubble->children()) icon->setActive(false);
    }
    if (patienceBar) {
        if (auto* back = patienceBar->gameObject().parent()) back->setActive(false);
        // The bar is set to full after its tween is gone, so the tween can't overwrite the value.
        eng::tween::kill(*patienceBar, true);
        patienceBar->fillAmount = 1;
    }
    eng::Ref<Customer> self(this);
    auto closed = [self] {
        if (!self) return;
        if (self->orderBox) self->orderBox->setActive(false);
        self->playAnimationOfCustomer(GameConstants::moveAnimCustomer, true);
        auto* seat = self->customerStayPosition.get();
        if (!seat) return;  // already on its way out
        // Read now, because sendNextCustomer() clears the seat reference. That call comes before
        // the walk out, so the next customer doesn't wait for this one to leave.
        float outTime = seat->timeToOutPosition;
        self->sendNextCustomer();
        auto& points = self->positionsOfCustomer;
        if (points.empty() || !points[0]) return;
        eng::tween::move(self->gameObject(), points[0]->position(), outTime).onComplete([self] {
            if (!self) return;
            // The customer counts as sent until it has walked out completely.
            self->isSent = false;
            self->doOffAnimationOfCustomer();
            if (self->coinsParticles) self->coinsParticles->setActive(false);
            self->gameObject().setActive(false);
            if (self->positionsOfCustomer.size() > 1 && self->positionsOfCustomer[1])
                self->gameObject().setPosition(self->positionsOfCustomer[1]->position());
        });
    };
    if (!orderBox) {
        closed();
        return;
    }
    eng::tween::sequence()
        .append(eng::tween::scale(*orderBox, 1.f, 0.05f))
        .append(eng::tween::scale(*orderBox, 0.3f, 0.1f))
        .onComplete(closed);
}

// The seat is marked free and let go before the manager is asked for the next customer, so it can
// be given away in that same call.
void Customer::sendNextCustomer() {
    if (auto* seat = customerStayPosition.get()) {
        seat->isOccupied = false;
        seat->customerHoldingSpace.reset();
    }
    customerStayPosition.reset();
    orderID.clear();
    stopRoutine(patience_);
    if (customerManager) customerManager->sendNextCustomer();
}

// Ends the visit without payment for anything not yet collected. Stopping the walk and the box
// opening also drops their callbacks, which would otherwise start a new wait. A customer that was
// not sent is only cleared.
void Customer::resetCustomer() {
    stopRoutine(patience_);
    // A customer still on its way in turns round instead of sitting down and waiting.
    walkIn_.kill(false);
    boxOpening_.kill(false);
    resetForSending();
    ++servingTicket_;
    if (isSent) quitCustomer();
}

// The cupcake takes effect when it arrives, not when it is given: until then the patience keeps
// running. It removes the anger and restarts the countdown.
void Customer::giveCupCakeToCustomer(eng::GameObject& cupCake) {
    if (auto* s = sound()) s->sparckleSound(1);
    eng::Ref<Customer> self(this);
    eng::Ref<eng::GameObject> cake(&cupCake);
    eng::tween::move(cupCake, gameObject().position(), 0.3f).onComplete([self, cake] {
        // The cake is destroyed even if the customer has gone meanwhile.
        if (cake) eng::destroy(cake.get());
        if (!self) return;
        self->stopRoutine(self->patience_);
        auto restart = [self] {
            if (self && self->gameObject().activeInHierarchy()) self->startPatience();
        };
        self->isAngery = false;
        if (self->targetedNumber == 2 && self->targetedImage) self->targetedImage->gameObject().setActive(true);
        GameManager* gm = self->customerManager ? self->customerManager->gameManager.get() : nullptr;
        // The refill gives the full time whatever the size of the order; the cut for one or two
        // products is not applied again.
        self->timeOfCustomer = gm ? static_cast<float>(gm->targetLCustomerTime) : static_cast<float>(self->totalTime);
        if (!self->patienceBar) {
            restart();
            return;
        }
        // The draining tween has to stop before the refill, or both would move the same bar.
        eng::tween::kill(*self->patienceBar, false);
        self->patienceBar->color = self->patienceColor;
        // The bar refills first, so the new countdown starts from a full bar.
        eng::tween::fill(*self->patienceBar, 1, 0.2f).onComplete(restart);
    });
}
