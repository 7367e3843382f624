/*
 * Sends clips to the platform under this component's address and keeps its own clock to tell
 * whether the main clip still runs. play restarts that clock and update advances it until the
 * clip's length is reached; one-shots leave both the clock and the flag alone.
 */
#include "engine/AudioSource.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(AudioSource);

float AudioSource::sendVolume(float scale) const {
    // Each factor is clamped before multiplying: volume 2 with scale 0.5 sends 0.5, not 1.
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::clamp(scale, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (playing_) engine().platform().stopChannel(this);
    engine().platform().playClip(this, clip->name, sendVolume(1.0f), loop);
    playing_ = true;
    elapsed_ = 0.0f;
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    engine().platform().playClip(this, oneShot->name, sendVolume(volumeScale), false);
}

void AudioSource::stop() {
    if (!gameObject()) return;
    engine().platform().stopChannel(this);
    playing_ = false;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    // A one-shot alone leaves playing_ false, so no stop is sent for it here.
    if (playing_) stop();
}

void AudioSource::update() {
    // A looping clip has no end to wait for; it counts as playing until it is stopped.
    if (!playing_ || loop || !clip) return;
    // Sound runs in real time, so the time scale does not stretch it.
    elapsed_ += engine().time().unscaledDeltaTime();
    if (elapsed_ >= clip->length) playing_ = false;
}

void AudioSource::visitFields(FieldVisitor& v) {
    v.field("clip", clip);
    v.field("volume", volume);
    v.field("loop", loop);
    v.field("mute", mute);
    v.field("playOnAwake", playOnAwake);
}

} // namespace qf
