/*
 * Hands the name unchanged to the engine's scene manager, so a binding must carry the scene's
 * exact name.
 */
#include "shell/SceneButton.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace qf {

QF_REGISTER_COMPONENT(SceneButton);

void SceneButton::LoadScene(const std::string& sceneName) { engine().scenes().loadScene(sceneName); }

} // namespace qf
