#include "kitchen/Stove.h"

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

QF_REGISTER_COMPONENT(Stove);

Stove::Stove() = default;
Stove::~Stove() = default;
void Stove::getItem(GameObject*) {}
void Stove::disableSmoke() {}
void Stove::setTimes() {}
void Stove::upgradeItems() {}
void Stove::stopGame() {}
void Stove::resumeGame() {}
void Stove::playTutorial() {}
void Stove::DoActiveItems() {}
void Stove::foodBurnt() {}
void Stove::doFreeStoves() {}
void Stove::startCookChain(GameObject*, StoveManager*) {}
float Stove::cookedFadeTime(float) { return 0; }
void Stove::onCooked() {}
void Stove::startBurnCountdown() {}
void Stove::onBurnt() {}
void Stove::trackTween(TweenHandle) {}
void Stove::killChainTweens() {}
std::vector<const Object*> Stove::pauseTargets() const { return {}; }
void Stove::visitFields(FieldVisitor& v) { (void)v; }

} // namespace qf
