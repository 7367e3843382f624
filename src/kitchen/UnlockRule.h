// The unlock visibility rule shared by tiles, stations, machines and serving items.
#pragma once

#include <string>

namespace qf {

class GameObject;

class UnlockRule {
public:
    // Keys are built from the object's scene name, so objects sharing a name share them.
    static std::string statusKey(const GameObject& object);
    static std::string particlesKey(const GameObject& object);

    // Shows the object when its unlock key holds exactly 1 or it is unlocked by default, and
    // hides it otherwise. The first time it is shown the sparkle and the upgrade sound play.
    // Returns whether the object is shown.
    static bool apply(GameObject& object, bool byDefaultUnlock, GameObject* unlockParticles);
};

} // namespace qf
