/*
 * Reads a stage through the economy object, 0 while none exists.
 */
#include "kitchen/UpgradeStage.h"

#include "state/GameEconomy.h"


namespace qf {

int UpgradeStage::read(std::string_view key) {
    return GameEconomy::instance ? GameEconomy::instance->getPreffrenceValue(key) : 0;
}

} // namespace qf
