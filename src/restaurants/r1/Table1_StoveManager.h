// Restaurant 1's stove manager: the shared stove routing and boosts, under the restaurant's own type.
#pragma once

#include "kitchen/StoveManager.h"

namespace qf {

class Table1_StoveManager : public StoveManager {
    QF_COMPONENT(Table1_StoveManager)
};

} // namespace qf
