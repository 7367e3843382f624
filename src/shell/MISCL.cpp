/*
 * Routes animation events, which arrive as plain strings, to the handler of the same name. A
 * string that matches neither handler is dropped silently, and each handler does nothing when the
 * sound manager or animation it needs is absent.
 */
#include "shell/MISCL.h"

#include "engine/ComponentRegistry.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(MISCL);

void MISCL::ButtonPopSound() {
    if (SoundManager::_instance) SoundManager::_instance->levelButtonAppearSound(1.0f);
}

void MISCL::changeConditionOfCustomerToNormal() {
    if (auto* animator = getComponent<Animation>())
        animator->setInteger(GameConstants::customerState, GameConstants::normalAnimCustomer);
}

void MISCL::onAnimationEvent(const std::string& function) {
    if (function == "ButtonPopSound")
        ButtonPopSound();
    else if (function == "changeConditionOfCustomerToNormal")
        changeConditionOfCustomerToNormal();
}

} // namespace qf
