// Reads one of restaurant 1's current prices from the economy; 0 without one.
#pragma once

#include "state/GameEconomy.h"

namespace qf::r1 {

inline int price(int (GameEconomy::*read)() const) {
    return GameEconomy::instance ? (GameEconomy::instance->*read)() : 0;
}

} // namespace qf::r1
