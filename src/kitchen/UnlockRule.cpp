/*
 * Turns a stored unlock flag into an object's visibility, and keeps a second flag so that the
 * first showing is celebrated only once.
 */
#include "kitchen/UnlockRule.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

namespace qf {

std::string UnlockRule::statusKey(const GameObject& object) {
    return std::string(GameConstants::unlockItemsStatus) + object.name();
}

std::string UnlockRule::particlesKey(const GameObject& object) { return statusKey(object) + "Particles"; }

bool UnlockRule::apply(GameObject& object, bool byDefaultUnlock, GameObject* unlockParticles) {
    PreferenceStore& prefs = object.engine().prefs();
    if (prefs.getInt(statusKey(object), 0) == 1 || byDefaultUnlock) {
        const std::string sparkle = particlesKey(object);
        if (prefs.getInt(sparkle, 0) == 0) {
            // Written before the effects and whether or not there are particles or a sound
            // manager, so a later call for this name only shows the object.
            prefs.setInt(sparkle, 1);
            if (unlockParticles) unlockParticles->setActive(true);
            if (SoundManager::_instance) SoundManager::_instance->upgradeItemSound(1.0f);
        }
        object.setActive(true);
        return true;
    }
    object.setActive(false);
    return false;
}

} // namespace qf
