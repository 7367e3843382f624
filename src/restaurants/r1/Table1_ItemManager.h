// Restaurant 1's item manager: the shared forwarding of what tiles and copies ask for, under the restaurant's own type.
#pragma once

#include "kitchen/ItemManager.h"

namespace qf {

class Table1_ItemManager : public ItemManager {
    QF_COMPONENT(Table1_ItemManager)
};

} // namespace qf
