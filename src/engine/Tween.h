// Our tween library, in game time: per-target tweens with eases, loops and completion callbacks.
#pragma once

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace qf {

class Engine;
class Image;
class Object;
class Time;
class Transform;
class TweenManager;

enum class LoopType : uint8_t {
    Restart, // every loop runs from the start value again
    Yoyo,    // every other loop runs backwards
};

// Weak handle to one tween and its fluent set-up:
//   tweens.scale(transform, 1.2f, 0.2f).setEase(Ease::OutBounce).onComplete([] { ... });
// Reads dead once the tween has finished or was killed; setters on a dead tween do nothing.
// Handles must not outlive the engine.
class TweenHandle {
public:
    TweenHandle() = default;

    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    uint64_t id() const { return id_; }

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    // count -1 (or any negative count) loops for ever; 0 counts as 1.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& onComplete(std::function<void()> fn);
    // true: runs in unscaled time, so it moves while the time scale is 0.
    TweenHandle& setUpdate(bool ignoreTimeScale);
    // Completing jumps to the end value and fires the completion callback.
    void kill(bool complete = false);

private:
    friend class TweenManager;
    TweenHandle(TweenManager* m, uint64_t id) : manager_(m), id_(id) {}
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

// Tweens read their start value when they start moving (after the delay) and count time from
// the frame after the one they were made in: a 0.2 s tween made at any point of a frame ends
// exactly 0.2 s of game time later. A target is one component: a transform's tweens and an
// image's tweens are separate targets.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Local scale, uniform or per axis.
    TweenHandle scale(Transform& target, float to, float duration);
    TweenHandle scale(Transform& target, Vec2 to, float duration);
    // World or local position.
    TweenHandle move(Transform& target, Vec2 to, float duration);
    TweenHandle moveLocal(Transform& target, Vec2 to, float duration);
    // World z rotation in degrees, straight from the current angle (no wrapping).
    TweenHandle rotate(Transform& target, float degrees, float duration);
    // Moves to a world position in count hops, each power units high.
    TweenHandle jump(Transform& target, Vec2 to, float power, int count, float duration);
    // The image's alpha, fill amount, or whole colour.
    TweenHandle fade(Image& target, float alpha, float duration);
    TweenHandle fill(Image& target, float amount, float duration);
    TweenHandle color(Image& target, Color to, float duration);

    // The target's tweens, in the order they were made. Returns how many were affected.
    int kill(const Object* target, bool complete = false);
    int pause(const Object* target);
    // Continues from where they were paused; tweens that are not paused are left alone.
    int resume(const Object* target);
    bool isTweening(const Object* target) const;
    // Ends every tween without callbacks; safe from inside a completion callback.
    void killAll();
    size_t activeCount() const;

    // Room for this many tweens; only ever grows, and fills beyond it grow it further.
    void reserve(size_t capacity);
    // Sequences are made with completion callbacks here, so only the tween count matters.
    void setCapacity(size_t tweens, size_t sequences = 0);
    size_t capacity() const { return tweens_.capacity(); }

    // Advances every live tween; called once per frame after the routines.
    void update();
    // Drops a target's tweens without callbacks (the target is being destroyed).
    void dropTarget(Object* target);
    void clearAll();

private:
    friend class TweenHandle;

    enum class Kind : uint8_t { Scale, Move, MoveLocal, Rotate, Jump, Fade, Fill, Colour };

    // What every frame reads, kept small so that thousands of tweens stay in cache.
    struct Tween {
        Object* target = nullptr; // its address also after it died
        int64_t elapsed = 0;
        int64_t delay = 0;
        int64_t duration = 0;
        double perTick = 0.0; // 1 / duration
        uint64_t frame = 0; // made in this frame
        float from[4] = {};
        float to[4] = {};
        float power = 0.0f;
        int32_t loops = 1; // negative: for ever
        uint16_t hops = 1;
        Kind kind = Kind::Scale;
        Ease ease = Ease::Linear;
        bool yoyo = false;
        bool started = false;
        bool paused = false;
        bool dead = false;
        bool unscaled = false;
    };
    // The rest, beside each tween at the same index.
    struct Extra {
        Ref<Object> life;
        std::function<void()> onComplete;
    };

    TweenHandle add(Object& target, Engine& engine, Kind kind, const float* to, int count, float duration);
    // Index of a live tween, or npos.
    size_t indexOf(uint64_t id) const;
    void killTween(size_t index);
    // Marks the tween dead, writes its end value and fires its callback.
    void completeTween(size_t index);
    void capture(Tween& t);
    // Writes the value at fraction p of the way, or the given values (p only shapes a jump).
    static void apply(const Tween& t, float p);
    static void write(const Tween& t, const float (&values)[4], float p);
    void advance();
    void compact();

    static constexpr size_t npos = static_cast<size_t>(-1);

    Engine* engine_ = nullptr;
    const Time* time_ = nullptr;
    // Parallel lists in the order the tweens were made, so ids ascend.
    std::vector<Tween> tweens_;
    std::vector<Extra> extras_;
    std::vector<uint64_t> ids_;
    // Ids of each target's tweens in the order made, dead ones until the lists are packed.
    std::unordered_map<const Object*, std::vector<uint64_t>> perTarget_;
    uint64_t nextId_ = 1;
    size_t dead_ = 0;
    int busy_ = 0; // passes, callbacks and packing in progress
};

} // namespace qf
