/*
 * Keeps one persistent instance that records which restaurant slot was last chosen.
 * LoadDLCButton() turns the slot into a scene name, checks that the build has that scene and marks
 * the slot; it neither downloads nor opens anything.
 */
#include "services/AssetsLoadingScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(AssetsLoadingScript);

AssetsLoadingScript* AssetsLoadingScript::instance = nullptr;

void AssetsLoadingScript::awake() {
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->setPersistent(true);
}

void AssetsLoadingScript::LoadDLCButton(int slot) {
    // With three slots, 0 to 2 are accepted and stand for "Table 2" to "Table 4".
    if (slot < 0 || slot >= restaurantSlots) return;
    // Slot i holds restaurant i + 2.
    std::string scene = "Table " + std::to_string(slot + 2);
    if (!engine().scenes().hasScene(scene)) {
        engine().platform().log("\"" + scene + "\" is not in this build and downloads are not built yet");
        // The flags stay as they were, so an earlier mark survives a failed request.
        return;
    }
    // Cleared first so that only the latest slot is marked: slot 0 and then slot 2 leaves just
    // slot 2 set.
    std::fill(isDownloadedSpecificBundle.begin(), isDownloadedSpecificBundle.end(), false);
    isDownloadedSpecificBundle[static_cast<size_t>(slot)] = true;
}

void AssetsLoadingScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AssetsLoadingScript::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("assetBundleNames", assetBundleNames);
    v.field("urls", urls);
    v.field("sceneNamesToAsseign", sceneNamesToAsseign);
    v.field("versionUrl", versionUrl);
}

} // namespace qf
