#pragma once
// The HUD's clock (seconds left) or, on a customer-limited level, the customers still to come.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class UiMAnager;

class TimerOrCustomer : public eng::Component {
    ENG_COMPONENT(TimerOrCustomer)
public:
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<eng::Text> textOfTask;
    eng::Ref<eng::Image> customerOfTimer;
    std::vector<std::string> customerOrTimerSprite;  // [0] clock, [1] customers

    int iconNumberActive = 0;  // 0 clock, 1 customer count
    int totalToDecrease = 0;
    int timeToAdd = 40;  // what a bought time offer adds
    bool isTimeRunning = false;

    void setTargetIconAndText(int iconNumber, int total);
    void runClock();
    void subtractCustomer();
    void addSecondsTime();
    void stopTimer();
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine tick();
    void showLabel();
    eng::RoutineHandle tick_;
};
