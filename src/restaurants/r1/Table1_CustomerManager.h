// Restaurant 1's customer manager: the shared customers, figures and serving match, under the restaurant's own type.
#pragma once

#include "kitchen/CustomerManager.h"

namespace qf {

class Table1_CustomerManager : public CustomerManager {
    QF_COMPONENT(Table1_CustomerManager)
};

} // namespace qf
