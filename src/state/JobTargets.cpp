/*
 * Takes a snapshot of the economy's level, sub-level and target numbers, so later changes to the
 * economy leave these copies as they were.
 */
#include "state/JobTargets.h"

#include "state/GameEconomy.h"

namespace qf {

void JobTargets::copyJobTargets(const GameEconomy& economy) {
    levelNumber = economy.levelNumber;
    subLevelNumber = economy.subLevelNumber;
    targetLTime = economy.targetTime;
    targetLDishes = economy.targetDishes;
    targetLThumbsUp = economy.targetThumbsUp;
    targetLCoins = economy.targetCoins;
}

} // namespace qf
