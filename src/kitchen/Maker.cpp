#include "kitchen/Maker.h"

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

QF_REGISTER_COMPONENT(Maker);

Maker::Maker() = default;
Maker::~Maker() = default;
void Maker::onPointerClick() {}
void Maker::startMaker() {}
void Maker::autoServePowerUpisActive() {}
void Maker::upgradeItem() {}
void Maker::stopGame() {}
void Maker::resumeGame() {}
void Maker::onItemTap() {}
void Maker::DoActiveItems() {}
void Maker::startSteamer(GameObject*) {}
void Maker::applyUpgradeStage(int) {}
bool Maker::startMakeCycle(float, float) { return false; }
void Maker::makeProducts() {}
GameObject* Maker::makeCopy() { return nullptr; }
void Maker::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
