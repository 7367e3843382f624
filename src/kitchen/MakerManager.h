// Holds a kitchen's machines, forwards their products and passes boosts, upgrades and pauses on.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class Maker;
class Table;

class MakerManager : public Component {
    QF_COMPONENT(MakerManager)
public:
    MakerManager();
    ~MakerManager() override;

    Ref<Table> table;
    std::vector<Ref<Maker>> makers;

    // Virtual operations, in slot order.
    virtual void upgradeMakers();
    virtual void stopGame();
    virtual void resumeGame();
    // To the holder routing.
    virtual void sendReadyToServeItemOnPosition(GameObject* product);

    void activeInstantMaking();
    void glassFilled();
    void cakeGlassFilled();
    void autoServePowerUpisActive();
    // The first unlocked chicken steamer that is not working takes the chicken, else it goes.
    void hangChickenInSteamer(GameObject* chicken);
    // To the add-on routing.
    void placeItemInPlate(GameObject* product);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
