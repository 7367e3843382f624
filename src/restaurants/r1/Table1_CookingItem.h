// Base of restaurant 1's main items: the tile that makes raw copies, and the copies that cook,
// go to a plate when cooked and to the bin when burnt.
#pragma once

#include "kitchen/CookingItem.h"

#include <string_view>

namespace qf {

class Table1_ItemManager;

class Table1_CookingItem : public CookingItem {
    QF_COMPONENT(Table1_CookingItem)
public:
    Table1_CookingItem();
    ~Table1_CookingItem() override;

    Ref<Table1_ItemManager> itemManager;

    static constexpr float copyScale = 0.7f;

    void onPointerClick() override;
    void doFreeStove() override;

    void visitFields(FieldVisitor& v) override;

protected:
    // The job-start refresh both kinds run with their own keys: the looks of the stored stage,
    // the price and the item key.
    void refreshItem(std::string_view stageKey, int price, std::string_view itemKey);

private:
    void makeRawCopy();
    void throwAway();
};

} // namespace qf
