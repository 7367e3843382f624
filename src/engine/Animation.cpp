/*
 * Runs named clips as timers that fire named events; no pose or picture is touched here. play
 * selects a clip and rewinds it, and update moves time_ on and has fireBetween fire the events it
 * passed. Each event goes to the handler registered for its function, then to the receivers on the
 * same game object. Since a handler may itself call play or stop, update checks playing_ and
 * fresh_ again after firing, before it writes time_.
 */
#include "engine/Animation.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace qf {

QF_REGISTER_COMPONENT(Animation);

// A known name gets the new length and loop flag but keeps its events and its index, so playing_
// stays right.
void Animation::addClip(std::string name, float length, bool loop) {
    for (auto& c : clips_)
        if (c.name == name) {
            c.length = std::max(0.0f, length);
            c.loop = loop;
            return;
        }
    clips_.push_back({std::move(name), std::max(0.0f, length), loop, {}});
}

bool Animation::addEvent(std::string_view clipName, float time, std::string function) {
    for (auto& c : clips_)
        if (c.name == clipName) {
            // A time of 1.5 in a clip of length 1 becomes 1 and fires at the end.
            Event e{std::clamp(time, 0.0f, c.length), std::move(function)};
            // Keeps the list sorted, with an equal time placed after those already there, so ties
            // fire in the order added.
            auto at = std::upper_bound(c.events.begin(), c.events.end(), e.time,
                                       [](float t, const Event& x) { return t < x.time; });
            c.events.insert(at, std::move(e));
            return true;
        }
    return false;
}

const Animation::Clip* Animation::clip(std::string_view name) const {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::play(std::string_view name) {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) {
            playing_ = static_cast<int>(i);
            time_ = 0.0f;
            // Makes the next update include events at exactly time 0, which fireBetween would
            // otherwise skip.
            fresh_ = true;
            return true;
        }
    return false;
}

bool Animation::play() {
    if (defaultClip.empty()) return !clips_.empty() && play(clips_.front().name);
    return play(defaultClip);
}

void Animation::stop() {
    playing_ = -1;
    time_ = 0.0f;
    fresh_ = false;
}

bool Animation::isPlaying(std::string_view name) const { return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name; }

const std::string& Animation::current() const {
    static const std::string none;
    return playing_ >= 0 ? clips_[static_cast<size_t>(playing_)].name : none;
}

void Animation::setInteger(std::string_view name, int value) { ints_.insert_or_assign(std::string(name), value); }

int Animation::getInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

// Bools share ints_ with the integers, so one name holds one value for both.
void Animation::setBool(std::string_view name, bool value) { setInteger(name, value ? 1 : 0); }

bool Animation::getBool(std::string_view name) const { return getInteger(name) != 0; }

void Animation::setEventHandler(std::string function, std::function<void()> fn) {
    if (fn)
        handlers_.insert_or_assign(std::move(function), std::move(fn));
    else
        handlers_.erase(function);
}

void Animation::onEnable() {
    if (playAutomatically && !isPlaying()) play();
}

void Animation::fire(const Event& e) {
    if (auto it = handlers_.find(e.function); it != handlers_.end()) {
        auto fn = it->second; // the handler may replace itself
        fn();
    }
    if (!gameObject()) return;
    for (auto* r : gameObject()->getComponents<Component>())
        if (auto* rec = dynamic_cast<AnimationEventReceiver*>(r); rec && r->isActiveAndEnabled()) rec->onAnimationEvent(e.function);
}

// Covers times after from up to and including to, so an event on the border of two frames fires
// once.
void Animation::fireBetween(const Clip& c, float from, float to, bool includeFrom) {
    // Copy: an event's handler may add events or clips.
    std::vector<Event> due;
    for (auto& e : c.events)
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(e);
    int was = playing_;
    for (auto& e : due) {
        fire(e);
        if (playing_ != was || !isActiveAndEnabled()) return; // a handler stopped or switched clips
    }
}

void Animation::update() {
    if (playing_ < 0) return;
    float dt = unscaledTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    float step = dt * std::max(0.0f, speed);
    int index = playing_;
    float from = time_;
    bool includeFrom = fresh_;
    // Cleared before any handler runs, so finding it set afterwards means a handler called play.
    fresh_ = false;
    float to = from + step;
    const Clip& c = clips_[static_cast<size_t>(index)];
    // Copied because a handler that adds clips may move the storage c refers to.
    float length = c.length;
    // A looping clip of length 0 takes the one-shot path below, as the wrap needs a positive
    // length.
    if (c.loop && length > 0.0f) {
        // Every pass over the end fires the clip's events once; a handful of passes per frame at most.
        int passes = 0;
        // With length 1, time 0.8 and step 0.5, to is 1.3: this pass fires up to 1, the call after
        // the loop fires 0 to 0.3, and time_ becomes 0.3.
        while (to >= length && passes < 8) {
            fireBetween(clips_[static_cast<size_t>(index)], from, length, includeFrom);
            if (playing_ != index || fresh_) return;
            to -= length;
            from = 0.0f;
            includeFrom = true;
            ++passes;
        }
        // Passes beyond eight are dropped unfired: length 1 and a step of 10.5 from 0 leave 2.5,
        // which becomes 0.5.
        if (to >= length) to = std::fmod(to, length);
        fireBetween(clips_[static_cast<size_t>(index)], from, to, includeFrom);
        if (playing_ == index && !fresh_) time_ = to;
        return;
    }
    to = std::min(to, length);
    fireBetween(c, from, to, includeFrom);
    if (playing_ != index || fresh_) return;
    time_ = to;
    // Comes after the events at the end, so their handlers still see the clip as playing.
    if (to >= length) stop();
}

void Animation::visitFields(FieldVisitor& v) {
    // Clips travel as parallel lists: names, lengths, loop flags; events as clip, time, function.
    std::vector<std::string> names, eventClips, eventFunctions;
    std::vector<float> lengths, eventTimes;
    std::vector<int> loops;
    for (auto& c : clips_) {
        names.push_back(c.name);
        lengths.push_back(c.length);
        loops.push_back(c.loop ? 1 : 0);
        for (auto& e : c.events) {
            eventClips.push_back(c.name);
            eventTimes.push_back(e.time);
            eventFunctions.push_back(e.function);
        }
    }
    v.field("clipNames", names);
    v.field("clipLengths", lengths);
    v.field("clipLoops", loops);
    v.field("eventClips", eventClips);
    v.field("eventTimes", eventTimes);
    v.field("eventFunctions", eventFunctions);
    v.field("defaultClip", defaultClip);
    v.field("playAutomatically", playAutomatically);
    v.field("speed", speed);
    v.field("unscaledTime", unscaledTime);

    // Rebuild from what the visitor left (it may have written new lists).
    std::string playingName = current();
    clips_.clear();
    for (size_t i = 0; i < names.size(); ++i)
        addClip(names[i], i < lengths.size() ? lengths[i] : 0.0f, i < loops.size() && loops[i] != 0);
    // Runs after the clips exist, since addEvent finds them by name; an event of an unknown clip
    // is dropped.
    for (size_t i = 0; i < eventClips.size() && i < eventTimes.size() && i < eventFunctions.size(); ++i)
        addEvent(eventClips[i], eventTimes[i], eventFunctions[i]);
    // The index is looked up again by name, as the clips may have changed places. time_ is left
    // alone, so the clip goes on from where it was.
    playing_ = -1;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == playingName && !playingName.empty()) playing_ = static_cast<int>(i);
}

} // namespace qf
