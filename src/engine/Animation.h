// Named animations on an object: clips by name with lengths and events, and int parameters.
#pragma once

#include "engine/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

// Components on an animated object that want its clips' events implement this.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const std::string& function) = 0;
};

// A clip advances in the object's updates, so it holds its place while the object is hidden.
class Animation : public Component {
    QF_COMPONENT(Animation)
public:
    struct Event {
        float time = 0.0f; // seconds into the clip
        std::string function;
    };
    struct Clip {
        std::string name;
        float length = 0.0f; // seconds
        bool loop = false;
        std::vector<Event> events;
    };

    // Played by play() without a name and, with playAutomatically, when the object is enabled.
    std::string defaultClip;
    bool playAutomatically = false;
    float speed = 1.0f;
    // Runs on unscaled time, so it keeps moving while the game is frozen at time scale 0.
    bool unscaledTime = false;

    void addClip(std::string name, float length, bool loop = false);
    // Adds an event at a time of a clip; false when there is no such clip.
    bool addEvent(std::string_view clip, float time, std::string function);
    const Clip* clip(std::string_view name) const;
    const std::vector<Clip>& clips() const { return clips_; }

    // Starts the clip from its beginning (again, when it already plays); false for an unknown name.
    bool play(std::string_view name);
    // The default clip, or the first one when none is named.
    bool play();
    void stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    // The playing clip's name, or empty.
    const std::string& current() const;
    // Seconds into the playing clip.
    float time() const { return time_; }

    // Animator parameters; an unset parameter reads 0 / false.
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    // Called with the function name of every event the playing clip passes.
    void setEventHandler(std::string function, std::function<void()> fn);

    void onEnable() override;
    void update() override;
    void visitFields(FieldVisitor& v) override;

private:
    void fire(const Event& e);
    void fireBetween(const Clip& c, float from, float to, bool includeFrom);

    std::vector<Clip> clips_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    int playing_ = -1; // index into clips_
    float time_ = 0.0f;
    bool fresh_ = false; // just started: events at time 0 are still due
};

} // namespace qf
