// Restaurant 1's typed managers: the shared managers under the restaurant's own class names.
#pragma once

#include "kitchen/CustomerManager.h"
#include "kitchen/ItemManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/StoveManager.h"

namespace qf {

class Table1_CustomerManager : public CustomerManager {
    QF_COMPONENT(Table1_CustomerManager)
};

class Table1_ItemManager : public ItemManager {
    QF_COMPONENT(Table1_ItemManager)
};

class Table1_PlateManager : public PlateManager {
    QF_COMPONENT(Table1_PlateManager)
};

class Table1_StoveManager : public StoveManager {
    QF_COMPONENT(Table1_StoveManager)
};

} // namespace qf
