/*
 * Ties the juicer's upgrade to the shared upgrade logic: constants supplies the numbers, and the
 * other overrides hand over to base helpers. A refresh also passes the machine's stage on to the
 * glass entry, so its picture follows the juicer.
 */
#include "restaurants/r1/Table1_Juicer_MachineUpgrade.h"

#include "engine/ComponentRegistry.h"
#include "restaurants/r1/Table1_Glass_CoinsUpgrade.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Juicer_MachineUpgrade);

const Table1_Upgrades::Entry* Table1_Juicer_MachineUpgrade::constants() const {
    // The key is the one Table1_Juicer::stageKey returns, so the entry and the machine work on the
    // same stored stage.
    static constexpr Entry e{
        .kind = Kind::Maker,
        .key = GameConstants::upgradeTable1JuicerMachine,
        .openAbove = -1,
        .shownLevel = 0,
        .coins1 = 900,
        .coins2 = 2100,
        .effectFactor = 1,
        .value = &GameEconomy::TIMER_OF_TABLE_1_JUICER_MACHINE,
        .setValue = &GameEconomy::TIMER_OF_TABLE_1_JUICER_MACHINE,
        .guidedLevel = 7,
        .guidedLess = 17,
    };
    return &e;
}

void Table1_Juicer_MachineUpgrade::updateStatusOfUpgrade() {
    refreshEntry([this](int stage) {
        // A negative stage is turned away before the cast; with three pictures, stages 0 to 2 pass
        // and 3 changes nothing.
        if (glassCoinsUpgrade && stage >= 0 && static_cast<size_t>(stage) < upgradedGlassImages.size()) glassCoinsUpgrade->changeGlassUpgradeImages(upgradedGlassImages[static_cast<size_t>(stage)]);
    });
}

void Table1_Juicer_MachineUpgrade::levelNumberForRecommendation() { neverByLevel(); }

void Table1_Juicer_MachineUpgrade::upgradeClickedItem() { buyStep(); }

void Table1_Juicer_MachineUpgrade::changeStatusOfUpgradeItem(bool status) { drawUnlocked(status); }

void Table1_Juicer_MachineUpgrade::visitFields(FieldVisitor& v) {
    Table1_Upgrades::visitFields(v);
    v.field("glassCoinsUpgrade", glassCoinsUpgrade);
    v.field("upgradedGlassImages", upgradedGlassImages);
}

} // namespace qf
