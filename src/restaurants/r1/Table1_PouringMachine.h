// A machine that refills glasses on its own: goes to an empty glass, tilts, pours, moves on to
// the next empty glass of its kind, and goes home when none is left. Restaurant 2's jug too.
#pragma once

#include "engine/Routine.h"
#include "kitchen/Maker.h"

#include <string_view>

namespace qf {

class Table1_Glass;

class Table1_PouringMachine : public Maker {
    QF_COMPONENT(Table1_PouringMachine)
public:
    Table1_PouringMachine();
    ~Table1_PouringMachine() override;

    Ref<GameObject> originalPosition;
    // The stream shown while pouring.
    Ref<GameObject> pouringImages;
    // The two stream frames in use, copied from the stage's list.
    std::vector<SpritePtr> spriteOfPouring;
    std::vector<SpritePtr> spriteOf0Pouring;
    std::vector<SpritePtr> spriteOf1Pouring;
    std::vector<SpritePtr> spriteOf2Pouring;
    RoutineHandle fillCoutine;

    static constexpr float moveSeconds = 0.3f;
    static constexpr float tiltSeconds = 0.1f;
    static constexpr float frameSeconds = 0.1f;

    void upgradeItem() override;
    // The boost reaches the glasses through their holders.
    void autoServePowerUpisActive() override;

    void setTime();
    // A fill request; dropped while the machine works or when the glass is already full.
    void fillGlass(Table1_Glass* glass);
    void placePotOnOriginalPlace();
    // Alternates the two stream frames until stopped.
    Routine startPouring();

    // The line's constants.
    virtual std::string_view stageKey() const;
    virtual float tiltDegrees() const;
    // The working time from the economy, in whole seconds.
    virtual int workingSeconds() const;
    // Tells the machine manager the glass is full; the next-glass rule follows.
    virtual void reportGlassFilled();

    void visitFields(FieldVisitor& v) override;

private:
    void startPour(Ref<Table1_Glass> glass);
    void glassIsFull(Ref<Table1_Glass> glass);
};

} // namespace qf
