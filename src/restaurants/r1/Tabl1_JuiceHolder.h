// The holder of one juice glass; how many open follows the machine's upgrade stage.
#pragma once

#include "restaurants/r1/Table1_ReadyToServeItemHolder.h"

namespace qf {

class Table1_Juice;

class Tabl1_JuiceHolder : public Table1_ReadyToServeItemHolder {
    QF_COMPONENT(Tabl1_JuiceHolder)
public:
    Tabl1_JuiceHolder();
    ~Tabl1_JuiceHolder() override;

    Ref<Table1_Juice> glass;

    void placeItemOnPosition(GameObject* item) override;
    void autoServePowerUpisActive() override;
    void upgradeHolders() override;
    Table1_Glass* heldGlass() const override;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
