#include "kitchen/ReadyToServeItemHolderManager.h"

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

QF_REGISTER_COMPONENT(ReadyToServeItemHolderManager);

ReadyToServeItemHolderManager::ReadyToServeItemHolderManager() = default;
ReadyToServeItemHolderManager::~ReadyToServeItemHolderManager() = default;
void ReadyToServeItemHolderManager::upgradeHolders() {}
void ReadyToServeItemHolderManager::sendReadyToServeItemOnPosition(GameObject*) {}
void ReadyToServeItemHolderManager::autoServePowerUpisActive() {}
void ReadyToServeItemHolderManager::serveItemsInHolder() {}
void ReadyToServeItemHolderManager::glassFilled() {}
void ReadyToServeItemHolderManager::lassiGlassFilled() {}
ReadyToServeItemHolder* ReadyToServeItemHolderManager::holderOf(const GameObject*) const { return nullptr; }
void ReadyToServeItemHolderManager::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
