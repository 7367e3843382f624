#include "kitchen/StoveManager.h"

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

QF_REGISTER_COMPONENT(StoveManager);

StoveManager::StoveManager() = default;
StoveManager::~StoveManager() = default;
void StoveManager::placeItemOnStove(GameObject*) {}
void StoveManager::noBurntPowerUp() {}
void StoveManager::activeInstantCooking() {}
void StoveManager::upgradeStoves() {}
void StoveManager::stopGame() {}
void StoveManager::resumeGame() {}
void StoveManager::itemIsBurnt(int) {}
void StoveManager::doFreeStoves() {}
void StoveManager::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
