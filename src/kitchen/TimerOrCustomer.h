// The top bar's limit widget: the level clock in time mode, the customers still to come otherwise.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

namespace qf {

class Image;
class Text;
class UiMAnager;

class TimerOrCustomer : public Component {
    QF_COMPONENT(TimerOrCustomer)
public:
    TimerOrCustomer();
    ~TimerOrCustomer() override;

    // Told when the clock reaches zero.
    Ref<UiMAnager> uiManager;
    Ref<Text> textOfTask;
    Ref<Image> customerOfTimer;
    // [0] clock icon, [1] customers icon.
    std::vector<SpritePtr> customerOrTimerSprite;
    RoutineHandle timeCoroutine;
    bool isTimeRunning = false;
    // 0 time mode, 1 customer mode.
    int iconNumberActive = 0;
    // Seconds left, or customers still to come.
    int totalToDecrease = 0;
    // Seconds one extra-time purchase adds; the warning dialog promises 40.
    int timeToAdd = 40;

    void setTargetIconAndText(int iconNumber, int totalTarget);
    void runClock();
    void stopTime();
    void resumeClockTime();
    void addSecondsTime();
    void subtractCustomer();
    // The customers still to come; a short job gets fewer than four again.
    void decreaseCustomer(int customers = 4);
    // The clock routine is live (a frozen time scale still counts as counting).
    bool isCounting() const;

    // The clock: one step a second of game time until it runs out.
    Routine startTime();

    void onEnable() override;
    void visitFields(FieldVisitor& v) override;

private:
    void showTotal();
    // runClock came while the top bar was hidden (a dialog's opening pop): the routine could not
    // start then, so it starts when the bar is shown again.
    bool startWhenShown_ = false;
};

} // namespace qf
