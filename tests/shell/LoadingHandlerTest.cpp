/*
 * Drives the loading scene from the remembered scene name to the opened scene. On the way it may
 * release downloaded bundles to make room, it shows a random tip, and it falls back to the main
 * menu if the scene does not exist. The downloader and the engine both keep a record of the
 * bundles, so a release has to clear both. The scene name is read from the prefs, so a test must
 * store it before the first step.
 */
#include "ShellHarness.h"

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "services/AssetsLoadingScript.h"
#include "shell/LoadingHandler.h"
#include "shell/LoadingTips.h"
#include "state/GameConstants.h"

#include <map>

namespace qf::test {
namespace {

// Combines the plain test base with the shell harness, which supplies the engine, the prefs and
// the fixture scenes.
class LoadingHandlerTest : public ::testing::Test, public ShellHarness {
protected:
    LoadingHandlerTest() : ShellHarness(shellFixtureData()) {}

    // The downloader with a bundle in each of its slots, and one more bundle in slot 3 that it
    // does not know of.
    void loadBundles() {
        // The downloader lives for the whole run, so every case shares the first one.
        downloader = AssetsLoadingScript::instance ? AssetsLoadingScript::instance
                                                   : make("Downloader")->addComponent<AssetsLoadingScript>();
        for (int slot = 0; slot < 4; ++slot) {
            // The fixture folders are named after their slots, from "Slot 0" to "Slot 3".
            const Bundle* b = engine().scenes().registerBundle(slot, std::string(QF_TEST_DIR "/shell/fixtures/bundles/Slot ") + std::to_string(slot));
            // A failed ASSERT leaves only this helper, not the test that called it, so the caller
            // would go on with fewer bundles.
            ASSERT_NE(b, nullptr);
            // Slot 3 is filled in the engine only. The downloader has no entry for it, and writing
            // one would run past its three places.
            if (slot < AssetsLoadingScript::restaurantSlots) {
                downloader->assetBundle[static_cast<size_t>(slot)] = b;
                downloader->isDownloadedSpecificBundle[static_cast<size_t>(slot)] = true;
            }
        }
    }

    // There is just one tip, so the random choice can have only one outcome and the tests can
    // check the text exactly.
    GameObject* makeLoadingScene() {
        GameObject* root = make("Loading");
        handler = root->addComponent<LoadingHandler>();
        handler->fillLoadingImage = make("Bar", root)->addComponent<Image>();
        handler->tipsText = make("Tip", root)->addComponent<Text>();
        handler->tipsStrings = {"Serve the oldest order first."};
        return root;
    }

    AssetsLoadingScript* downloader = nullptr;
    LoadingHandler* handler = nullptr;
};

// "Table 5" frees slots 0 and 1, "Table 6" frees 0 to 2, and other names free nothing. The
// engine's slot, the downloader's pointer and its flag must agree afterwards; a pointer kept after
// the release would lead to a bundle that is gone.
TEST_F(LoadingHandlerTest, BundlesAreReleasedBeforeTheScenesThatNeedTheRoom) {
    struct Case {
        const char* scene;
        std::vector<bool> kept; // engine slots 0 to 3 still holding their bundle
        std::vector<bool> flags; // the downloader's three flags afterwards
    };
    const Case cases[] = {
        // Slot 3 lies past the downloader's three slots: the rule skips it.
        {"Table 5", {false, false, true, true}, {false, false, true}},
        {"Table 6", {false, false, false, true}, {false, false, false}},
        {"Table 4", {true, true, true, true}, {true, true, true}},
        {"", {true, true, true, true}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        loadBundles();
        makeLoadingScene();
        handler->handleAssetLoading(c.scene);
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(engine().scenes().bundle(slot) != nullptr, c.kept[static_cast<size_t>(slot)]) << "slot " << slot;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(downloader->isDownloadedSpecificBundle[i], c.flags[i]) << "flag " << i;
            EXPECT_EQ(downloader->assetBundle[i] != nullptr, c.kept[i]) << "entry " << i;
        }
        engine().clearScene();
        // The bundles belong to the engine and not to the scene, so clearing the scene is not
        // enough. Slot 3 in particular is still filled after every case.
        for (int slot = 0; slot < 4; ++slot) engine().scenes().unloadBundle(slot);
        step();
    }
}

// Neither a missing downloader nor an empty slot may stop the handler. The flags are set here
// without any bundle behind them, and they still have to be cleared.
TEST_F(LoadingHandlerTest, ReleaseWithoutDownloaderOrBundlesDoesNothing) {
    makeLoadingScene();
    handler->handleAssetLoading("Table 5"); // no downloader at all
    GameObject* d = make("Downloader");
    downloader = d->addComponent<AssetsLoadingScript>();
    downloader->isDownloadedSpecificBundle = {true, true, true};
    handler->handleAssetLoading("Table 6"); // empty slots: skipped, flags still cleared
    EXPECT_EQ(downloader->isDownloadedSpecificBundle, (std::vector<bool>{false, false, false}));
}

// The handler only reads the remembered name. If it wrote to it, the next loading scene could open
// something else.
TEST_F(LoadingHandlerTest, LoadsTheRememberedSceneWithoutWritingIt) {
    prefs().setString(GameConstants::selectedSceneName, "Level Map From Table 6");
    makeLoadingScene();
    step();
    EXPECT_EQ(handler->tipsText->text, "Serve the oldest order first.");
    stepSeconds(0.5);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Level Map From Table 6");
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "Level Map From Table 6");
}

// The tip text doubles as the place for the report, which stays for missingSceneSeconds before the
// menu opens.
TEST_F(LoadingHandlerTest, MissingSceneIsReportedThenTheMenuOpens) {
    prefs().setString(GameConstants::selectedSceneName, "Table 3");
    makeLoadingScene();
    step();
    // A Ref turns false when its object is destroyed. A plain pointer would be left dangling once
    // the menu replaces this scene.
    Ref<Text> tip = handler->tipsText.get();
    EXPECT_EQ(tip->text, LoadingTips::missingSceneText("Table 3"));
    // The extra 0.1 second leaves a few frames for the menu to load.
    stepSeconds(LoadingTips::missingSceneSeconds + 0.1);
    EXPECT_FALSE(tip);
    EXPECT_EQ(engine().scenes().activeSceneName(), "Main Menu");
}

// The tips must depend on nothing but the engine's random source, so the same seed gives the same
// forty picks. Forty draws from three tips are plenty for each of them to turn up.
TEST_F(LoadingHandlerTest, TipsComeFromTheEngineRandomSourceAndAnEmptyListShowsNothing) {
    GameObject* o = make("Tip");
    auto* text = o->addComponent<Text>();
    const std::vector<std::string> tips{"a", "b", "c"};
    // Seeds anew on every call, so that two calls with the same seed can be compared from the same
    // starting point.
    auto draw = [&](uint64_t seed) {
        engine().random().seed(seed);
        std::string out;
        for (int i = 0; i < 40; ++i) {
            showRandomTip(engine().random(), tips, text);
            out += text->text;
        }
        return out;
    };
    std::string first = draw(3);
    EXPECT_EQ(first, draw(3));
    for (char c : std::string("abc")) EXPECT_NE(first.find(c), std::string::npos);
    text->text = "unchanged";
    // With no tips there is nothing to choose from, and with no text nowhere to write. Both calls
    // must return without touching the text.
    showRandomTip(engine().random(), {}, text);
    showRandomTip(engine().random(), tips, nullptr);
    EXPECT_EQ(text->text, "unchanged");
}

} // namespace
} // namespace qf::test
