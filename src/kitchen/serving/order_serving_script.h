#pragma once
// Base of everything a customer can be handed: plates and single items. The customer
// matching reads and writes the product id, the price, the drink flag and the sent flag.
#include <string>
#include <vector>

#include "platform/object.h"

class OrderServingScript : public eng::Component {
    ENG_COMPONENT(OrderServingScript)
public:
    std::vector<std::string> orderNames;  // ingredient names placed so far
    std::string idOfProduct;              // the product id it stands for; "" after a reset
    int priceOfServingItem = 0;
    bool isDrink = false;
    bool isSentToCustomer = false;  // taken by a customer, flying there
    bool isClickable = true;        // a tap may hand it over for serving
    bool isAutoServeOn = false;

    int PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
    void PRICE_OF_SERVING_ITEM(int coins) { priceOfServingItem = coins; }

    // Writes the object's name to the debug log; kinds with a creation step of their own
    // override it.
    void awake() override;
    // The tap handler: nothing in the base.
    bool acceptsTaps() const override { return true; }
    void onClick() override {}
    void resetProductID() { idOfProduct.clear(); }
    // Called once per successful serve, after the flight to the customer.
    virtual void onServingAction() {}
    // A tap that did not serve: plates count it toward the double tap that throws them away.
    virtual void increaseDoubleTapCounter() {}
    virtual void autoServePowerUpisActive() {
        isClickable = false;
        isAutoServeOn = true;
    }
    bool wantsUpdate() const override { return false; }
};
