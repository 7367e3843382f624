// A level node of the event map: letters in place of keys and progress keys that carry the event's name.
#pragma once

#include "progression/Level.h"

#include <string>

namespace qf {

class EventLevel : public Level {
    QF_COMPONENT(EventLevel)
public:
    EventLevel();
    ~EventLevel() override;

    int requiredLetters = 0;
    int slotLetters = 0;
    std::string eventName = "EVENT_1";

    void playAnimations(int levelValue) override;
    void selectLevel() override;

    void checkIsLevelOpen();
    void letterAndButtonStatus();
    Routine letterAddAnimation();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
