// A button action that opens a scene at once, with no loading screen.
#pragma once

#include "engine/Component.h"

#include <string>

namespace qf {

class SceneButton : public Component {
    QF_COMPONENT(SceneButton)
public:
    // Synchronous: no tips, no bar and nothing stored.
    void LoadScene(const std::string& sceneName);
};

} // namespace qf
