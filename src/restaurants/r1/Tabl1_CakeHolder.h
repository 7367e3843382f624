// The holder of one cake glass; how many open follows the machine's upgrade stage.
#pragma once

#include "restaurants/r1/Table1_ReadyToServeItemHolder.h"

namespace qf {

class Table1_Cake;

class Tabl1_CakeHolder : public Table1_ReadyToServeItemHolder {
    QF_COMPONENT(Tabl1_CakeHolder)
public:
    Tabl1_CakeHolder();
    ~Tabl1_CakeHolder() override;

    Ref<Table1_Cake> glass;

    void placeItemOnPosition(GameObject* item) override;
    void autoServePowerUpisActive() override;
    void upgradeHolders() override;
    Table1_Glass* heldGlass() const override;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
