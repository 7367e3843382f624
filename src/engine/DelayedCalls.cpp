/*
 * Keeps named callbacks for components and runs them once their due tick has come, on scaled or
 * unscaled time. The Component methods at the end forward here through the engine's routines.
 * Cancelling or running a call just marks it dead; compact removes dead entries later, because
 * update holds indices into the list while callbacks are free to add or cancel calls.
 */
#include "engine/DelayedCalls.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/Time.h"

#include <algorithm>

namespace qf {

void DelayedCalls::invoke(Component& owner, const std::string& name, float delay, std::function<void()> fn,
                          bool unscaled) {
    if (owner.isDestroyed() || !owner.gameObject()) return;
    engine_ = &owner.engine();
    time_ = &engine_->time();
    Call c;
    c.owner = &owner;
    c.life = owner.lifeToken();
    c.name = name;
    c.unscaled = unscaled;
    // A negative delay counts as 0. The due tick is absolute on the chosen clock, so update must
    // compare it with that same clock.
    c.due = (unscaled ? time_->unscaledTicks() : time_->ticks()) + std::max<int64_t>(0, Time::toTicks(delay));
    // The frame of the request is kept so that even a zero delay waits for a later frame.
    c.frame = time_->frameCount();
    c.fn = std::move(fn);
    calls_.push_back(std::move(c));
}

void DelayedCalls::cancel(const Component& owner, const std::string& name) {
    for (Call& c : calls_)
        if (!c.dead && c.owner == &owner && c.name == name) {
            // Marked, not erased: during update the collected indices must stay valid, and the
            // mark is what makes update skip this call.
            c.dead = true;
            anyDead_ = true;
        }
    compact();
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (Call& c : calls_)
        if (!c.dead && c.owner == &owner) {
            c.dead = true;
            anyDead_ = true;
        }
    compact();
}

bool DelayedCalls::isInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && c.owner == &owner && c.name == name; });
}

size_t DelayedCalls::pendingCount() const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.dead; }));
}

void DelayedCalls::update() {
    // time_ is null until the first invoke. The updating_ test turns away a nested update started
    // from a callback.
    if (!time_ || calls_.empty() || updating_) return;
    updating_ = true;
    const int64_t now = time_->ticks();
    const int64_t unscaledNow = time_->unscaledTicks();
    const uint64_t frame = time_->frameCount();
    // Calls made by the callbacks below land after n and wait for a later frame.
    dueScratch_.clear();
    for (size_t i = 0, n = calls_.size(); i < n; ++i) {
        const Call& c = calls_[i];
        // A call made in frame 10 with delay 0 is already due but fails c.frame < frame until
        // frame 11.
        if (!c.dead && c.frame < frame && c.due <= (c.unscaled ? unscaledNow : now)) dueScratch_.push_back(i);
    }
    // Calls run by due tick, not by request: dues 30, 10, 10 at indices 0, 1, 2 run as 1, 2, 0,
    // the stable sort keeping ties in the order they were added.
    std::stable_sort(dueScratch_.begin(), dueScratch_.end(),
                     [&](size_t a, size_t b) { return calls_[a].due < calls_[b].due; });
    std::vector<size_t> due;
    due.swap(dueScratch_);
    for (size_t i : due) {
        Call& c = calls_[i];
        if (c.dead) continue; // cancelled by an earlier callback
        // Dead before it runs, so isInvoking is already false inside the callback and a call made
        // there under the same name is a separate entry.
        c.dead = true;
        anyDead_ = true;
        // The owner is gone, so its callback must not run and c.owner must not be followed.
        if (c.life.expired()) continue;
        // Moved out first: the callback may add calls and move the list.
        std::function<void()> fn = std::move(c.fn);
        // Copied for the log message, since c may dangle once the callback has grown the list.
        const Component* owner = c.owner;
        const std::string name = c.name;
        if (!fn) continue;
        try {
            fn();
        } catch (const std::exception& ex) {
            // Like a failing hook: logged with its object, and the frame goes on.
            const GameObject* o = owner->gameObject();
            engine_->platform().log(std::string(owner->typeName()) + ".invoke \"" + name + "\" on \"" +
                                    (o ? o->path() : std::string()) + "\" failed: " + ex.what());
        }
    }
    due.clear();
    // Hands the emptied buffer back so the next frame reuses its capacity.
    dueScratch_.swap(due);
    updating_ = false;
    // Compaction was held back while updating_ was set, so entries that died during the loop leave
    // the list here.
    compact();
}

void DelayedCalls::clearAll() {
    // When called from a callback, the marks stop the rest of that frame's due calls, and removal
    // waits for the end of update.
    for (Call& c : calls_) c.dead = true;
    anyDead_ = !calls_.empty();
    compact();
}

void DelayedCalls::compact() {
    if (updating_ || !anyDead_) return;
    // Callbacks destroyed here may run code that adds calls; take them out of the list first.
    std::vector<Call> gone;
    // A stable partition keeps the live calls in the order they were added, which the tie rule in
    // update depends on.
    auto keep = std::stable_partition(calls_.begin(), calls_.end(), [](const Call& c) { return !c.dead; });
    gone.assign(std::make_move_iterator(keep), std::make_move_iterator(calls_.end()));
    calls_.erase(keep, calls_.end());
    // Cleared before gone is destroyed at the closing brace, so code run by those destructors
    // finds the list and the flag consistent.
    anyDead_ = false;
}

// The component's own entry points.

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    // engine() dereferences a pointer that is set together with gameObject_, so a detached
    // component has to return first; the methods below do the same.
    if (!gameObject_) return;
    engine().routines().delayedCalls().invoke(*this, name, delay, std::move(fn));
}

void Component::invokeUnscaled(const std::string& name, float delay, std::function<void()> fn) {
    if (!gameObject_) return;
    engine().routines().delayedCalls().invoke(*this, name, delay, std::move(fn), true);
}

void Component::cancelInvoke(const std::string& name) {
    if (!gameObject_) return;
    engine().routines().delayedCalls().cancel(*this, name);
}

void Component::cancelInvoke() {
    if (!gameObject_) return;
    engine().routines().delayedCalls().cancelAll(*this);
}

bool Component::isInvoking(const std::string& name) const {
    if (!gameObject_) return false;
    return engine().routines().delayedCalls().isInvoking(*this, name);
}

} // namespace qf
