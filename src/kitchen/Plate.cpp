#include "kitchen/Plate.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace qf {

QF_REGISTER_COMPONENT(Plate);

Plate::Plate() = default;
Plate::~Plate() = default;

void Plate::onServingAction() {}
void Plate::autoServePowerUpisActive() { isAutoServeOn = true; }
void Plate::upgradeItems() {}
void Plate::placeMainItemInPlate(GameObject*) {}
void Plate::scalePlate(GameObject*) {}
bool Plate::canAdOn1Added() { return isMainItemPlaced && !isAdOn1Added; }
bool Plate::canAdOn2Added() { return isMainItemPlaced && !isAdOn2Added; }
bool Plate::canAdOn3Added() { return isMainItemPlaced && !isAdOn3Added; }
bool Plate::canAdOn4Added() { return isMainItemPlaced && !isAdOn4Added; }
void Plate::adAdOn1(GameObject*) {}
void Plate::adAdOn4(GameObject*) {}
void Plate::adAdOn2(GameObject*) {}
void Plate::adAdOn3(GameObject*) {}
void Plate::commonThings(GameObject*) {}
void Plate::doFreePlates() {}
void Plate::serveAutoITem() {}
Routine Plate::servePlateAuto() { return {}; }
void Plate::serveReadyItems() { serveAutoITem(); }
void Plate::visitFields(FieldVisitor& v) { OrderServingScript::visitFields(v); }

} // namespace qf
