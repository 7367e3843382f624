// Holds a kitchen's holders, routes machine products to them and passes upgrades and auto-serve on.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class ReadyToServeItemHolder;

class ReadyToServeItemHolderManager : public Component {
    QF_COMPONENT(ReadyToServeItemHolderManager)
public:
    ReadyToServeItemHolderManager();
    ~ReadyToServeItemHolderManager() override;

    // Tried in this order.
    std::vector<Ref<ReadyToServeItemHolder>> readyToServeHolder;

    // Virtual operations, in slot order.
    virtual void upgradeHolders();
    // The holder routing: the first free, unlocked holder of the product's kind, else it goes.
    virtual void sendReadyToServeItemOnPosition(GameObject* product);
    virtual void autoServePowerUpisActive();
    virtual void serveItemsInHolder();
    virtual void glassFilled();
    virtual void lassiGlassFilled();

    // The holder an item waits in or flies to, or null.
    ReadyToServeItemHolder* holderOf(const GameObject* item) const;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
