// A tappable kitchen item with upgrade stages and the hooks the restaurants fill in.
#pragma once

#include "engine/Assets.h"
#include "kitchen/TappingItems.h"

#include <vector>

namespace qf {

class Item : public TappingItems {
    QF_COMPONENT(Item)
public:
    Item();
    ~Item() override;

    // Upgrade stage 0, 1 or 2, read at job start.
    int upgradeNumber = 0;
    // The sprite shown once the item lies on a plate.
    SpritePtr itemInPlateImage;
    std::vector<SpritePtr> itemUpgradeInPlate;
    std::vector<SpritePtr> itemUpgradeRaw;

    // Virtual operations added, in slot order; all empty in the base.
    virtual void upgradeItems();
    virtual void activeInstantCooking();
    virtual void setPrice();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
