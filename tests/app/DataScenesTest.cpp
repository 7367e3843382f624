// Every scene and prefab the game ships must load: a broken one fails here, not in play.
#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "catalogue/ProductsGame.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "services/AssetsLoadingScript.h"
#include "services/KorvelAds.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Checks every file under data/<folder>: each must be a <name>.json directly inside it.
template <class Check>
void checkFolder(const char* folder, Check check) {
    fs::path dir = fs::path(QF_DATA_DIR) / folder;
    if (!fs::exists(dir)) return;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_directory()) continue;
        SCOPED_TRACE(e.path().string());
        if (e.path().parent_path() != dir || e.path().extension() != ".json") {
            ADD_FAILURE() << "not loadable by name: only <name>.json files belong in data/" << folder;
            continue;
        }
        Engine engine;
        try {
            check(engine.scenes(), e.path().stem().string());
        } catch (const SceneError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(DataScenesTest, EverySceneLoads) {
    checkFolder("scenes", [](SceneManager& s, const std::string& name) { s.checkScene(name); });
}

TEST(DataScenesTest, EveryPrefabLoads) {
    checkFolder("prefabs", [](SceneManager& s, const std::string& name) { s.checkPrefab(name); });
}

template <class T>
int rootsWith(const Engine& engine) {
    int n = 0;
    for (auto& root : engine.roots()) n += root->getComponent<T>() != nullptr;
    return n;
}

// A run may start in any game scene (a restart, a bundle, --scene), and the single services it
// creates then live for the whole run: each scene must bring the same ones, set the same way.
TEST(DataScenesTest, EveryGameScenePlacesEachSingleServiceSetTheSameWay) {
    struct Packs {
        int values[9];
        bool operator==(const Packs&) const = default;
    };
    std::optional<Packs> first;
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "scenes")) {
        const std::string name = e.path().stem().string();
        if (name == "Demo") continue; // the engine's own demo, no game scene
        SCOPED_TRACE(name);
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(e.path()));
        engine.step(1.0 / 60.0);
        EXPECT_EQ(rootsWith<GameEconomy>(engine), 1);
        EXPECT_EQ(rootsWith<ProductsGame>(engine), 1);
        EXPECT_EQ(rootsWith<SoundManager>(engine), 1);
        EXPECT_EQ(rootsWith<AchievmentAndMissionHandler>(engine), 1);
        EXPECT_EQ(rootsWith<KorvelAds>(engine), 1);
        EXPECT_EQ(rootsWith<AssetsLoadingScript>(engine), 1);
        ASSERT_NE(GameEconomy::instance, nullptr);
        const GameEconomy& g = *GameEconomy::instance;
        Packs packs{{g.instantBoostPack, g.noBurntBoostPack, g.doubeleCoinsBoostPack, g.noAngryBoostPack,
                     g.extraCustomerPack, g.extraTimePack, g.autoServeBoostPack, g.secondChancePack,
                     g.deliveryOfCupCakes}};
        for (int v : packs.values) EXPECT_GT(v, 0);
        EXPECT_GT(g.instantBoostPack, 1) << "a pack of one boost is the unset default";
        if (!first) first = packs;
        EXPECT_TRUE(packs == *first);
        // The store read both shipped level documents and parsed the regular one, quietly.
        EXPECT_FALSE(g.readerJsonData[1].empty());
        EXPECT_FALSE(g.orderData.empty());
        for (const auto& line : static_cast<RecordingPlatform&>(engine.platform()).logs)
            EXPECT_EQ(line.find("GameEconomy"), std::string::npos) << line;
    }
}

} // namespace
} // namespace qf
