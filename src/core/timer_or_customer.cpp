/*
 * Keeps one number, totalToDecrease, that either a once-a-second routine or subtractCustomer()
 * counts down. Icon 0 starts the routine, which reports the end of the level at zero;
 * isTimeRunning tells the two modes apart.
 */
#include "core/timer_or_customer.h"

#include "core/bonus_level.h"
#include "core/ui_manager.h"

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int total) {
    totalToDecrease = total;
    iconNumberActive = iconNumber;
    if (customerOfTimer && iconNumber >= 0 && iconNumber < static_cast<int>(customerOrTimerSprite.size()))
        customerOfTimer->sprite = customerOrTimerSprite[iconNumber];
    if (iconNumber == 0) runClock();
    showLabel();
}

void TimerOrCustomer::showLabel() {
    if (!textOfTask) return;
    textOfTask->text = bonusLevelIsOn() ? "--" : std::to_string(totalToDecrease);
}

void TimerOrCustomer::runClock() {
    // Stopping the old routine first keeps a restart from leaving two clocks, which would take two
    // seconds off per second.
    stopRoutine(tick_);
    tick_ = startRoutine(tick());
}

eng::Routine TimerOrCustomer::tick() {
    isTimeRunning = true;
    while (true) {
        co_await eng::wait(1);
        totalToDecrease -= 1;
        showLabel();
        if (totalToDecrease <= 0) {
            isTimeRunning = false;
            if (uiManager) uiManager->timeEndOfLevel();
            co_return;
        }
    }
}

void TimerOrCustomer::subtractCustomer() {
    if (isTimeRunning) return;
    totalToDecrease -= 1;
    showLabel();
}

void TimerOrCustomer::stopTimer() {
    if (!isTimeRunning) return;
    isTimeRunning = false;
    stopRoutine(tick_);
}

// With the default 40, a clock that ran out at 0 starts again from 40.
void TimerOrCustomer::addSecondsTime() {
    stopTimer();
    totalToDecrease += timeToAdd;
    runClock();
}
