/*
 * Sets up the shared pouring machine for juice by overriding its hooks for stage key, tilt,
 * working time and report.
 */
#include "restaurants/r1/Table1_Juicer.h"

#include "engine/ComponentRegistry.h"
#include "kitchen/MakerManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Juicer);

void Table1_Juicer::jugFillGlass(Table1_Glass* glass) { fillGlass(glass); }

std::string_view Table1_Juicer::stageKey() const { return GameConstants::upgradeTable1JuicerMachine; }
float Table1_Juicer::tiltDegrees() const { return -57.0f; }
// Without an economy the time is 5 seconds; setTime takes 1 instead while instantMaking is on.
int Table1_Juicer::workingSeconds() const {
    return GameEconomy::instance ? GameEconomy::instance->TIMER_OF_TABLE_1_JUICER_MACHINE() : 5;
}
void Table1_Juicer::reportGlassFilled() {
    if (makerManager) makerManager->glassFilled();
}

} // namespace qf
