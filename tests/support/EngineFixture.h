// Test harness for engine-level tests: an engine with a recording platform, stepped at 1/60 s.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace qf::test {

// Usable as a member anywhere; EngineFixture below is the gtest form.
class EngineHarness {
public:
    static constexpr double frame = 1.0 / 60.0;

    EngineHarness() : EngineHarness(EngineConfig{}) {}
    explicit EngineHarness(EngineConfig config) {
        auto rec = std::make_unique<RecordingPlatform>();
        recording_ = rec.get();
        if (!config.platform) config.platform = std::move(rec);
        else recording_ = nullptr;
        engine_ = std::make_unique<Engine>(std::move(config));
    }

    Engine& engine() { return *engine_; }
    // Null when the config brought a platform of its own.
    RecordingPlatform* recording() { return recording_; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(frame);
    }
    // Whole frames covering the given game seconds at 1/60 (unscaled), rounded to the nearest frame.
    void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds / frame))); }

    GameObject* make(const std::string& name, GameObject* parent = nullptr) { return engine_->createObject(name, parent); }
    // An object with an image that catches taps, at a position and size.
    GameObject* makeTappable(const std::string& name, Vec2 pos, Vec2 size = {100.0f, 100.0f}, GameObject* parent = nullptr) {
        GameObject* o = make(name, parent);
        o->transform().setPosition(pos);
        o->size = size;
        o->addComponent<Image>();
        return o;
    }

    // A tap at a point or on an object, delivered in the next frame, which this runs.
    void tapAt(Vec2 p) {
        engine_->input().tap(p);
        step();
    }
    void tap(const GameObject* o) {
        engine_->input().tapObject(o);
        step();
    }
    void pressBack() {
        engine_->input().pressBack();
        step();
    }

private:
    std::unique_ptr<Engine> engine_;
    RecordingPlatform* recording_ = nullptr;
};

class EngineFixture : public ::testing::Test, public EngineHarness {};

} // namespace qf::test
