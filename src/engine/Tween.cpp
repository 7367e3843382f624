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

// Exact at both ends, so a finished tween lands on its value to the bit.
inline float mix(float a, float b, float p) {
    if (p == 1.0f) return b;
    if (p == 0.0f) return a;
    return a + (b - a) * p;
}

// Counts a pass, callback or packing in progress for as long as it lasts, throw or not.
struct Busy {
    int& n;
    explicit Busy(int& c) : n(c) { ++n; }
    ~Busy() { --n; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

Transform& asTransform(Object* o) { return *static_cast<Transform*>(static_cast<Component*>(o)); }
Image& asImage(Object* o) { return *static_cast<Image*>(static_cast<Component*>(o)); }

} // namespace

// Handle.

bool TweenHandle::isActive() const { return manager_ && manager_->find(id_) != nullptr; }

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr; t && !t->started)
        t->delay = std::max<int64_t>(0, Time::toTicks(seconds));
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) {
        t->loops = count == 0 ? 1 : count;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::setUpdate(bool ignoreTimeScale) {
    if (auto* t = manager_ ? manager_->find(id_) : nullptr) t->unscaled = ignoreTimeScale;
    return *this;
}

void TweenHandle::kill(bool complete) {
    if (!manager_) return;
    TweenManager::Tween* t = manager_->find(id_);
    if (!t) return;
    if (complete)
        manager_->completeTween(static_cast<size_t>(t - manager_->tweens_.data()));
    else
        manager_->killTween(*t);
}

// Manager.

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::add(Object& target, Engine& engine, Kind kind, const float* to, int count, float duration) {
    engine_ = &engine;
    time_ = &engine.time();
    Tween t;
    t.id = nextId_++;
    t.target = &target;
    t.key = &target;
    t.kind = kind;
    t.frame = time_->frameCount();
    t.duration = Time::toTicks(duration);
    std::copy(to, to + count, t.to);
    tweens_.push_back(std::move(t));
    ++perTarget_[&target];
    return TweenHandle(this, tweens_.back().id);
}

TweenHandle TweenManager::scale(Transform& target, float to, float duration) { return scale(target, Vec2{to, to}, duration); }

TweenHandle TweenManager::scale(Transform& target, Vec2 to, float duration) {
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
    tweens_.back().power = power;
    tweens_.back().hops = std::max(1, count);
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

TweenManager::Tween* TweenManager::find(uint64_t id) {
    return const_cast<Tween*>(static_cast<const TweenManager*>(this)->find(id));
}

const TweenManager::Tween* TweenManager::find(uint64_t id) const {
    if (id == 0 || tweens_.empty()) return nullptr;
    // The fluent set-up asks for the newest tween, so look there first.
    const Tween* hit = nullptr;
    if (tweens_.back().id == id) {
        hit = &tweens_.back();
    } else {
        auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const Tween& t, uint64_t v) { return t.id < v; });
        if (it != tweens_.end() && it->id == id) hit = &*it;
    }
    return hit && !hit->dead ? hit : nullptr;
}

void TweenManager::killTween(Tween& t) {
    if (t.dead) return;
    t.dead = true;
    ++dead_;
}

