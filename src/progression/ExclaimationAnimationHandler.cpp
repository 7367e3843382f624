/*
 * Shows or hides its own object according to whether the upgrade screen has a recommendation, and
 * plays or stops the button's animation to match.
 */
#include "progression/ExclaimationAnimationHandler.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "progression/UpgradesAndLevelUI.h"

namespace qf {

QF_REGISTER_COMPONENT(ExclaimationAnimationHandler);

ExclaimationAnimationHandler::ExclaimationAnimationHandler() = default;
ExclaimationAnimationHandler::~ExclaimationAnimationHandler() = default;

void ExclaimationAnimationHandler::start() { shouldUpgradeButtonAnimate(); }

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
    // A missing upgradeAndLevelUI counts as no recommendation. The answer is taken at the time of
    // the call and is not polled here, so a later change needs another call.
    bool recommended = upgradeAndLevelUI && upgradeAndLevelUI->isAnyRecommendationAvailable();
    gameObject()->setActive(recommended);
    if (!animationOfUpgradeButton) return;
    if (recommended)
        animationOfUpgradeButton->play();
    else
        animationOfUpgradeButton->stop();
}

void ExclaimationAnimationHandler::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("animationOfUpgradeButton", animationOfUpgradeButton);
    v.field("upgradeAndLevelUI", upgradeAndLevelUI);
}

} // namespace qf
