#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Time.h"

#include <algorithm>

namespace qf {

// Routine and its awaiters.

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) std::exchange(handle_, {}).destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A nested routine hands control straight back to the routine that awaited it.
    Handle parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    Step* step = h.promise().step;
    parent.promise().step = step;
    if (step) step->leaf = parent;
    return parent;
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle parent) noexcept {
    Handle c = child.handle_;
    c.promise().parent = parent;
    c.promise().step = parent.promise().step;
    c.promise().step->leaf = c;
    return c; // the child runs now, up to its own first wait
}

void Routine::promise_type::NestedAwaiter::await_resume() {
    if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

// The scheduler.

RoutineScheduler::~RoutineScheduler() { clearAll(); }

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    GameObject* object = owner.gameObject();
    if (!routine || !object) return {};
    if (owner.isDestroyed() || object->destroyed() || !object->activeInHierarchy()) {
        owner.engine().platform().log("Routine not started: the object \"" + object->path() + "\" is inactive");
        return {};
    }
    engine_ = &owner.engine();
    time_ = &engine_->time();
    Entry e;
    e.id = nextId_++;
    e.owner = &owner;
    e.object = object;
    e.root = routine.release();
    e.leaf = e.root;
    entries_.push_back(std::move(e));
    const uint64_t id = entries_.back().id;
    resume(entries_.size() - 1);
    compact();
    return RoutineHandle(id);
}

size_t RoutineScheduler::indexOf(uint64_t id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? static_cast<size_t>(it - entries_.begin()) : entries_.size();
}

inline void RoutineScheduler::resume(size_t i) {
    Routine::Step step;
    Routine::Handle leaf = entries_[i].leaf;
    step.leaf = leaf;
    leaf.promise().step = &step;
    entries_[i].running = true;
    ++depth_;
    leaf.resume();
    --depth_;
    // The body may have started routines, so the list may have moved.
    Entry& e = entries_[i];
    e.running = false;
    if (e.dead || e.root.done()) {
        std::exception_ptr error = e.dead ? nullptr : e.root.promise().error;
        const Component* owner = e.owner;
        kill(i);
        if (error) fail(owner, error);
        return;
    }
    e.leaf = step.leaf;
    e.kind = step.kind;
    e.frame = time_->frameCount();
    switch (step.kind) {
    case Routine::Step::Kind::Seconds: e.due = time_->ticks() + step.ticks; break;
    case Routine::Step::Kind::Realtime: e.due = time_->unscaledTicks() + step.ticks; break;
    case Routine::Step::Kind::Until: break;
    case Routine::Step::Kind::Frame: break;
    }
}

void RoutineScheduler::fail(const Component* owner, std::exception_ptr error) {
    // Like a failing hook: logged with its object, and the frame goes on.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        const GameObject* o = owner->gameObject();
        engine_->platform().log(std::string(owner->typeName()) + " routine on \"" + (o ? o->path() : std::string()) +
                                "\" failed: " + ex.what());
    }
}

void RoutineScheduler::kill(size_t i) {
    Entry& e = entries_[i];
    if (!e.dead) {
        e.dead = true;
        anyDead_ = true;
    }
    // A routine that stops itself keeps its frame until its resume returns.
    if (e.running || !e.root) return;
    Routine::Handle root = std::exchange(e.root, {});
    e.leaf = {};
    // Destroying the frame runs the body's destructors, which may start or stop routines.
    root.destroy();
}

bool RoutineScheduler::waitOver(size_t i) {
    const Entry& e = entries_[i];
    if (e.frame >= time_->frameCount()) return false;
    switch (e.kind) {
    case Routine::Step::Kind::Frame: return true;
    case Routine::Step::Kind::Seconds: return time_->ticks() >= e.due;
    case Routine::Step::Kind::Realtime: return time_->unscaledTicks() >= e.due;
    case Routine::Step::Kind::Until: {
        std::function<bool()>& condition = e.leaf.promise().until;
        if (!condition) return true;
        // Counted as running, so a condition that stops its own routine keeps the frame alive.
        entries_[i].running = true;
        ++depth_;
        struct Done {
            RoutineScheduler& s;
            size_t i;
            ~Done() {
                --s.depth_;
                s.entries_[i].running = false;
            }
        } done{*this, i};
        bool over = condition();
        if (over) condition = nullptr; // its captures go now rather than with the frame
        return over;
    }
    }
    return true;
}

void RoutineScheduler::update() {
    if (updating_) return;
    if (time_ && !entries_.empty()) resumeDue();
    delayed_.update();
}

void RoutineScheduler::resumeDue() {
    struct Pass {
        RoutineScheduler& s;
        explicit Pass(RoutineScheduler& r) : s(r) { s.updating_ = true; }
        ~Pass() {
            s.updating_ = false;
            s.compact();
        }
    } pass(*this);
    // Routines started during this pass wait for the next frame.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        if (entries_[i].dead) continue;
        bool over = false;
        try {
            over = waitOver(i);
        } catch (const std::exception&) {
            const Component* owner = entries_[i].owner;
            kill(i);
            fail(owner, std::current_exception());
            continue;
        }
        if (entries_[i].dead) {
            kill(i); // the condition stopped its own routine: the frame goes now
            continue;
        }
        if (over) resume(i);
    }
}

void RoutineScheduler::stop(const RoutineHandle& handle, const Component* owner) {
    if (!handle) return;
    size_t i = indexOf(handle.id());
    if (i == entries_.size() || entries_[i].dead) return;
    if (owner && entries_[i].owner != owner) return;
    kill(i);
    compact();
}

void RoutineScheduler::stopRoutinesOf(const Component* owner) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead && entries_[i].owner == owner) kill(i);
    compact();
}

bool RoutineScheduler::isRunning(const RoutineHandle& handle) const {
    if (!handle) return false;
    size_t i = indexOf(handle.id());
    return i < entries_.size() && !entries_[i].dead;
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void RoutineScheduler::stopOwner(Component* owner) {
    stopRoutinesOf(owner);
    delayed_.cancelAll(*owner);
}

void RoutineScheduler::stopObject(GameObject* object) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead && entries_[i].object == object) kill(i);
    compact();
}

void RoutineScheduler::clearAll() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].dead || entries_[i].root) kill(i);
    compact();
    delayed_.clearAll();
}

void RoutineScheduler::compact() {
    // Indices must hold while a pass or a resume is under way.
    if (updating_ || depth_ > 0 || !anyDead_) return;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead || e.root; });
    // Frames still held here belong to routines that were running when stopped; they are
    // destroyed by their resume, which is over by now.
    entries_.erase(keep, entries_.end());
    anyDead_ = std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; });
}

// The component's own entry points.

RoutineHandle Component::startCoroutine(Routine routine) {
    if (!gameObject_) return {};
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopCoroutine(const RoutineHandle& handle) {
    if (!gameObject_) return;
    engine().routines().stop(handle, this);
}

void Component::stopAllCoroutines() {
    if (!gameObject_) return;
    engine().routines().stopRoutinesOf(this);
}

} // namespace qf
