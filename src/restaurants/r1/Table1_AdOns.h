// Base of restaurant 1's add-on tiles: a tap sends a copy in its plate look to the plates.
#pragma once

#include "kitchen/AdOns.h"

#include <string_view>

namespace qf {

class Table1_ItemManager;

class Table1_AdOns : public AdOns {
    QF_COMPONENT(Table1_AdOns)
public:
    Table1_AdOns();
    ~Table1_AdOns() override;

    Ref<Table1_ItemManager> itemManager;

    void onPointerClick() override;

    void visitFields(FieldVisitor& v) override;

protected:
    // The job-start refresh every add-on tile runs with its own keys: the unlock visibility
    // rule, the looks of the stored stage, the price and the item key.
    void refreshTile(std::string_view stageKey, int price, std::string_view itemKey);
};

} // namespace qf
