// Restaurant 1's plate manager: the shared main-item and add-on routing, under the restaurant's own type.
#pragma once

#include "kitchen/PlateManager.h"

namespace qf {

class Table1_PlateManager : public PlateManager {
    QF_COMPONENT(Table1_PlateManager)
};

} // namespace qf
