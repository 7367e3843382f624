/*
 * Supplies what loading screens share: the text for a missing scene, the random tip and the
 * routine that follows a load. followSceneLoad() checks the operation once per frame, moves the
 * bar and stops the owner's tips near the end.
 */
#include "shell/LoadingTips.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace qf {

std::string LoadingTips::missingSceneText(const std::string& sceneName) { return missingSceneText(sceneName, "the menu"); }

std::string LoadingTips::missingSceneText(const std::string& sceneName, const std::string& backTo) {
    return "\"" + sceneName + "\" is not part of this build yet. Back to " + backTo + " in a moment.";
}

Routine followSceneLoad(Component& owner, std::string sceneName, Ref<Image> bar, RoutineHandle tips,
                        std::string* error) {
    auto op = owner.engine().scenes().loadSceneAsync(sceneName);
    for (;;) {
        if (op->isDone()) {
            // Callers take an empty string as success, so a failure without a message gets a stock
            // one.
            if (op->failed()) *error = op->error().empty() ? "the scene did not load" : op->error();
            co_return;
        }
        if (bar) bar->setFillAmount(op->progress());
        co_await nextFrame();
        // Progress is read again after the frame's wait, so 0.96 stops the tips without waiting
        // for another pass.
        if (op->progress() >= LoadingTips::stopAt) owner.stopCoroutine(tips);
    }
}

void showRandomTip(Random& random, const std::vector<std::string>& tips, Text* text) {
    if (tips.empty() || !text) return;
    text->text = tips[static_cast<size_t>(random.range(0, static_cast<int>(tips.size())))];
}

} // namespace qf
