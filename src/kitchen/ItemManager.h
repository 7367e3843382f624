// Holds a kitchen's tappable items and forwards what a tapped item asks for.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class Item;
class Table;

class ItemManager : public Component {
    QF_COMPONENT(ItemManager)
public:
    ItemManager();
    ~ItemManager() override;

    Ref<Table> table;
    std::vector<Ref<Item>> items;

    // Virtual operations, in slot order.
    virtual void upgradeItems();
    virtual void assignMeatToStove(GameObject* item);
    virtual void placeMeatInPlate(GameObject* item);
    virtual void itemIsInBin(int sideTargetNumber);
    virtual void instantCookPowerUp();
    virtual void activeInstantCooking();
    // Straight to the plate manager's add-on routing.
    virtual void placeItemInPlate(GameObject* item);
    virtual void trashItem(GameObject* item);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
