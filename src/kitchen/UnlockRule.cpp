#include "kitchen/UnlockRule.h"

#include "engine/GameObject.h"

namespace qf {

std::string UnlockRule::statusKey(const GameObject&) { return {}; }
std::string UnlockRule::particlesKey(const GameObject&) { return {}; }
bool UnlockRule::apply(GameObject&, bool, GameObject*) { return false; }

} // namespace qf
