// Restaurant 1's level driver: the shared job driver plus its two pouring machines.
#pragma once

#include "kitchen/Table.h"

namespace qf {

class Table1_CakeMaker;
class Table1_Juicer;

class Table1 : public Table {
    QF_COMPONENT(Table1)
public:
    Table1();
    ~Table1() override;

    Ref<Table1_Juicer> tableJug;
    Ref<Table1_CakeMaker> cakeJug;

    // The juicer first, so its pouring frames match its stage before any glass asks for a fill.
    void UpgradeAllItems() override;
    void glassFilled() override;
    void cakeGlassFilled() override;

    // A glass asks to be filled: a juice glass by the juicer, any other by the cake maker.
    void fillGlass(GameObject* glass);
    void placeJugOnOrignalPlace();
    void placeChattiOnOriginalPosition();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
