/*
 * Gives the shared pouring machine its cake settings: stage key, tilt, working time and whom to
 * tell about a filled glass.
 */
#include "restaurants/r1/Table1_CakeMaker.h"

#include "engine/ComponentRegistry.h"
#include "kitchen/MakerManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CakeMaker);

void Table1_CakeMaker::chattiFillGlass(Table1_Glass* glass) { fillGlass(glass); }

std::string_view Table1_CakeMaker::stageKey() const { return GameConstants::upgradeTable1CakeMaker; }
float Table1_CakeMaker::tiltDegrees() const { return 40.0f; }
// Falls back to 5 seconds when there is no economy to ask.
int Table1_CakeMaker::workingSeconds() const {
    return GameEconomy::instance ? GameEconomy::instance->TIMER_OF_TABLE_1_CAKE_MAKER() : 5;
}
// Without a maker manager the report is dropped.
void Table1_CakeMaker::reportGlassFilled() {
    if (makerManager) makerManager->cakeGlassFilled();
}

} // namespace qf
