// Test harness for the tutorial overlay: 25 step targets, three bar anchors, sounds and the economy.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qf::test {

// Runs a real Engine on a RecordingPlatform, so a test can build an overlay, advance time in fixed
// frames and then read back sounds, logs and saved preferences. The constructor makes the engine
// first and the service objects second. buildOverlay adds the tutorial on top, and step or
// stepSeconds drives it all. Each harness has its own engine and platform.
class OverlayHarness {
public:
    static constexpr double frame = 1.0 / 60.0;
    static constexpr int targetCount = 25;
    static constexpr Vec2 restLeft{-1500.0f, 300.0f};
    static constexpr Vec2 restRight{1500.0f, 300.0f};
    static constexpr Vec2 shownPlace{0.0f, 300.0f};

    explicit OverlayHarness(uint64_t seed = 1) {
        EngineConfig config;
        config.seed = seed;
        // The raw pointer is taken before the move, because rec is null afterwards and the tests
        // still need to read what the platform recorded.
        auto rec = std::make_unique<RecordingPlatform>();
        platform_ = rec.get();
        config.platform = std::move(rec);
        engine_ = std::make_unique<Engine>(std::move(config));
        addServices();
    }
    virtual ~OverlayHarness() = default;

    Engine& engine() { return *engine_; }
    RecordingPlatform& platform() { return *platform_; }
    PreferenceStore& prefs() { return engine_->prefs(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(frame);
    }
    // Rounds to whole frames, so a quotient just under a whole number doesn't lose one: 0.5
    // seconds gives 30 frames.
    void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds / frame))); }
    GameObject* make(const std::string& name, GameObject* parent = nullptr) { return engine_->createObject(name, parent); }

    // Needs engine_ to exist already, since make creates objects through it.
    void addServices() {
        GameObject* so = make("Sound Manager");
        sounds = so->addComponent<SoundManager>();
        sounds->soundAudioSource = make("Effects", so)->addComponent<AudioSource>();
        sounds->itemThrow = std::make_shared<AudioClip>(AudioClip{"item-throw", 0.2f});
        sounds->buttons = {std::make_shared<AudioClip>(AudioClip{"button", 0.2f})};
        economy = make("Economy")->addComponent<GameEconomy>();
    }

    // An overlay laid out like the prefab: targets on a grid, the bar hidden at rest place 0.
    Tutorial* buildOverlay(const std::string& name = "Tutorial", int targets = targetCount, int anchors = 3) {
        GameObject* kitchen = make(name + " Kitchen");
        GameObject* root = make(name);
        Tutorial* t = root->addComponent<Tutorial>();
        for (int i = 0; i < targets; ++i) {
            GameObject* o = make("Target " + std::to_string(i), kitchen);
            // Each index gets its own position, so targets can be told apart by place: index 13
            // stands at (10, -70).
            o->transform().setPosition({-900.0f + 70.0f * static_cast<float>(i), -200.0f + 10.0f * static_cast<float>(i)});
            // Starts off so that a test can tell when a send has switched it on.
            o->addComponent<Image>()->raycastTarget = false;
            t->objectsForTutorial.emplace_back(o);
        }
        GameObject* bg = make("Backdrop", root);
        bg->addComponent<Image>()->raycastTarget = false;
        bg->setActive(false);
        t->bgForTutorial = bg;
        GameObject* hand = make("Hand", root);
        hand->addComponent<Image>()->raycastTarget = false;
        hand->setActive(false);
        t->hand = hand;
        // One place per anchor, so anchors may be 0 to 3.
        const Vec2 places[3] = {restLeft, restRight, shownPlace};
        for (int i = 0; i < anchors; ++i) {
            GameObject* a = make("Anchor " + std::to_string(i), root);
            a->transform().setPosition(places[i]);
            t->dialogueBarPositions.emplace_back(a);
        }
        GameObject* bar = make("Text Bar", root);
        bar->transform().setPosition(restLeft);
        t->textOfCharecter = make("Text", bar)->addComponent<Text>();
        bar->setActive(false);
        t->dialogueBar = bar;
        return t;
    }

    // Clip names played since the last call.
    std::vector<std::string> takePlayed() {
        std::vector<std::string> out;
        for (auto& p : platform_->played) out.push_back(p.clip);
        platform_->played.clear();
        return out;
    }
    int logsContaining(const std::string& part) const {
        int n = 0;
        // The comparison adds 1 for a matching line, however often part occurs in it.
        for (auto& l : platform_->logs) n += l.find(part) != std::string::npos;
        return n;
    }

    SoundManager* sounds = nullptr;
    GameEconomy* economy = nullptr;

private:
    std::unique_ptr<Engine> engine_;
    RecordingPlatform* platform_ = nullptr;
};

// gtest builds a new fixture object for each test, so each one starts with its own engine and a
// hidden overlay that has run one frame.
class OverlayFixture : public ::testing::Test, public OverlayHarness {
protected:
    void SetUp() override {
        overlay = buildOverlay();
        step();
    }
    GameObject* target(int i) { return overlay->objectsForTutorial[i].get(); }
    GameObject* bar() { return overlay->dialogueBar.get(); }
    GameObject* hand() { return overlay->hand.get(); }
    GameObject* backdrop() { return overlay->bgForTutorial.get(); }
    std::string barText() { return overlay->textOfCharecter->text; }
    bool showing() { return bar()->activeSelf() && hand()->activeSelf() && backdrop()->activeSelf(); }
    // Not the opposite of showing: with only some of the three objects active, both return false.
    bool hidden() { return !bar()->activeSelf() && !hand()->activeSelf() && !backdrop()->activeSelf(); }

    Tutorial* overlay = nullptr;
};

// Both axes must differ by less than 0.01, which absorbs float rounding in positions.
inline bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

} // namespace qf::test
