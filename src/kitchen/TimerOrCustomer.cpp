/*
 * Counts down one number that means seconds in time mode and customers otherwise. In time mode
 * startTime lowers it once a second and reports to uiManager at zero; in customer mode
 * subtractCustomer lowers it. isTimeRunning stays true while the clock is merely stopped, which
 * blocks subtractCustomer and lets resumeClockTime start it again; running out clears it.
 */
#include "kitchen/TimerOrCustomer.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "kitchen/UiMAnager.h"

#include <algorithm>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(TimerOrCustomer);

TimerOrCustomer::TimerOrCustomer() = default;
TimerOrCustomer::~TimerOrCustomer() = default;

void TimerOrCustomer::showTotal() {
    // A count past zero (a customer sent after the clock ran out) still reads 0.
    if (textOfTask) textOfTask->text = std::to_string(std::max(0, totalToDecrease));
}

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int totalTarget) {
    totalToDecrease = totalTarget;
    iconNumberActive = iconNumber;
    if (customerOfTimer && iconNumber >= 0 && iconNumber < static_cast<int>(customerOrTimerSprite.size()))
        customerOfTimer->sprite = customerOrTimerSprite[static_cast<size_t>(iconNumber)];
    showTotal();
}

bool TimerOrCustomer::isCounting() const {
    // The flag alone is not enough, since it survives stopTime; the routine itself must also be
    // live.
    return isTimeRunning && timeCoroutine && gameObject() && engine().routines().isRunning(timeCoroutine);
}

void TimerOrCustomer::runClock() {
    if (iconNumberActive != 0) return;
    startWhenShown_ = false;
    // The old routine goes first, otherwise two would each lower the count every second.
    if (timeCoroutine) stopCoroutine(timeCoroutine);
    timeCoroutine = startCoroutine(startTime());
    if (!timeCoroutine) {
        // Hidden: held like a stopped clock, so sends do not lower it meanwhile.
        isTimeRunning = true;
        startWhenShown_ = true;
    }
}

void TimerOrCustomer::onEnable() {
    if (startWhenShown_) runClock();
}

void TimerOrCustomer::stopTime() {
    startWhenShown_ = false;
    if (isTimeRunning && timeCoroutine) stopCoroutine(timeCoroutine);
}

void TimerOrCustomer::resumeClockTime() {
    // After a run-out the flag is false and this does nothing; runClock has to start the clock
    // then.
    if (isTimeRunning) runClock();
}

void TimerOrCustomer::addSecondsTime() {
    startWhenShown_ = false;
    if (isTimeRunning && timeCoroutine) stopCoroutine(timeCoroutine);
    // A clock that overran shows 0, so the purchase counts from there.
    totalToDecrease = std::max(0, totalToDecrease) + timeToAdd;
}

void TimerOrCustomer::subtractCustomer() {
    if (isTimeRunning) return;
    totalToDecrease = std::max(0, totalToDecrease - 1);
    showTotal();
}

// Stores the given count outright, subtracting nothing, and leaves the text for the next
// showTotal.
void TimerOrCustomer::decreaseCustomer(int customers) { totalToDecrease = customers; }

Routine TimerOrCustomer::startTime() {
    isTimeRunning = true;
    for (;;) {
        // Waiting comes first, so a clock set to 3 shows 2 after one second and ends after three.
        co_await WaitForSeconds{1.0};
        totalToDecrease = std::max(0, totalToDecrease - 1);
        showTotal();
        if (totalToDecrease < 1) {
            // The flag drops before the report, so code reached from timeEndOfLevel already sees
            // the clock as finished.
            isTimeRunning = false;
            if (uiManager) uiManager->timeEndOfLevel();
            co_return;
        }
    }
}

void TimerOrCustomer::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("uiManager", uiManager);
    v.field("textOfTask", textOfTask);
    v.field("customerOfTimer", customerOfTimer);
    v.field("customerOrTimerSprite", customerOrTimerSprite);
    v.field("isTimeRunning", isTimeRunning);
    v.field("iconNumberActive", iconNumberActive);
    v.field("totalToDecrease", totalToDecrease);
    v.field("timeToAdd", timeToAdd);
}

} // namespace qf
