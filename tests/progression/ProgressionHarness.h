// Shared set-up for the progression tests: an engine on a manual wall clock, the economy, and map-screen fixtures.
#pragma once

#include "support/EngineFixture.h"

#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "shell/UI.h"
#include "state/GameEconomy.h"

#include <memory>
#include <string>

namespace qf::test {

inline SpritePtr sprite(const std::string& name) { return std::make_shared<Sprite>(Sprite{name, name}); }

// A host screen that records how the boosts hide and show it and what they switch on.
class MapScreen : public UI {
public:
    std::vector<std::string> calls;

    void hideTargetScreen() override { calls.push_back("hideTargetScreen"); }
    void showTargetScreen() override { calls.push_back("showTargetScreen"); }
    void activePowerUp(int powerUpNumber) override { calls.push_back("activePowerUp " + std::to_string(powerUpNumber)); }
};

class ProgressionFixture : public EngineFixture {
protected:
    void SetUp() override {
        economy = make("Economy")->addComponent<GameEconomy>();
        GameObject* canvas = make("Canvas");
        screen = make("Screen", canvas)->addComponent<MapScreen>();
        screen->shopDialogue = makeDialog("Shop", canvas);
        gemText = make("Gems", canvas)->addComponent<Text>();
        screen->textForGems = {gemText};
        screen->gemsForShowOnBar = {make("Gem Bar", canvas)->addComponent<Image>()};
        this->canvas = canvas;
        step();
    }

    ManualClock& clock() { return dynamic_cast<ManualClock&>(engine().clock()); }
    PreferenceStore& prefs() { return engine().prefs(); }
    int gems() { return economy->SET_GET_TOTAL_GEMS_OF_GAME(); }

    // A dialog under its own backdrop, both hidden.
    GameObject* makeDialog(const std::string& name, GameObject* parent) {
        GameObject* backdrop = make(name + " Backdrop", parent);
        GameObject* d = make(name, backdrop);
        backdrop->setActive(false);
        d->setActive(false);
        return d;
    }
    static bool shown(const GameObject* d) { return d->activeSelf() && d->parent()->activeSelf(); }

    GameEconomy* economy = nullptr;
    MapScreen* screen = nullptr;
    Text* gemText = nullptr;
    GameObject* canvas = nullptr;
};

} // namespace qf::test
