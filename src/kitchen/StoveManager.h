// Holds a kitchen's stoves, routes raw items to them and passes boosts, upgrades and pauses on.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class Stove;
class Table;

class StoveManager : public Component {
    QF_COMPONENT(StoveManager)
public:
    StoveManager();
    ~StoveManager() override;

    Ref<Table> table;
    // Tried in this order.
    std::vector<Ref<Stove>> stoves;

    // Virtual operations, in slot order.
    // The stove routing: the first free, unlocked stove of the item's kind, else the item goes.
    virtual void placeItemOnStove(GameObject* item);
    virtual void noBurntPowerUp();
    virtual void activeInstantCooking();
    virtual void upgradeStoves();
    virtual void stopGame();
    virtual void resumeGame();
    virtual void itemIsBurnt(int sideTargetNumber);
    virtual void doFreeStoves();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
