/*
 * Holds the data of a tappable item and gives its tap an empty default; onItemTap forwards through
 * the virtual onPointerClick, so a derived class that overrides the tap changes both entries.
 */
#include "kitchen/TappingItems.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/UnlockRule.h"

namespace qf {

QF_REGISTER_COMPONENT(TappingItems);

TappingItems::TappingItems() = default;
TappingItems::~TappingItems() = default;

void TappingItems::onPointerClick() {}

void TappingItems::DoActiveItems() {
    // Without an owning object there is nothing to unlock, so the call is dropped.
    if (gameObject()) UnlockRule::apply(*gameObject(), byDefaultUnlock, unlockParticles.get());
}

void TappingItems::onItemTap() { onPointerClick(); }

void TappingItems::visitFields(FieldVisitor& v) {
    v.field("priceOfItem", priceOfItem);
    v.field("nameOfItem", nameOfItem);
    v.field("isClickable", isClickable);
    v.field("byDefaultUnlock", byDefaultUnlock);
    v.field("unlockParticles", unlockParticles);
}

} // namespace qf
