// The level, job and targets of the job last loaded, as the target screen and the kitchen keep them.
#pragma once

namespace qf {

class GameEconomy;

struct JobTargets {
    int levelNumber = 0;
    int subLevelNumber = 0; // the job number minus 1
    int targetLTime = 0;
    int targetLDishes = 0;
    int targetLThumbsUp = 0;
    int targetLCoins = 0;

    // Takes the fields the economy's loader filled for its last job.
    void copyJobTargets(const GameEconomy& economy);
};

} // namespace qf
