// Restaurant 1's layer over the upgrade entries: its recommendation levels and the refresh and purchase every entry shares.
#pragma once

#include "progression/UpgradeItems.h"

#include <functional>
#include <string>
#include <string_view>

namespace qf {

class GameEconomy;

class Table1_Upgrades : public UpgradeItems {
    QF_COMPONENT(Table1_Upgrades)
public:
    void levelNumberForRecommendation() override;

    // What an entry's step does and how its dialog rows read.
    enum class Kind { Price, Coins, Station, Plate, Maker };
    using Reader = int (GameEconomy::*)() const;
    using Writer = void (GameEconomy::*)(int);

    // One entry's constants: its kind, stage key, level gate, prices, effect and guided upgrade.
    struct Entry {
        Kind kind;
        // The stage key; a coins entry's key is "COINS_UPGRADED_" followed by this (its maker's key).
        std::string_view key;
        // Open while "LevelNumber" is greater than this; -1: always open (locks only below 0).
        int openAbove;
        int shownLevel; // named after "Unlocks at Level " while locked
        int coins1, coins2;
        int effectFactor;
        Reader value = nullptr; // price, cook time or make time; none for plates
        Writer setValue = nullptr;
        Reader burn = nullptr; // stations only
        Writer setBurn = nullptr;
        int guidedLevel = -1; // "LevelNumber" of the guided first upgrade, or none
        int guidedLess = 0;   // step 1 then costs the coins held less this
    };

    // The entry's constants; none on the layer itself.
    virtual const Entry* constants() const { return nullptr; }

    // The stage key: the full key for a coins entry.
    static std::string stageKeyOf(const Entry& e);
    // The stored stage, 0 when absent or without constants.
    int storedStage() const;

protected:
    // The refresh every entry follows. handOff, for a maker, gets the stage (1 or 2) before the
    // unlocked look is drawn.
    void refreshEntry(const std::function<void(int stage)>& handOff = {});
    // One paid step: stores the stage and applies the effect (in the order of the entry's kind),
    // then refreshes.
    void buyStep();
    // The unlocked look, only while the gate passed.
    void drawUnlocked(bool status);
    // Never recommended by level; only the guided first upgrade marks these.
    void neverByLevel();

private:
    bool gatePasses(const Entry& e) const;
    void applyEffect(const Entry& e);
};

} // namespace qf
