// Every scene and prefab the game ships must load: a broken one fails here, not in play.
#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
} // namespace qf
