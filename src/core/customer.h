#pragma once
// One guest of the restaurant, taken from the customer manager's pool: walks to its seat,
// opens one bubble per ordered product, loses patience in 1 s steps (angry from half of it),
// pays for what it was served and walks out.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class CustomerManager;
class CustomerStayPosition;

// The ingredient that a bubble icon shows.
class IngridientName : public eng::Component {
    ENG_COMPONENT(IngridientName)
public:
    std::string ingridientName;
    bool wantsUpdate() const override { return false; }
};

class Customer : public eng::Component {
    ENG_COMPONENT(Customer)
public:
    eng::Ref<CustomerManager> customerManager;
    eng::Ref<CustomerStayPosition> customerStayPosition;
    eng::Ref<eng::GameObject> orderBox;
    std::vector<eng::Ref<eng::GameObject>> orders;  // bubbles; their children are ingredient icons
    eng::Ref<eng::GameObject> coinsParticles;
    eng::Ref<eng::GameObject> body;  // carries the animator; child 1 is the body image
    std::vector<eng::Ref<eng::GameObject>> positionsOfCustomer;          // [0] way out, [1] start
    std::vector<eng::Ref<eng::GameObject>> positionsOfMoveTargetImages;  // [0] icon home, [2] pay point
    std::vector<eng::Ref<eng::GameObject>> textPositions;                // [0] label goes, [1] home
    eng::Ref<eng::Image> patienceBar;  // its parent shows while the customer waits
    eng::Ref<eng::Image> targetedImage;  // child 0 is an effect
    eng::Ref<eng::Text> coinsText;
    std::vector<std::string> imagesOfTarget;  // by target kind
    std::vector<std::string> bodySprites;     // empty, or [0] normal, [1] happy, [2] angry
    bool isAnimationDependent = false;
    bool isMan = false;
    bool isAutoServeOn = false;
    bool isAutoOn = false;
    // Looks: the patience bar's colours, and how order icons sit in a bubble.
    eng::Color patienceColor = eng::Color::rgb(92, 200, 80);
    eng::Color angryPatienceColor = eng::Color::rgb(230, 70, 50);
    float iconBox = 30;
    float iconSpacing = 34;
    float bubblePadding = 18;

    std::vector<std::string> orderID;
    float timeOfCustomer = 0;
    int totalTime = 0;
    int targetedNumber = 0;
    int rewardOfItems = 0;
    int dishesServed = 0;
    bool isSent = false;
    bool isWaiting = false;
    bool isAngery = false;
    bool isTimeOut = false;

    void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
    void gotFood();
    void collectReward();
    void quitCustomer();
    void resetCustomer();
    void giveCupCakeToCustomer(eng::GameObject& cupCake);
    void playAnimationOfCustomer(int animationNumber, bool onAnimator);
    void doOffAnimationOfCustomer();
    bool wantsUpdate() const override { return false; }

    // Changes whenever the customer pays or is sent away: an item in flight that finds a
    // different ticket on landing is not taken any more.
    int servingTicket() const { return servingTicket_; }
    bool isPatienceRunning() const;

private:
    void openOrderBox();
    void fillBubbles();
    void startPatience();
    eng::Routine patience();
    // True when patience ran out (the routine ends).
    bool checkPatience(float half);
    void sendNextCustomer();
    void showBody(size_t sprite, int animation);
    void resetForSending();
    void angryVoice();

    eng::RoutineHandle patience_;
    eng::Tween walkIn_;
    eng::Sequence boxOpening_;
    int servingTicket_ = 0;
};
