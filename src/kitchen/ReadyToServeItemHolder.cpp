#include "kitchen/ReadyToServeItemHolder.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Item.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"

namespace qf {

QF_REGISTER_COMPONENT(ReadyToServeItemHolder);

ReadyToServeItemHolder::ReadyToServeItemHolder() = default;
ReadyToServeItemHolder::~ReadyToServeItemHolder() = default;
void ReadyToServeItemHolder::placeItemOnPosition(GameObject*) {}
void ReadyToServeItemHolder::autoServePowerUpisActive() {}
void ReadyToServeItemHolder::serveItemInHolders() {}
void ReadyToServeItemHolder::upgradeHolders() {}
ReadyToServeItems* ReadyToServeItemHolder::readyItemInHolder() const { return nullptr; }
bool ReadyToServeItemHolder::holds(const GameObject*) const { return false; }
void ReadyToServeItemHolder::releaseItem() {}
void ReadyToServeItemHolder::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
