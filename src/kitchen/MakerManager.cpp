#include "kitchen/MakerManager.h"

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

QF_REGISTER_COMPONENT(MakerManager);

MakerManager::MakerManager() = default;
MakerManager::~MakerManager() = default;
void MakerManager::upgradeMakers() {}
void MakerManager::stopGame() {}
void MakerManager::resumeGame() {}
void MakerManager::sendReadyToServeItemOnPosition(GameObject*) {}
void MakerManager::activeInstantMaking() {}
void MakerManager::glassFilled() {}
void MakerManager::cakeGlassFilled() {}
void MakerManager::autoServePowerUpisActive() {}
void MakerManager::hangChickenInSteamer(GameObject*) {}
void MakerManager::placeItemInPlate(GameObject*) {}
void MakerManager::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
