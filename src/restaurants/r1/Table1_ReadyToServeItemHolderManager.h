// Restaurant 1's glass holders in order of service; picks the next glass each machine fills.
#pragma once

#include "kitchen/ReadyToServeItemHolderManager.h"

#include <string_view>

namespace qf {

class Table1;

class Table1_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {
    QF_COMPONENT(Table1_ReadyToServeItemHolderManager)
public:
    Table1_ReadyToServeItemHolderManager();
    ~Table1_ReadyToServeItemHolderManager() override;

    Ref<Table1> table;

    // The next juice glass, or the juicer goes home.
    void glassFilled() override;
    // The next cake glass, or the cake maker goes home.
    void lassiGlassFilled() override;

    void fillGlass(GameObject* glass);

    void visitFields(FieldVisitor& v) override;

private:
    // The first unlocked holder of the class whose glass is not full; null for none.
    GameObject* nextGlass(std::string_view holderClass) const;
};

} // namespace qf
