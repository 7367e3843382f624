// Restaurant 1 for the autoplayer: its station adapter (glasses serve once full) and a job of
// "GameData" played in the "Table 1" scene from a fresh save with default upgrades.
#pragma once

#include "catalogue/ProductsGame.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/TextResources.h"
#include "kitchen/Table.h"
#include "restaurants/r1/Table1_Glass.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "support/Autoplayer.h"

#include <memory>
#include <string>

namespace qf::test::r1 {

class Table1Stations : public StationAdapter {
public:
    std::string readyDish(ReadyToServeItems& item) override {
        auto* glass = dynamic_cast<Table1_Glass*>(&item);
        if (!glass) return StationAdapter::readyDish(item);
        if (!glass->isFilled) return {};
        // A served glass forgets its dish id until its next serving tap looks it up again; what
        // it holds shows all the same.
        if (!glass->idOfProduct.empty()) return glass->idOfProduct;
        return ProductsGame::instance ? ProductsGame::instance->findIdsOfTable1({std::string(glass->itemKey())}) : std::string();
    }
};

// One job of the shipped levels in the restaurant's scene, as a player who reached it has it:
// a fresh save holding only the unlocks the earlier jobs' "Unlock Items" granted.
class Table1Job {
public:
    static constexpr double frame = 1.0 / 60.0;
    static constexpr const char* sceneName = "Table 1";

    Table1Job(int level, int job) : level_(level), job_(job) {}

    // False, with why, when the scene or the job cannot be set up.
    bool load(std::string& why) {
        engine_ = std::make_unique<Engine>();
        if (!engine_->scenes().loadScene(sceneName)) {
            why = std::string("scene \"") + sceneName + "\" does not load: " + engine_->scenes().lastError();
            return false;
        }
        GameEconomy* economy = GameEconomy::instance;
        table_ = Autoplayer::findTable(*engine_);
        if (!economy || !table_) {
            why = "the scene has no economy or no level driver";
            return false;
        }
        // What the economy's start reads, a frame early: the job must be chosen before the
        // level driver's start.
        economy->readerJsonData[0] = engine_->resources().load(economy->economyData[0]);
        economy->loadGameData();
        const Json& levels = economy->orderData[0];
        for (int l = 1; l <= level_; ++l)
            for (int j = 1; j <= 3 && (l < level_ || j < job_); ++j) {
                const Json unlocks = levels[l][j - 1][0]["Unlock Items"];
                for (int i = 0; i < unlocks.count(); ++i) {
                    const int k = unlocks[i].asInt();
                    if (k < 0 || k >= static_cast<int>(table_->unlockItemsbyLevel.size()) || !table_->unlockItemsbyLevel[k]) continue;
                    engine_->prefs().setInt(std::string(GameConstants::unlockItemsStatus) + table_->unlockItemsbyLevel[k]->name(), 1);
                }
            }
        economy->initializeData(level_, job_);
        player_ = std::make_unique<Autoplayer>(*engine_, *table_, AutoplayerData{}, &stations_);
        return true;
    }

    // Plays until the job ends; a job gets its clock (or patience for every customer) and more.
    AutoplayResult play(double maxSeconds = 900.0) { return player_->play(frame, maxSeconds); }

    std::string name() const { return "LEVEL " + std::to_string(level_) + " - " + std::to_string(job_); }
    Engine& engine() { return *engine_; }
    Table& table() { return *table_; }
    Autoplayer& player() { return *player_; }

private:
    int level_;
    int job_;
    std::unique_ptr<Engine> engine_;
    Table* table_ = nullptr;
    Table1Stations stations_;
    std::unique_ptr<Autoplayer> player_;
};

} // namespace qf::test::r1
