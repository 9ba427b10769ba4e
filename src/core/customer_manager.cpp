/*
 * Links a pool of reusable customers to the seats and to the game manager. A send step pairs the
 * first unsent customer with the first free seat and adds it to customerOnTableList, the
 * arrival-ordered list that tapped items and the patience search walk. A tapped item is matched
 * against the open orders of the waiting customers, flown to the bubble, and credited on landing
 * only if the customer's serving ticket is unchanged. Much of the rest forwards events to the game
 * manager and does nothing without one.
 */
#include "core/customer_manager.h"

#include <algorithm>

#include "core/bonus_level.h"
#include "core/customer.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/products_game.h"
#include "core/sound_manager.h"
#include "kitchen/serving/order_serving_script.h"
#include "progression/achievement_manager.h"
#include "progression/power_up.h"

namespace {
SoundManager* sound() { return SoundManager::instance(); }
}  // namespace

void CustomerManager::setTotalTimeOfCustomer(int seconds) {
    for (auto& c : customer)
        if (c) c->totalTime = seconds;
}

// Both searches finish before anything is marked, so a step that lacks a customer or a seat leaves
// pool and seats as they were and only takes one off customerCounter.
void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIds, int targetKind) {
    auto picked = std::find_if(customer.begin(), customer.end(), [](auto& c) { return c && !c->isSent; });
    if (picked == customer.end()) {
        if (gameManager) gameManager->customerCounter -= 1;
        return;
    }
    auto seat =
        std::find_if(customerStayPosition.begin(), customerStayPosition.end(), [](auto& s) { return s && !s->isOccupied; });
    if (seat == customerStayPosition.end()) {
        // Every seat taken (a bonus level's new pass while guests still sit): this step sends
        // nobody and its order list is tried again at the next one.
        if (gameManager) gameManager->customerCounter -= 1;
        return;
    }
    // Held by its own reference because the erase below invalidates picked.
    eng::Ref<Customer> who = *picked;
    who->isSent = true;
    // The search takes the first unsent customer, so without this the front of the pool would be
    // reused as soon as it is free. Moving the pick to the back turns A, B, C into B, C, A, and B
    // is tried next.
    if (gameManager && (gameManager->levelNumber == 1 || gameManager->levelNumber == 21)) {
        // Use the pool in turn on the first levels.
        customer.erase(picked);
        customer.push_back(who);
    }
    (*seat)->isOccupied = true;
    (*seat)->customerHoldingSpace = who;
    customerOnTableList.push_back(who);
    who->customerStayPosition = *seat;
    // Comes last, so the customer starts with its seat assigned and is already in the table list.
    who->sendCustomerWithOrder(orderIds, targetKind);
}

// Earlier arrivals are asked first, and one tap fills at most one order. An item nobody waiting
// wants counts towards its double tap instead, unless the auto-serve power-up is active.
void CustomerManager::clickedOnItem(eng::GameObject& item) {
    auto* serving = item.getComponent<OrderServingScript>();
    if (!serving) return;
    // Copy: serving an item can change the list.
    auto seated = customerOnTableList;
    for (auto& ref : seated) {
        Customer* who = ref.get();
        if (!who || !who->isWaiting) continue;
        for (size_t i = 0; i < who->orderID.size(); ++i) {
            if (who->orderID[i] != serving->idOfProduct) continue;
            if (auto* s = sound()) s->itemThrowSound(1);
            serving->isSentToCustomer = true;
            // The order is struck off at the tap, not at landing, so a second item tapped during
            // the flight cannot match the same bubble. The index i still names that bubble in
            // orders.
            who->orderID[i] = std::string(kGarbageCustomerId);
            serving->resetProductID();
            serveItem(*who, static_cast<int>(i), item);
            return;
        }
    }
    bool autoServing = gameManager && gameManager->powerUps && gameManager->powerUps->autoServe &&
                       gameManager->powerUps->autoServe->isActive;
    if (autoServing) return;
    if (auto* serving = item.getComponent<OrderServingScript>()) serving->increaseDoubleTapCounter();
}

