// Upgrade-stage reads of restaurant 1: the stored stage of a key and the look it selects.
#pragma once

#include "engine/Assets.h"
#include "state/GameEconomy.h"

#include <string_view>
#include <vector>

namespace qf::r1 {

// The stage stored under key; 0 when never written or without an economy.
inline int storedStage(std::string_view key) {
    return GameEconomy::instance ? GameEconomy::instance->getPreffrenceValue(key) : 0;
}

// The look for a stage, held inside the list: a stage below 0 shows the first look, one past
// the list the last, so a stray stored value never reads past an array. Null for an empty list.
inline SpritePtr lookAt(const std::vector<SpritePtr>& looks, int stage) {
    if (looks.empty()) return nullptr;
    if (stage < 0) stage = 0;
    if (stage >= static_cast<int>(looks.size())) stage = static_cast<int>(looks.size()) - 1;
    return looks[static_cast<size_t>(stage)];
}

} // namespace qf::r1
