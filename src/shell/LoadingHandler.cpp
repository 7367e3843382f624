/*
 * Runs the loading screen: it frees bundles the coming scene can do without, then lets two
 * routines run side by side, one changing tips and one following the load. A failed load ends in
 * reportMissingScene(), which shows a message and returns to the fallback scene.
 */
#include "shell/LoadingHandler.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "services/AssetsLoadingScript.h"
#include "shell/LoadingTips.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(LoadingHandler);

LoadingHandler::LoadingHandler() = default;
LoadingHandler::~LoadingHandler() = default;

void LoadingHandler::start() { loadScene(engine().prefs().getString(GameConstants::selectedSceneName)); }

void LoadingHandler::loadScene(const std::string& sceneName) {
    handleAssetLoading(sceneName);
    // The tips start first because the load routine passes tipsCoroutine on, to be stopped near
    // the end of the load.
    tipsCoroutine = startCoroutine(showTips());
    startCoroutine(loadSceneThroughAsync(sceneName));
}

void LoadingHandler::handleAssetLoading(const std::string& sceneName) {
    // Restaurant 5 builds on restaurant 4's bundle (slot 2), so that one stays.
    if (sceneName == "Table 5")
        releaseBundles({0, 1, 3});
    else if (sceneName == "Table 6")
        releaseBundles({0, 1, 2});
}

void LoadingHandler::releaseBundles(std::initializer_list<int> slots) {
    AssetsLoadingScript* downloader = AssetsLoadingScript::instance;
    if (!downloader) return;
    // The downloader holds three restaurant slots; a rule naming a slot past them skips it.
    for (int slot : slots) {
        auto i = static_cast<size_t>(slot);
        if (slot < 0 || i >= downloader->assetBundle.size() || !downloader->assetBundle[i]) continue;
        engine().scenes().unloadBundle(slot);
        downloader->assetBundle[i] = nullptr;
    }
    // The flags get their own pass, so a slot whose bundle was already empty, and was skipped
    // above, is still marked as not downloaded.
    for (int slot : slots) {
        auto i = static_cast<size_t>(slot);
        if (slot >= 0 && i < downloader->isDownloadedSpecificBundle.size()) downloader->isDownloadedSpecificBundle[i] = false;
    }
}

// Never ends by itself; it runs until tipsCoroutine is stopped. The first tip appears at once, the
// next after each interval.
Routine LoadingHandler::showTips() {
    for (;;) {
        showRandomTip(engine().random(), tipsStrings, tipsText.get());
        co_await WaitForSeconds{LoadingTips::interval};
    }
}

// The name is taken by value because the routine outlives the call that started it. error lives in
// this routine, which stays suspended while followSceneLoad() writes to it.
Routine LoadingHandler::loadSceneThroughAsync(std::string sceneName) {
    std::string error;
    co_await followSceneLoad(*this, sceneName, fillLoadingImage, tipsCoroutine, &error);
    if (!error.empty()) co_await reportMissingScene(sceneName, error);
}

Routine LoadingHandler::reportMissingScene(std::string sceneName, std::string error) {
    // A load can fail before the tips were stopped, and the next tip would then overwrite the
    // message.
    stopCoroutine(tipsCoroutine);
    engine().platform().log("Cannot open \"" + sceneName + "\": " + error);
    if (tipsText) tipsText->text = LoadingTips::missingSceneText(sceneName);
    co_await WaitForSeconds{LoadingTips::missingSceneSeconds};
    // Without a menu to go back to, the message stays up.
    if (sceneName != fallbackScene) engine().scenes().loadScene(fallbackScene);
}

void LoadingHandler::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("fillLoadingImage", fillLoadingImage);
    v.field("tipsText", tipsText);
    v.field("tipsStrings", tipsStrings);
}

} // namespace qf