// Runs as a chain of tweens: 0.4 s of flight, then a swell from scale 0.5 to 0.7 and back, about
// half a second in all. Item, bubble, customer and manager can each go away meanwhile, so the
// callbacks hold references and test them again at each stage.
void CustomerManager::serveItem(Customer& who, int bubbleIndex, eng::GameObject& item) {
    item.localScale = {0.5f, 0.5f};
    auto* serving = item.getComponent<OrderServingScript>();
    if (!serving) return;
    serving->isSentToCustomer = true;
    if (bubbleIndex < 0 || bubbleIndex >= static_cast<int>(who.orders.size()) || !who.orders[bubbleIndex]) return;
    eng::Ref<CustomerManager> self(this);
    eng::Ref<Customer> whoRef(&who);
    eng::Ref<eng::GameObject> itemRef(&item);
    eng::Ref<eng::GameObject> bubble = who.orders[bubbleIndex];
    // Taken at launch, to be compared with the customer's ticket at landing.
    int ticket = who.servingTicket();
    eng::tween::move(item, bubble->position(), 0.4f).onComplete([=] {
        if (!itemRef) return;
        float x = itemRef->localScale.x;
        eng::tween::scale(*itemRef, x + 0.2f, 0.05f).onComplete([=] {
            if (!itemRef) return;
            if (bubble) bubble->setActive(false);
            eng::tween::scale(*itemRef, itemRef->localScale.x - 0.2f, 0.06f).onComplete([=] {
                if (!itemRef) return;
                auto* s = itemRef->getComponent<OrderServingScript>();
                if (!s) return;
                if (bubble)
                    for (auto& icon : bubble->children()) icon->setActive(false);
                // The customer paid or was sent away while the item flew: it takes nothing
                // more, but the item still frees its place.
                bool taken = self && whoRef && whoRef->servingTicket() == ticket;
                if (taken) {
                    if (auto* snd = sound()) snd->itemRecieveSound(1);
                    // Price and dish count are added before gotFood, so it already sees this dish.
                    // Since taken was worked out earlier, a ticket change inside gotFood does not
                    // stop this dish from being counted below.
                    whoRef->rewardOfItems += s->priceOfServingItem;
                    whoRef->dishesServed += 1;
                    whoRef->gotFood();
                    if (self->gameManager) self->gameManager->adComboCoins(s->priceOfServingItem);
                }
                s->onServingAction();
                if (taken && self && itemRef) self->dishServed(*itemRef);
            });
        });
    });
}

void CustomerManager::dishServed(eng::GameObject& item) {
    auto* serving = item.getComponent<OrderServingScript>();
    if (!serving || !gameManager) return;
    if (serving->isDrink)
        gameManager->_drinksServed += 1;
    else
        gameManager->_dishesServed += 1;
}

void CustomerManager::getAndSetTargetesThing(int reward, int itemsServed, bool isAngery) {
    if (gameManager) gameManager->getAndSetTargetesThing(reward, itemsServed, isAngery);
}

void CustomerManager::sendNextCustomer() {
    if (gameManager) gameManager->sendNextCustomer();
}

// Also drops empty references, and keeps the others in arrival order.
void CustomerManager::removecustomerFromList(Customer& who) {
    customerOnTableList.erase(std::remove_if(customerOnTableList.begin(), customerOnTableList.end(),
                                             [&](auto& c) { return c.get() == &who || !c; }),
                              customerOnTableList.end());
}

void CustomerManager::sendIDForTutorial(const std::string& id) {
    if (gameManager) gameManager->sendIDForTutorial(id);
}

void CustomerManager::serveReadyItems() {
    if (gameManager) gameManager->serveReadyItems();
}

// Returns the index in customerOnTableList of the waiting customer with the lowest timeOfCustomer,
// provided it is not above targetLCustomerTime. The bound shrinks with each hit and ties go to the
// later arrival: with a limit of 10 and times 12, 7, 7 the answer is 2. The index holds only until
// the list changes.
int CustomerManager::isAnyCustomerWaiting() {
    int answer = kNoCustomerWaiting;
    float bound = gameManager ? static_cast<float>(gameManager->targetLCustomerTime) : 0.f;
    for (size_t i = 0; i < customerOnTableList.size(); ++i) {
        Customer* who = customerOnTableList[i].get();
        if (!who || !who->isWaiting) continue;
        if (who->timeOfCustomer <= bound) {
            answer = static_cast<int>(i);
            bound = who->timeOfCustomer;
        }
    }
    return answer;
}

void CustomerManager::giveCupCakeToCustomer(eng::GameObject& cupCake, int index) {
    if (index < 0 || index >= static_cast<int>(customerOnTableList.size())) return;
    if (auto* who = customerOnTableList[index].get()) who->giveCupCakeToCustomer(cupCake);
}

void CustomerManager::resetCustomer() {
    for (auto& c : customer)
        if (c) c->resetCustomer();
    customerOnTableList.clear();
}

void CustomerManager::activeHappyCustomerPowerUp() {
    for (auto& c : customer)
        if (c) c->isAutoOn = true;
}

void CustomerManager::autoServePowerUpisActive() {
    for (auto& c : customer)
        if (c) c->isAutoServeOn = true;
}

void CustomerManager::customerIsAngry(int sideRuleNumber) {
    if (gameManager) gameManager->setSideTargetStatus(sideRuleNumber);
    if (auto* am = achievementManager::instance()) {
        countOne(am->data.statistics.angry_customers);
        am->recordChange();
    }
    // Strikes are counted in bonus levels only, while the side target and the statistic above are
    // updated in other levels too.
    if (!bonusLevelIsOn() || !gameManager) return;
    angryCustomerCounter = gameManager->bonusLevelStrike(gameManager->angryCustomerUI.get(), angryCustomerCounter,
                                                         gameManager->iconAngryCustomer_off, angryCustomerCounter);
}
