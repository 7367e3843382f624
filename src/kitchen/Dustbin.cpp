/*
 * Throws an item into the bin: trashItem marks a serving item, flies it to the bin, and on landing
 * lets it empty itself or destroys it, then runs the achievement check.
 */
#include "kitchen/Dustbin.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "progression/AchievmentAndMissionHandler.h"

namespace qf {

QF_REGISTER_COMPONENT(Dustbin);

Dustbin::Dustbin() = default;
Dustbin::~Dustbin() = default;

void Dustbin::trashItem(GameObject* item) {
    if (!item) return;
    if (auto* serving = item->getComponent<OrderServingScript>()) serving->isGoingToBin = true;
    // Either object may be gone at landing. A vanished item still counts for the achievement, a
    // vanished bin does not.
    Ref<Dustbin> self(this);
    Ref<GameObject> thrown(item);
    engine().tweens().move(item->transform(), transform().position(), flightTime).onComplete([self, thrown] {
        if (thrown) {
            // A plate or a machine's product empties itself; anything else is gone.
            if (auto* serving = thrown->getComponent<OrderServingScript>()) {
                // Cleared before onServingAction, after which the item may no longer exist.
                serving->isGoingToBin = false;
                serving->onServingAction();
            }
            else thrown->engine().destroy(thrown.get());
        }
        if (self) self->playWithAchievmentsORMissions();
    });
}

void Dustbin::playWithAchievmentsORMissions() {
    if (table && table->currentCoins == 0 && AchievmentAndMissionHandler::instance)
        AchievmentAndMissionHandler::instance->OUT_OF_COINS(1);
}

void Dustbin::visitFields(FieldVisitor& v) { v.field("table", table); }

} // namespace qf
