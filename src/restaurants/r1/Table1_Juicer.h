// The juicer: pours juice into the juice glasses one after another.
#pragma once

#include "restaurants/r1/Table1_PouringMachine.h"

namespace qf {

class Table1_Juicer : public Table1_PouringMachine {
    QF_COMPONENT(Table1_Juicer)
public:
    void jugFillGlass(Table1_Glass* glass);

    std::string_view stageKey() const override;
    float tiltDegrees() const override;
    int workingSeconds() const override;
    void reportGlassFilled() override;
};

} // namespace qf
