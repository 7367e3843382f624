#include "shell/LoadingTips.h"

#include "engine/Random.h"
#include "engine/Text.h"

namespace qf {

std::string LoadingTips::missingSceneText(const std::string& sceneName) {
    return "\"" + sceneName + "\" is not part of this build yet. Back to the menu in a moment.";
}

void showRandomTip(Random& random, const std::vector<std::string>& tips, Text* text) {
    if (tips.empty() || !text) return;
    text->text = tips[static_cast<size_t>(random.range(0, static_cast<int>(tips.size())))];
}

} // namespace qf
