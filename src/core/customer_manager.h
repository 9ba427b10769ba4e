#pragma once
// Owns the customer pool and the seats of a gameplay scene: seats a customer for each send
// step, decides which waiting customer takes a served item and flies it into the bubble,
// relays payments and departures to the level controller and counts angry customers.
#include <string>
#include <vector>

#include "kitchen/kitchen_hub.h"
#include "platform/engine.h"

class GameManager;
class Customer;

// One seat.
class CustomerStayPosition : public eng::Component {
    ENG_COMPONENT(CustomerStayPosition)
public:
    eng::Ref<Customer> customerHoldingSpace;
    bool isOccupied = false;
    float timeToReachPosition = 2.f;
    float timeToOutPosition = 2.f;
    bool wantsUpdate() const override { return false; }
};

class CustomerManager : public eng::Component {
    ENG_COMPONENT(CustomerManager)
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<CustomerStayPosition>> customerStayPosition;
    std::vector<eng::Ref<Customer>> customer;
    std::vector<eng::Ref<Customer>> customerOnTableList;
    int angryCustomerCounter = 0;
    static constexpr int kNoCustomerWaiting = KitchenHub::kNoCustomerWaiting;

    void setTotalTimeOfCustomer(int seconds);
    void sendCustomerWithOrder(const std::vector<std::string>& orderIds, int targetKind);
    void clickedOnItem(eng::GameObject& item);
    void serveItem(Customer& who, int bubbleIndex, eng::GameObject& item);
    void dishServed(eng::GameObject& item);
    void getAndSetTargetesThing(int reward, int itemsServed, bool isAngery);
    void sendNextCustomer();
    void removecustomerFromList(Customer& who);
    void sendIDForTutorial(const std::string& id);
    void serveReadyItems();
    int isAnyCustomerWaiting();
    void giveCupCakeToCustomer(eng::GameObject& cupCake, int index);
    void resetCustomer();
    void activeHappyCustomerPowerUp();
    void autoServePowerUpisActive();
    void customerIsAngry(int sideRuleNumber);
    bool wantsUpdate() const override { return false; }
};
