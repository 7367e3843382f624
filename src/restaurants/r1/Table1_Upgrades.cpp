/*
 * Runs the two-step upgrade cycle shared by restaurant 1's entries. refreshEntry() turns the
 * stored stage (0, 1 or 2) into the price and effect on offer, with unlockedNumber one above the
 * stage; buyStep() stores that number as the new stage, applies the effect and refreshes. The
 * effect uses the factor set by the last refresh, so a refresh has to come before a purchase.
 */
#include "restaurants/r1/Table1_Upgrades.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Upgrades);

void Table1_Upgrades::levelNumberForRecommendation() { levelNumbersForUpgrade = {9, 14}; }

void Table1_Upgrades::neverByLevel() { levelNumbersForUpgrade = {1000, 1000}; }

std::string Table1_Upgrades::stageKeyOf(const Entry& e) {
    if (e.kind == Kind::Coins) return std::string(GameConstants::coinsUpgraded) + std::string(e.key);
    return std::string(e.key);
}

int Table1_Upgrades::storedStage() const {
    const Entry* e = constants();
    if (!e) return 0;
    const std::string key = stageKeyOf(*e);
    // The same choice of store as in buyStep(); if the two differed, a bought stage would not be
    // read back.
    return GameEconomy::instance ? GameEconomy::instance->getPreffrenceValue(key) : engine().prefs().getInt(key, 0);
}

// Strictly greater: an openAbove of 4 opens the entry from level 5.
bool Table1_Upgrades::gatePasses(const Entry& e) const { return progressLevel() > e.openAbove; }

void Table1_Upgrades::refreshEntry(const std::function<void(int)>& handOff) {
    const Entry* constant = constants();
    if (!constant) return;
    const Entry& e = *constant;
    if (!gatePasses(e)) {
        unlockLevelNumber = e.shownLevel;
        lockUpgradeHandling();
        return;
    }
    isUnlocked = true;
    const int stage = storedStage();
    if (stage == 2) {
        // One past the last buyable step, so buyStep() refuses a finished entry.
        unlockedNumber = 3;
        if (handOff) handOff(stage);
        changeStatusOfUpgradeItem(true);
        return;
    }
    if (stage != 0 && stage != 1) return; // a stray stored value leaves the entry as it was

    GameEconomy* economy = GameEconomy::instance;
    const int live = economy && e.value ? (economy->*e.value)() : 0;
    unlockedNumber = stage + 1;
    priceOfUpgrade = stage == 0 ? e.coins1 : e.coins2;
    // Derived from the price, so it has to follow it.
    requiredGems = gemsFor(priceOfUpgrade);
    switch (e.kind) {
    case Kind::Price:
    case Kind::Coins:
        effectFactor = e.effectFactor;
        advantageFrom = live;
        // Must match what applyEffect() writes: a live value of 10 with a factor of 2 shows 14 and
        // becomes 14.
        advantageTo = live + 2 * effectFactor;
        quantityFrom = quantityTo = 1;
        break;
    case Kind::Station:
    case Kind::Maker:
        effectFactor = e.effectFactor;
        advantageFrom = live;
        advantageTo = live - 1;
        // Stage 0 reads as 1 to 2, stage 1 as 2 to 3.
        quantityFrom = stage + 1;
        quantityTo = stage + 2;
        break;
    case Kind::Plate:
        quantityFrom = stage + 1;
        quantityTo = stage + 2;
        break;
    }
    if (e.guidedLevel >= 0) guidedFirstUpgrade(e.guidedLevel, stage, e.guidedLess);
    // At stage 0 nothing has been bought yet, so there is nothing to hand off.
    if (stage == 1 && handOff) handOff(stage);
    changeStatusOfUpgradeItem(false);
}

void Table1_Upgrades::applyEffect(const Entry& e) {
    GameEconomy* economy = GameEconomy::instance;
    // Plates have no reader or writer and end here; their purchase changes only the stage.
    if (!economy || !e.value || !e.setValue) return;
    const int now = (economy->*e.value)();
    switch (e.kind) {
    case Kind::Price:
    case Kind::Coins: (economy->*e.setValue)(now + 2 * effectFactor); break;
    // A station cooks faster and also burns later: cook 8, burn 10 and factor 1 become cook 7 and
    // burn 13.
    case Kind::Station:
        (economy->*e.setValue)(now - effectFactor);
        if (e.burn && e.setBurn) (economy->*e.setBurn)((economy->*e.burn)() + effectFactor + 2);
        break;
    case Kind::Maker: (economy->*e.setValue)(now - effectFactor); break;
    case Kind::Plate: break;
    }
}

void Table1_Upgrades::buyStep() {
    const Entry* constant = constants();
    // Only a buyable step is bought: a stage past 2 would leave the entry stuck for good.
    if (!constant || !isUnlocked || (unlockedNumber != 1 && unlockedNumber != 2)) return;
    const Entry& e = *constant;
    const bool guides = e.kind == Kind::Station || e.kind == Kind::Plate || e.kind == Kind::Maker;
    if (guides) setMarkerShown(false);
    const std::string key = stageKeyOf(e);
    auto store = [&] {
        if (GameEconomy::instance) GameEconomy::instance->setPreffrenceValue(key, unlockedNumber);
        else engine().prefs().setInt(key, unlockedNumber);
    };
    // Coins entries change the value before the stage is stored; the other kinds store the stage
    // first.
    if (e.kind == Kind::Coins) {
        applyEffect(e);
        store();
    } else {
        store();
        applyEffect(e);
    }
    updateStatusOfUpgrade();
}

void Table1_Upgrades::drawUnlocked(bool status) {
    if (isUnlocked) UpgradeItems::changeStatusOfUpgradeItem(status);
}

} // namespace qf
