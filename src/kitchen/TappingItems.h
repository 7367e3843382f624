// Base of every tappable kitchen object that carries a price and an item key.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TapHandler.h"

#include <string>

namespace qf {

class GameObject;

class TappingItems : public Component, public TapHandler {
    QF_COMPONENT(TappingItems)
public:
    TappingItems();
    ~TappingItems() override;

    // Coins this item adds to a plate it is put on.
    int priceOfItem = 0;
    // Item key recorded by a plate when the item lands on it.
    std::string nameOfItem;
    // Set on the scene's tiles, cleared on the clones a tap makes.
    bool isClickable = false;
    bool byDefaultUnlock = false;
    Ref<GameObject> unlockParticles;

    // Virtual operations, in slot order. The tap does nothing in the base.
    void onPointerClick() override;
    virtual void DoActiveItems();
    // Second entry of the tap, for bindings that call it by hand; does what the tap does.
    virtual void onItemTap();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
