#include "kitchen/PlateManager.h"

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

QF_REGISTER_COMPONENT(PlateManager);

PlateManager::PlateManager() = default;
PlateManager::~PlateManager() = default;
void PlateManager::clickedOnPlate(GameObject*) {}
void PlateManager::upgradePlates() {}
void PlateManager::placeCookingItemInPlate(GameObject*) {}
void PlateManager::placeEmpanadaInPlate(GameObject*) {}
void PlateManager::placePieInPlate(GameObject*) {}
void PlateManager::placeIcecreamInPlate(GameObject*) {}
void PlateManager::placeEggInPlate(GameObject*) {}
void PlateManager::adAdOn(GameObject*) {}
void PlateManager::itemIsInBin(int) {}
void PlateManager::doFreePlates() {}
void PlateManager::autoServePowerUpisActive() {}
void PlateManager::serveReadyItems() {}
void PlateManager::trashItem(GameObject*) {}
bool PlateManager::isPlateForChickenFree() { return false; }
void PlateManager::playTutorialForTable_4_Donut() {}
void PlateManager::playToturialFor_Table_4_Cake() {}
void PlateManager::playTutorialFor_Table_5_Dango() {}
void PlateManager::playTutorialFor_Table_5_Noodles() {}
void PlateManager::playTutorialFor_Table_5_Tokoyaki() {}
void PlateManager::playToturialFor_Table_6_Rice() {}
void PlateManager::playToturialFor_Table_6_CulterFish() {}
void PlateManager::playToturialFor_Table_6_IceCup() {}
void PlateManager::playTutorialForTable7() {}
void PlateManager::placeCucumberInCucumberPlate(GameObject*) {}
void PlateManager::placeCucumberInPlate(GameObject*) {}
void PlateManager::sendTutorialId(const std::string&) {}
void PlateManager::runTutorial(const TutorialSpec&) {}
void PlateManager::discard(GameObject*) {}
void PlateManager::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
