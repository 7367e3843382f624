// The cake glass: "TABLE1_CAKE", dish "T1_C1", filled by the cake maker.
#pragma once

#include "restaurants/r1/Table1_Glass.h"

namespace qf {

class Table1_Cake : public Table1_Glass {
    QF_COMPONENT(Table1_Cake)
public:
    std::string_view itemKey() const override;
    std::string_view stageKey() const override;
    std::string_view playedFlag() const override;
    int currentPrice() const override;
};

} // namespace qf
