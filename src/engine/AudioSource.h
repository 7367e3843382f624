// A sound channel on an object: a clip with volume and loop, and one-shots over it.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"

namespace qf {

// Sound goes out through the engine's platform; this object's address names its channel.
class AudioSource : public Component {
    QF_COMPONENT(AudioSource)
public:
    AudioClipPtr clip;
    float volume = 1.0f; // 0..1, clamped when sent
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    // Plays the clip from its start; refused without a clip or while the object is inactive.
    void play();
    // Fires a clip once over whatever plays; volume is scaled by the source's own.
    void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    void stop();
    // The clip started by play() is still running: looping, or within its length.
    bool isPlaying() const { return playing_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void visitFields(FieldVisitor& v) override;

private:
    float sendVolume(float scale) const;

    bool playing_ = false;
    float elapsed_ = 0.0f;
};

} // namespace qf
