#include "kitchen/ItemManager.h"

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

QF_REGISTER_COMPONENT(ItemManager);

ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;
void ItemManager::upgradeItems() {}
void ItemManager::assignMeatToStove(GameObject*) {}
void ItemManager::placeMeatInPlate(GameObject*) {}
void ItemManager::itemIsInBin(int) {}
void ItemManager::instantCookPowerUp() {}
void ItemManager::activeInstantCooking() {}
void ItemManager::placeItemInPlate(GameObject*) {}
void ItemManager::trashItem(GameObject*) {}
void ItemManager::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
