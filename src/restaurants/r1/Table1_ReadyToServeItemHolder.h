// Base of restaurant 1's glass holders: a glass asks its machine for a fill through it.
#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

#include <string_view>

namespace qf {

class Table1;
class Table1_Glass;
class Table1_ReadyToServeItemHolderManager;

class Table1_ReadyToServeItemHolder : public ReadyToServeItemHolder {
    QF_COMPONENT(Table1_ReadyToServeItemHolder)
public:
    Table1_ReadyToServeItemHolder();
    ~Table1_ReadyToServeItemHolder() override;

    Ref<Table1> table;
    Ref<Table1_ReadyToServeItemHolderManager> readyToServeItemHolderManager;

    void fillGlass(GameObject* glass);
    // The glass standing in this holder; none in the base.
    virtual Table1_Glass* heldGlass() const;

protected:
    // What both glass holders do with their own glass.
    // The glass learns its holder, then flies in as any ready item.
    void placeGlass(GameObject* item);
    // The glass stops taking serving taps and serves itself when full; then the shared boost.
    void passAutoServeToGlass();
    // Opens only once the machine's stage reaches unlockNumber: shown, its glass refreshed
    // (which asks for the first fill), then free and unlocked.
    void refreshWithMachineStage(std::string_view stageKey);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
