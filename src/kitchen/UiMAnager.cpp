#include "kitchen/UiMAnager.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"

namespace qf {

QF_REGISTER_COMPONENT(UiMAnager);

UiMAnager::UiMAnager() = default;
UiMAnager::~UiMAnager() = default;

int UiMAnager::adComboCoins(int) { return 0; }
int UiMAnager::getComboCoins() { return 0; }
void UiMAnager::setTotalTarget(int, int, int) {}
void UiMAnager::updateTargetedBar(int) {}
void UiMAnager::setTargetIconAndTextForCustomerOrTime(int, int) {}
void UiMAnager::runClock() {}
void UiMAnager::stopTimer() {}
void UiMAnager::descreaseCustomerCounter() {}
void UiMAnager::addSecondsTime() {}
void UiMAnager::decreaseCustomer() {}
void UiMAnager::timeEndOfLevel() {}
void UiMAnager::failLevel() {}
void UiMAnager::completeLevel() {}
void UiMAnager::activePowerUp(int) {}
void UiMAnager::enableTopUI() {}
void UiMAnager::disableTopUI() {}
void UiMAnager::showGemsAndCoins() {}
void UiMAnager::buyCandies() {}
void UiMAnager::showDialogue(GameObject*) {}
void UiMAnager::clickOnCrossOfDialogues(GameObject*) {}
void UiMAnager::openShopDialogue(GameObject*) {}
void UiMAnager::clickOnCrossButtonOfShop() {}
void UiMAnager::hideTargetScreen() {}
void UiMAnager::showTargetScreen() {}
void UiMAnager::updateTextsOfDialogues() {}
void UiMAnager::clickOnPauseButton() {}
void UiMAnager::clickOnContineuButton(GameObject*) {}
void UiMAnager::clickOnExitButton() {}
void UiMAnager::clickOnYesEnergyButton() {}
void UiMAnager::buyDazzler(int) {}
void UiMAnager::showWarningDialogue() {}
void UiMAnager::clickOnBuyButtonOfWarningDialogue() {}
void UiMAnager::clickOnNoButtonOfWarningDialogues(GameObject*) {}
void UiMAnager::showSecondChanceDialogue(int) {}
void UiMAnager::clickOnBuyButtonOfSecondChanceDialogue() {}
void UiMAnager::callRateDialogue() {}
void UiMAnager::clickOnLikeButton() {}
void UiMAnager::clickOnDontLikeButton() {}
void UiMAnager::clickOnNotNow() {}
void UiMAnager::commonThingsOnRateDialogue() {}
void UiMAnager::loadScene(const std::string&) {}
Routine UiMAnager::loadAsync(std::string) { co_return; }
Routine UiMAnager::showTips() { co_return; }
void UiMAnager::update() {}
void UiMAnager::visitFields(FieldVisitor&) {}
void UiMAnager::noteClockAtOpen() {}
void UiMAnager::resumeClockIfItRan() {}
void UiMAnager::finishWarningPurchase() {}
void UiMAnager::finishSecondChancePurchase() {}

} // namespace qf
