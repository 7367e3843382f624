// The cake maker: pours cake into the cake glasses one after another.
#pragma once

#include "restaurants/r1/Table1_PouringMachine.h"

namespace qf {

class Table1_CakeMaker : public Table1_PouringMachine {
    QF_COMPONENT(Table1_CakeMaker)
public:
    void chattiFillGlass(Table1_Glass* glass);

    std::string_view stageKey() const override;
    float tiltDegrees() const override;
    int workingSeconds() const override;
    void reportGlassFilled() override;
};

} // namespace qf
