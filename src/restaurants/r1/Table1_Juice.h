// The juice glass: "TABLE1_JUICE", dish "T1_D1", filled by the juicer.
#pragma once

#include "restaurants/r1/Table1_Glass.h"

namespace qf {

class Table1_Juice : public Table1_Glass {
    QF_COMPONENT(Table1_Juice)
public:
    std::string_view itemKey() const override;
    std::string_view stageKey() const override;
    std::string_view playedFlag() const override;
    int currentPrice() const override;
};

} // namespace qf
