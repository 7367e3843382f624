// Test harness for the shell: an engine stepped at 1/60 s with a recording platform and the sound service.
#pragma once

#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qf::test {

inline AudioClipPtr clip(const std::string& name, float length = 0.5f) {
    return std::make_shared<AudioClip>(AudioClip{name, length});
}

inline SpritePtr sprite(const std::string& name) { return std::make_shared<Sprite>(Sprite{name, name}); }

// An engine over the shell's fixture data (scenes, bundles) instead of the game's.
inline EngineConfig shellFixtureData() {
    EngineConfig c;
    c.dataDir = QF_TEST_DIR "/shell/fixtures/data";
    return c;
}

class ShellHarness {
public:
    static constexpr double frame = 1.0 / 60.0;

    explicit ShellHarness(EngineConfig config = {}) {
        auto rec = std::make_unique<RecordingPlatform>();
        platform_ = rec.get();
        config.platform = std::move(rec);
        engine_ = std::make_unique<Engine>(std::move(config));
    }
    virtual ~ShellHarness() = default;

    Engine& engine() { return *engine_; }
    RecordingPlatform& platform() { return *platform_; }
    PreferenceStore& prefs() { return engine_->prefs(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(frame);
    }
    void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds / frame))); }

    GameObject* make(const std::string& name, GameObject* parent = nullptr) { return engine_->createObject(name, parent); }

    // A sound service with one clip per effect field that the shell plays, and two music tracks.
    SoundManager* addSound() {
        GameObject* o = make("Sound Manager");
        sounds_ = o->addComponent<SoundManager>();
        sounds_->soundAudioSource = make("Effects", o)->addComponent<AudioSource>();
        auto* music = make("Music", o)->addComponent<AudioSource>();
        music->loop = true;
        sounds_->musicAudioSource = music;
        sounds_->mainMenuMusic = clip("menu-track", 10.0f);
        sounds_->levelSelectionMusic = clip("map-track", 10.0f);
        sounds_->buttons = {clip("button")};
        sounds_->popUp = {clip("pop-up")};
        sounds_->popDown = {clip("pop-down")};
        sounds_->coinsAdd = {clip("coins-add")};
        sounds_->powerUpActive = clip("power-up");
        sounds_->levelButtonAppear = clip("level-button");
        return sounds_;
    }
    SoundManager* sounds() { return sounds_; }
    AudioSource* effects() { return sounds_->soundAudioSource.get(); }
    AudioSource* music() { return sounds_->musicAudioSource.get(); }

    // An economy store, so balances read and write.
    GameEconomy* addEconomy() { return make("Economy")->addComponent<GameEconomy>(); }

    // Clip names played on a source since the last call.
    std::vector<std::string> takePlayed(const AudioSource* source = nullptr) {
        std::vector<std::string> out;
        for (auto& p : platform_->played)
            if (!source || p.channel == source) out.push_back(p.clip);
        platform_->played.clear();
        return out;
    }

    // A dialog under its own backdrop, both hidden.
    GameObject* makeDialog(const std::string& name, GameObject* parent = nullptr) {
        GameObject* backdrop = make(name + " Backdrop", parent);
        GameObject* d = make(name, backdrop);
        backdrop->setActive(false);
        d->setActive(false);
        return d;
    }

private:
    std::unique_ptr<Engine> engine_;
    RecordingPlatform* platform_ = nullptr;
    SoundManager* sounds_ = nullptr;
};

class ShellTest : public ::testing::Test, public ShellHarness {};

} // namespace qf::test
