// Base of every stand on the counter where a machine's product waits to be served or plated.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class ReadyToServeItems;

class ReadyToServeItemHolder : public Component {
    QF_COMPONENT(ReadyToServeItemHolder)
public:
    ReadyToServeItemHolder();
    ~ReadyToServeItemHolder() override;

    bool isFree = false;
    bool isLocked = false;
    // Machine stage from which the holder is available (read by restaurant holders).
    int unlockNumber = 0;
    // Seconds of each leg of the flight in.
    float reachingTime = 0.0f;
    bool isAutoServeOn = false;
    // What landed here last: a ready item, or an add-on that waits here on its way to a plate.
    Ref<GameObject> itemInHolder;
    // [0] end of the first leg, [1] the holder's place.
    std::vector<Ref<GameObject>> positionOfItem;

    // Virtual operations, in slot order.
    virtual void placeItemOnPosition(GameObject* item);
    virtual void autoServePowerUpisActive();
    virtual void serveItemInHolders();
    virtual void upgradeHolders();

    // The ready item in the holder, while it still exists.
    ReadyToServeItems* readyItemInHolder() const;
    // True while item is on its way here or sits here.
    bool holds(const GameObject* item) const;
    // Frees the holder and forgets its content.
    void releaseItem();

    void visitFields(FieldVisitor& v) override;

private:
    Ref<GameObject> incoming_;
};

} // namespace qf
