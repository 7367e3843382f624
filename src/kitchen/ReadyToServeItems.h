// A serving item made by a machine; it waits in a holder until it is served.
#pragma once

#include "engine/Assets.h"
#include "kitchen/OrderServingScript.h"

#include <vector>

namespace qf {

class Maker;
class ReadyToServeItemHolder;
class Table;

class ReadyToServeItems : public OrderServingScript {
    QF_COMPONENT(ReadyToServeItems)
public:
    ReadyToServeItems();
    ~ReadyToServeItems() override;

    Ref<Maker> maker;
    // Sprites per upgrade stage.
    std::vector<SpritePtr> upgradeImages;
    std::vector<SpritePtr> upgradeTableImages;
    SpritePtr servingImage;
    // Upgrade stage of its machine.
    int unlockNumber = 0;

    void autoServePowerUpisActive() override;

    // Virtual operations added, in slot order.
    virtual void upgradeItem();
    virtual void serveOrderAuto();

    // For onServingAction overrides: the holder this item sat in becomes free and forgets it
    // (the item itself is kept or destroyed by the restaurant). Returns that holder, if any.
    ReadyToServeItemHolder* freeHolderAfterServe(Table* table);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