void TweenManager::capture(Tween& t) {
    t.started = true;
    Object* o = t.target.get();
    if (!o) return;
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

void TweenManager::apply(Tween& t, float p) {
    Object* o = t.target.get();
    if (!o) return;
    switch (t.kind) {
    case Kind::Scale: asTransform(o).localScale = {mix(t.from[0], t.to[0], p), mix(t.from[1], t.to[1], p)}; break;
    case Kind::Move: asTransform(o).setPosition({mix(t.from[0], t.to[0], p), mix(t.from[1], t.to[1], p)}); break;
    case Kind::MoveLocal: asTransform(o).localPosition = {mix(t.from[0], t.to[0], p), mix(t.from[1], t.to[1], p)}; break;
    case Kind::Rotate: {
        Transform& tr = asTransform(o);
        float parent = tr.rotation() - tr.localRotation;
        tr.localRotation = mix(t.from[0], t.to[0], p) - parent;
        break;
    }
    case Kind::Jump: {
        Vec2 at{mix(t.from[0], t.to[0], p), mix(t.from[1], t.to[1], p)};
        // Each hop is a parabola over its share of the way; the last one lands on the target.
        float q = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(t.hops);
        float f = q - std::floor(q);
        if (p < 1.0f) at.y += t.power * 4.0f * f * (1.0f - f);
        asTransform(o).setPosition(at);
        break;
    }
    case Kind::Fade: asImage(o).color.a = mix(t.from[0], t.to[0], p); break;
    case Kind::Fill: asImage(o).setFillAmount(mix(t.from[0], t.to[0], p)); break;
    case Kind::Colour:
        asImage(o).color = {mix(t.from[0], t.to[0], p), mix(t.from[1], t.to[1], p), mix(t.from[2], t.to[2], p),
                            mix(t.from[3], t.to[3], p)};
        break;
    }
}

void TweenManager::completeTween(size_t index) {
    Tween& t = tweens_[index];
    if (t.dead) return;
    killTween(t);
    if (!t.target) return; // a destroyed target goes quietly
    if (!t.started) capture(t);
    // A yoyo with an even number of loops ends where it began.
    bool backAtStart = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
    apply(t, backAtStart ? 0.0f : 1.0f);
    // Moved out first: the callback may add tweens and move the list.
    std::function<void()> fn = std::move(t.onComplete);
    if (!fn) return;
    Busy busy(busy_);
    try {
        fn();
    } catch (const std::exception& ex) {
        // Like a failing hook: logged with its object, and the frame goes on.
        const Object* o = tweens_[index].target.get();
        const Component* c = dynamic_cast<const Component*>(o);
        const GameObject* g = c ? c->gameObject() : nullptr;
        engine_->platform().log("Tween callback on \"" + (g ? g->path() : std::string()) + "\" failed: " + ex.what());
    }
}

void TweenManager::update() {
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
        Tween& t = tweens_[i];
        if (t.dead || t.paused || t.frame >= frame) continue;
        if (!t.target) {
            killTween(t);
            continue;
        }
        t.elapsed += t.unscaled ? udt : dt;
        if (t.elapsed < t.delay) continue;
        if (!t.started) capture(t);
        const int64_t run = t.elapsed - t.delay;
        if (t.duration <= 0 || (t.loops > 0 && run >= t.duration * t.loops)) {
            completeTween(i);
            continue;
        }
        const int64_t loop = run / t.duration;
        float f = static_cast<float>(static_cast<double>(run - loop * t.duration) / static_cast<double>(t.duration));
        if (t.loopType == LoopType::Yoyo && (loop & 1)) f = 1.0f - f;
        apply(t, t.ease == Ease::Linear ? f : evaluateEase(t.ease, f));
    }
}

int TweenManager::kill(const Object* target, bool complete) {
    if (!target || !perTarget_.count(target)) return 0;
    int hit = 0;
    // Tweens that the callbacks below make are not part of this kill.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        if (tweens_[i].dead || tweens_[i].key != target) continue;
        ++hit;
        if (complete)
            completeTween(i);
        else
            killTween(tweens_[i]);
    }
    compact();
    return hit;
}

int TweenManager::pause(const Object* target) {
    if (!target || !perTarget_.count(target)) return 0;
    int hit = 0;
    for (Tween& t : tweens_)
        if (!t.dead && t.key == target && !t.paused) {
            t.paused = true;
            ++hit;
        }
    return hit;
}

int TweenManager::resume(const Object* target) {
    if (!target || !perTarget_.count(target)) return 0;
    int hit = 0;
    for (Tween& t : tweens_)
        if (!t.dead && t.key == target && t.paused) {
            t.paused = false;
            ++hit;
        }
    return hit;
}

bool TweenManager::isTweening(const Object* target) const {
    if (!target || !perTarget_.count(target)) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return !t.dead && t.key == target; });
}

void TweenManager::killAll() {
    for (Tween& t : tweens_) killTween(t);
    compact();
}

size_t TweenManager::activeCount() const { return tweens_.size() - dead_; }

void TweenManager::reserve(size_t capacity) {
    if (capacity > tweens_.capacity()) tweens_.reserve(capacity);
}

void TweenManager::setCapacity(size_t tweens, size_t) { reserve(tweens); }

void TweenManager::dropTarget(Object* target) {
    if (!target || !perTarget_.count(target)) return;
    for (Tween& t : tweens_)
        if (t.key == target) killTween(t);
    compact();
}

void TweenManager::clearAll() {
    if (busy_ > 0) {
        killAll();
        return;
    }
    Busy busy(busy_);
    std::vector<Tween> gone;
    gone.swap(tweens_);
    tweens_.reserve(gone.capacity());
    perTarget_.clear();
    dead_ = 0;
    gone.clear();
}

void TweenManager::compact() {
    // Indices must hold while a pass or a callback is under way. Dead tweens are skipped
    // cheaply, so the list is packed only once they make up a good part of it.
    if (busy_ > 0 || dead_ == 0 || dead_ * 4 < tweens_.size()) return;
    Busy busy(busy_); // dropped callbacks may reach back in here
    size_t w = 0;
    for (size_t r = 0; r < tweens_.size(); ++r) {
        Tween& t = tweens_[r];
        if (t.dead) {
            auto c = perTarget_.find(t.key);
            if (c != perTarget_.end() && --c->second == 0) perTarget_.erase(c);
            continue;
        }
        if (w != r) tweens_[w] = std::move(t);
        ++w;
    }
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(w), tweens_.end());
    dead_ = 0;
}

} // namespace qf
