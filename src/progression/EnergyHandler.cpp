#include "progression/EnergyHandler.h"

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(EnergyHandler);

EnergyHandler::EnergyHandler() = default;
EnergyHandler::~EnergyHandler() = default;

void EnergyHandler::awake() {
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::firstTimeGiveAssets, 0) == 0) {
        prefs.setInt(GameConstants::firstTimeGiveAssets, 1);
        if (GameEconomy::instance)
            GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
        else
            prefs.setInt(GameConstants::totalEnergy, prefs.getInt(GameConstants::totalEnergy, 0) + energyBuyAndAdd);
    }
    calculateEnergy();
}

void EnergyHandler::calculateEnergy() { showEnergy(); }

void EnergyHandler::showEnergy() { showEnergyOnScreen(); }

void EnergyHandler::showEnergyOnScreen() {
    if (energyForShowOnBar)
        if (auto* anim = energyForShowOnBar->gameObject()->getComponent<Animation>()) anim->play();
    if (!textForEnergy) return;
    if (GameObject* p = textForEnergy->gameObject()->parent()) p->setActive(true);
    textForEnergy->text = std::to_string(engine().prefs().getInt(GameConstants::totalEnergy, 0));
}

void EnergyHandler::addLives(int energies) {
    if (!GameEconomy::instance) return;
    GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energies);
    engine().prefs().setInt(GameConstants::energyDownStatus, GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME());
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    if (ui) ui->showDialogue(energyBuyDialogue.get());
}

void EnergyHandler::clickOnCrossOfDialogues(GameObject* dialogue) {
    if (ui) ui->clickOnCrossOfDialogues(dialogue);
}

void EnergyHandler::rewardOnRewardedVideo() {
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(1);
    showEnergy();
}

void EnergyHandler::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("ui", ui);
    v.field("energyBuyDialogue", energyBuyDialogue);
    v.field("buyButtonOfBuyEnergy", buyButtonOfBuyEnergy);
    v.field("watchVideoButton", watchVideoButton);
    v.field("energyForShowOnBar", energyForShowOnBar);
    v.field("textForEnergy", textForEnergy);
    v.field("energyBuyInfo", energyBuyInfo);
    v.field("textForEnergyRefillTimer", textForEnergyRefillTimer);
    v.field("fullEnergyText", fullEnergyText);
    v.field("gemsPerEnergy", gemsPerEnergy);
    v.field("energyRefillTimer", energyRefillTimer);
    v.field("energyBuyAndAdd", energyBuyAndAdd);
}

} // namespace qf
