/*
 * Runs timed changes to transforms and images. A tween is one slot across three parallel lists,
 * plus an id filed under its target; a handle keeps just the id and looks the slot up on each
 * call. Every update adds the frame's ticks, reads the start value once the delay is over, then
 * writes an eased value or completes the tween. Ending a tween only marks its slot dead. Packing
 * the lists waits until no pass or callback is running, because those hold indices into them.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace qf {

namespace {

// These casts are unchecked. They hold because each factory method pairs its kind with the
// matching target type, so a new kind must be added to the right group in capture() and write().
Transform& asTransform(Object* o) { return *static_cast<Transform*>(static_cast<Component*>(o)); }
Image& asImage(Object* o) { return *static_cast<Image*>(static_cast<Component*>(o)); }

// Counts a pass, callback or packing in progress for as long as it lasts, throw or not.
struct Busy {
    int& n;
    explicit Busy(int& c) : n(c) { ++n; }
    ~Busy() { --n; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

} // namespace

// Handle.

bool TweenHandle::isActive() const { return manager_ && manager_->indexOf(id_) != TweenManager::npos; }

// The ease is read on every step, so changing it on a running tween takes effect at the next one
// and may make the value jump.
TweenHandle& TweenHandle::setEase(Ease ease) {
    if (size_t i = manager_ ? manager_->indexOf(id_) : TweenManager::npos; i != TweenManager::npos)
        manager_->tweens_[i].ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    // Ignored once the start value has been read; a longer delay would otherwise put a moving
    // tween back to waiting. Negative delays become 0.
    if (size_t i = manager_ ? manager_->indexOf(id_) : TweenManager::npos; i != TweenManager::npos && !manager_->tweens_[i].started)
        manager_->tweens_[i].delay = std::max<int64_t>(0, Time::toTicks(seconds));
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (size_t i = manager_ ? manager_->indexOf(id_) : TweenManager::npos; i != TweenManager::npos) {
        // advance() ends a tween by count only when the count is above 0, so a stored 0 would run
        // for ever.
        manager_->tweens_[i].loops = count == 0 ? 1 : count;
        manager_->tweens_[i].yoyo = type == LoopType::Yoyo;
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    // There is one callback per tween, so a second call replaces the first.
    if (size_t i = manager_ ? manager_->indexOf(id_) : TweenManager::npos; i != TweenManager::npos)
        manager_->extras_[i].onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::setUpdate(bool ignoreTimeScale) {
    if (size_t i = manager_ ? manager_->indexOf(id_) : TweenManager::npos; i != TweenManager::npos)
        manager_->tweens_[i].unscaled = ignoreTimeScale;
    return *this;
}

void TweenHandle::kill(bool complete) {
    size_t i = manager_ ? manager_->indexOf(id_) : TweenManager::npos;
    if (i == TweenManager::npos) return;
    // Completing may run a callback that adds tweens or kills others, so i is not used after this.
    if (complete)
        manager_->completeTween(i);
    else
        manager_->killTween(i);
    manager_->compact();
}

// Manager.

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::add(Object& target, Engine& engine, Kind kind, const float* to, int count, float duration) {
    // Until the first tween is added there is no clock, and update() returns at once.
    engine_ = &engine;
    time_ = &engine.time();
    Tween t;
    t.target = &target;
    t.kind = kind;
    // advance() skips tweens stamped with the current frame, so the step of the frame they were
    // made in is not counted.
    t.frame = time_->frameCount();
    t.duration = Time::toTicks(duration);
    // Kept as a reciprocal to spare a division per step; 0.2 s is 1,440,000 ticks. A zero duration
    // never uses it, since advance() completes such a tween first.
    t.perTick = t.duration > 0 ? 1.0 / static_cast<double>(t.duration) : 0.0;
    std::copy(to, to + count, t.to);
    const uint64_t id = nextId_++;
    // The three lists must grow together, and ids must rise in list order, because indexOf()
    // searches ids_ by halving and uses the result as an index into the others.
    tweens_.push_back(t);
    extras_.push_back({Ref<Object>(&target), {}});
    ids_.push_back(id);
    perTarget_[&target].push_back(id);
    return TweenHandle(this, id);
}

TweenHandle TweenManager::scale(Transform& target, float to, float duration) { return scale(target, Vec2{to, to}, duration); }

TweenHandle TweenManager::scale(Transform& target, Vec2 to, float duration) {
    // A destroyed or unattached target gives an empty handle, on which the setters and kill() do
    // nothing. The other factory methods do the same.
    if (target.isDestroyed() || !target.gameObject()) return {};
    const float v[2] = {to.x, to.y};
    return add(target, target.engine(), Kind::Scale, v, 2, duration);
}

TweenHandle TweenManager::move(Transform& target, Vec2 to, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    const float v[2] = {to.x, to.y};
    return add(target, target.engine(), Kind::Move, v, 2, duration);
}

TweenHandle TweenManager::moveLocal(Transform& target, Vec2 to, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    const float v[2] = {to.x, to.y};
    return add(target, target.engine(), Kind::MoveLocal, v, 2, duration);
}

TweenHandle TweenManager::rotate(Transform& target, float degrees, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    return add(target, target.engine(), Kind::Rotate, &degrees, 1, duration);
}

TweenHandle TweenManager::jump(Transform& target, Vec2 to, float power, int count, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    const float v[2] = {to.x, to.y};
    TweenHandle h = add(target, target.engine(), Kind::Jump, v, 2, duration);
    // add() has just appended this tween, so back() is the right slot. The hop count is kept
    // between 1 and 1000, which fits its 16-bit field.
    tweens_.back().power = power;
    tweens_.back().hops = static_cast<uint16_t>(std::clamp(count, 1, 1000));
    return h;
}

TweenHandle TweenManager::fade(Image& target, float alpha, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    return add(target, target.engine(), Kind::Fade, &alpha, 1, duration);
}

TweenHandle TweenManager::fill(Image& target, float amount, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    return add(target, target.engine(), Kind::Fill, &amount, 1, duration);
}

TweenHandle TweenManager::color(Image& target, Color to, float duration) {
    if (target.isDestroyed() || !target.gameObject()) return {};
    const float v[4] = {to.r, to.g, to.b, to.a};
    return add(target, target.engine(), Kind::Colour, v, 4, duration);
}

size_t TweenManager::indexOf(uint64_t id) const {
    // Ids start at 1, so 0 marks the empty handle.
    if (id == 0 || ids_.empty()) return npos;
    size_t i;
    // The fluent set-up asks for the newest tween, so look there first.
    if (ids_.back() == id) {
        i = ids_.size() - 1;
    } else {
        // Packing leaves gaps in the ids, so a position cannot be worked out from the id alone.
        auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (it == ids_.end() || *it != id) return npos;
        i = static_cast<size_t>(it - ids_.begin());
    }
    return tweens_[i].dead ? npos : i;
}

// The slot stays in place so that indices held elsewhere remain valid. The check for an already
// dead tween keeps dead_ exact, which activeCount() and compact() depend on.
void TweenManager::killTween(size_t index) {
    Tween& t = tweens_[index];
    if (t.dead) return;
    t.dead = true;
    ++dead_;
}

// Start values are read in the same space that write() uses: world for Move, Jump and Rotate,
// local for Scale and MoveLocal. Mixing the two would make a tween under a moved or turned parent
// jump at its first step.
void TweenManager::capture(Tween& t) {
    t.started = true;
    Object* o = t.target;
    switch (t.kind) {
    case Kind::Scale: {
        Vec2 s = asTransform(o).localScale;
        t.from[0] = s.x;
        t.from[1] = s.y;
        break;
    }
    case Kind::Move:
    case Kind::Jump: {
        Vec2 p = asTransform(o).position();
        t.from[0] = p.x;
        t.from[1] = p.y;
        break;
    }
    case Kind::MoveLocal: {
        Vec2 p = asTransform(o).localPosition;
        t.from[0] = p.x;
        t.from[1] = p.y;
        break;
    }
    case Kind::Rotate: t.from[0] = asTransform(o).rotation(); break;
    case Kind::Fade: t.from[0] = asImage(o).color.a; break;
    case Kind::Fill: t.from[0] = asImage(o).fillAmount(); break;
    case Kind::Colour: {
        Color c = asImage(o).color;
        t.from[0] = c.r;
        t.from[1] = c.g;
        t.from[2] = c.b;
        t.from[3] = c.a;
        break;
    }
    }
}

inline void TweenManager::apply(const Tween& t, float p) {
    // Going from 10 to 30, p = 0.25 gives 15.
    auto at = [&](int i) { return t.from[i] + (t.to[i] - t.from[i]) * p; };
    switch (t.kind) {
    case Kind::Scale: asTransform(t.target).localScale = {at(0), at(1)}; return;
    case Kind::MoveLocal: asTransform(t.target).localPosition = {at(0), at(1)}; return;
    case Kind::Move:
    case Kind::Jump: {
        const float v[4] = {at(0), at(1), 0.0f, 0.0f};
        write(t, v, p);
        return;
    }
    case Kind::Rotate:
    case Kind::Fade:
    case Kind::Fill: {
        const float v[4] = {at(0), 0.0f, 0.0f, 0.0f};
        write(t, v, p);
        return;
    }
    case Kind::Colour: {
        const float v[4] = {at(0), at(1), at(2), at(3)};
        write(t, v, p);
        return;
    }
    }
}

inline void TweenManager::write(const Tween& t, const float (&v)[4], float p) {
    Object* o = t.target;
    switch (t.kind) {
    case Kind::Scale: asTransform(o).localScale = {v[0], v[1]}; break;
    case Kind::Move: asTransform(o).setPosition({v[0], v[1]}); break;
    case Kind::MoveLocal: asTransform(o).localPosition = {v[0], v[1]}; break;
    case Kind::Rotate: {
        Transform& tr = asTransform(o);
        const GameObject* parent = tr.gameObject()->parent();
        // The value is a world angle, so the parent's rotation is taken off: 90 under a parent at
        // 30 is stored as 60.
        tr.localRotation = v[0] - (parent ? parent->transform().rotation() : 0.0f);
        break;
    }
    case Kind::Jump: {
        Vec2 at{v[0], v[1]};
        // Each hop is a parabola over its share of the way; the last one lands on the target.
        if (p > 0.0f && p < 1.0f) {
            // With 2 hops, p = 0.25 gives q = 0.5 and f = 0.5, the peak, where 4 * 0.5 * 0.5 = 1
            // adds the full power. At p = 0.5, f is back to 0 and the object touches the straight
            // path between hops.
            float q = p * static_cast<float>(t.hops);
            float f = q - std::floor(q);
            at.y += t.power * 4.0f * f * (1.0f - f);
        }
        asTransform(o).setPosition(at);
        break;
    }
    case Kind::Fade: asImage(o).color.a = v[0]; break;
    case Kind::Fill: asImage(o).setFillAmount(v[0]); break;
    case Kind::Colour: asImage(o).color = {v[0], v[1], v[2], v[3]}; break;
    }
}

void TweenManager::completeTween(size_t index) {
    if (tweens_[index].dead) return;
    // Marked dead before the callback runs, so a callback that kills or completes its own target
    // cannot fire this tween a second time.
    killTween(index);
    if (!extras_[index].life) return; // a destroyed target goes quietly
    Tween& t = tweens_[index];
    // A tween completed during its delay has no start value yet, and an even yoyo is about to
    // write it.
    if (!t.started) capture(t);
    // A yoyo with an even number of loops ends where it began. The values are written as
    // given, so a finished tween lands on them to the bit.
    bool backAtStart = t.yoyo && t.loops > 0 && t.loops % 2 == 0;
    // With 2 yoyo loops the second pass runs back, so the start value is written; with 3 it is the
    // end value. An endless yoyo completed by hand also takes the end value.
    write(t, backAtStart ? t.from : t.to, backAtStart ? 0.0f : 1.0f);
    // Moved out first: the callback may add tweens and move the lists.
    std::function<void()> fn = std::move(extras_[index].onComplete);
    if (!fn) return;
    // Holds off packing while the callback runs, so index still names this tween in the handler
    // below.
    Busy busy(busy_);
    try {
        fn();
    } catch (const std::exception& ex) {
        // Like a failing hook: logged with its object, and the frame goes on.
        const Component* c = dynamic_cast<const Component*>(extras_[index].life.get());
        const GameObject* g = c ? c->gameObject() : nullptr;
        engine_->platform().log("Tween callback on \"" + (g ? g->path() : std::string()) + "\" failed: " + ex.what());
    }
}

void TweenManager::update() {
    // A nested call from a callback would add the same frame's ticks a second time.
    if (!time_ || tweens_.empty() || busy_ > 0) return;
    advance();
    compact();
}

void TweenManager::advance() {
    Busy busy(busy_);
    const uint64_t frame = time_->frameCount();
    const int64_t dt = time_->deltaTicks();
    const int64_t udt = time_->unscaledDeltaTicks();
    // Tweens made by callbacks in this pass land after n and start next frame.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // This reference is good only until completeTween(), whose callback may add tweens and
        // move the list. That is why the branches that end a tween continue without touching t
        // again.
        Tween& t = tweens_[i];
        // A paused tween gains no elapsed time, so its delay stands still as well.
        if (t.dead || t.paused || t.frame >= frame) continue;
        // A target is dropped when it is destroyed; this catches any that went otherwise.
        if (!extras_[i].life) {
            killTween(i);
            continue;
        }
        t.elapsed += t.unscaled ? udt : dt;
        // Elapsed time includes the delay, so whatever a frame runs past the delay already counts
        // towards the movement.
        if (t.elapsed < t.delay) continue;
        if (!t.started) capture(t);
        const int64_t run = t.elapsed - t.delay;
        // Negative loop counts never finish here by time. A zero duration completes even an
        // endless tween, which also keeps the division below from dividing by zero.
        if (t.duration <= 0 || (t.loops > 0 && run >= t.duration * t.loops)) {
            completeTween(i);
            continue;
        }
        float f;
        if (run < t.duration) {
            f = static_cast<float>(static_cast<double>(run) * t.perTick);
        } else {
            // For a duration of 100 ticks, run = 130 is loop 1 with 30 left over, so f = 0.3, or
            // 0.7 for a yoyo on its way back.
            const int64_t loop = run / t.duration;
            f = static_cast<float>(static_cast<double>(run - loop * t.duration) * t.perTick);
            if (t.yoyo && (loop & 1)) f = 1.0f - f;
        }
        // The mirrored fraction goes through the ease, so a backward pass retraces the same curve
        // instead of easing afresh from the far end.
        apply(t, t.ease == Ease::Linear ? f : evaluateEase(t.ease, f));
    }
}

int TweenManager::kill(const Object* target, bool complete) {
    auto it = target ? perTarget_.find(target) : perTarget_.end();
    if (it == perTarget_.end()) return 0;
    // A copy: callbacks may add tweens to this target, and those are not part of this kill.
    const std::vector<uint64_t> ids = it->second;
    int hit = 0;
    for (uint64_t id : ids) {
        size_t i = indexOf(id);
        // An id may belong to a tween still waiting to be packed away, or to one that an earlier
        // callback in this loop ended; neither is counted.
        if (i == npos) continue;
        ++hit;
        if (complete)
            completeTween(i);
        else
            killTween(i);
    }
    compact();
    return hit;
}

// Counts just the tweens whose state changes, so pausing the same target twice returns 0 the
// second time.
int TweenManager::pause(const Object* target) {
    auto it = target ? perTarget_.find(target) : perTarget_.end();
    if (it == perTarget_.end()) return 0;
    int hit = 0;
    for (uint64_t id : it->second)
        if (size_t i = indexOf(id); i != npos && !tweens_[i].paused) {
            tweens_[i].paused = true;
            ++hit;
        }
    return hit;
}

int TweenManager::resume(const Object* target) {
    auto it = target ? perTarget_.find(target) : perTarget_.end();
    if (it == perTarget_.end()) return 0;
    int hit = 0;
    for (uint64_t id : it->second)
        if (size_t i = indexOf(id); i != npos && tweens_[i].paused) {
            tweens_[i].paused = false;
            ++hit;
        }
    return hit;
}

bool TweenManager::isTweening(const Object* target) const {
    auto it = target ? perTarget_.find(target) : perTarget_.end();
    if (it == perTarget_.end()) return false;
    // Dead ids stay listed until packing, so finding the target in the map is not enough. Delayed
    // and paused tweens count as live.
    return std::any_of(it->second.begin(), it->second.end(), [&](uint64_t id) { return indexOf(id) != npos; });
}

void TweenManager::killAll() {
    // This only marks slots, so a pass in progress can carry on over them and skip the rest as
    // dead.
    for (size_t i = 0; i < tweens_.size(); ++i) killTween(i);
    compact();
}

size_t TweenManager::activeCount() const { return tweens_.size() - dead_; }

void TweenManager::reserve(size_t capacity) {
    if (capacity <= tweens_.capacity()) return;
    tweens_.reserve(capacity);
    extras_.reserve(capacity);
    ids_.reserve(capacity);
}

void TweenManager::setCapacity(size_t tweens, size_t) { reserve(tweens); }

void TweenManager::dropTarget(Object* target) {
    auto it = target ? perTarget_.find(target) : perTarget_.end();
    if (it == perTarget_.end()) return;
    for (uint64_t id : it->second)
        if (size_t i = indexOf(id); i != npos) killTween(i);
    // If packing is put off, the dead ids stay under the old address. A new object placed there is
    // unaffected, because lookups skip them.
    compact();
}

void TweenManager::clearAll() {
    // The lists cannot be emptied under a running pass or callback, so here the tweens are just
    // marked dead and a later compact() removes them.
    if (busy_ > 0) {
        killAll();
        return;
    }
    Busy busy(busy_); // dropped callbacks may reach back in here
    std::vector<Extra> gone;
    // The callbacks are moved aside and destroyed last, when all lists are empty and agree with
    // each other, since destroying what they captured may call into the manager.
    gone.swap(extras_);
    // The swap took the storage along, so room is set aside again for later tweens.
    extras_.reserve(gone.capacity());
    tweens_.clear();
    ids_.clear();
    perTarget_.clear();
    dead_ = 0;
    gone.clear();
}

// Packs in place and in order, which keeps ids_ sorted: r visits each slot and w is where the next
// live one goes. With 100 slots, packing starts at 25 dead ones.
void TweenManager::compact() {
    // Indices must hold while a pass or a callback is under way. Dead tweens are skipped
    // cheaply, so the lists are packed only once they make up a good part of them.
    if (busy_ > 0 || dead_ == 0 || dead_ * 4 < tweens_.size()) return;
    Busy busy(busy_); // dropped callbacks may reach back in here
    size_t w = 0;
    for (size_t r = 0; r < tweens_.size(); ++r) {
        if (tweens_[r].dead) {
            // The target may be gone by now, so its address serves purely as a map key and is not
            // followed.
            auto it = perTarget_.find(tweens_[r].target);
            if (it != perTarget_.end()) {
                auto& list = it->second;
                list.erase(std::remove(list.begin(), list.end(), ids_[r]), list.end());
                if (list.empty()) perTarget_.erase(it);
            }
            continue;
        }
        // Before the first dead slot w equals r, and moving an Extra onto itself could lose its
        // callback.
        if (w != r) {
            tweens_[w] = tweens_[r];
            extras_[w] = std::move(extras_[r]);
            ids_[w] = ids_[r];
        }
        ++w;
    }
    tweens_.resize(w);
    extras_.erase(extras_.begin() + static_cast<std::ptrdiff_t>(w), extras_.end());
    ids_.resize(w);
    dead_ = 0;
}

} // namespace qf
