// Resumable routines (C++20 coroutines) owned by components, resumed once per frame.
#pragma once

#include "engine/DelayedCalls.h"
#include "engine/Time.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace qf {

class Component;
class Engine;
class GameObject;

// What a routine can wait for. Every wait lasts at least until the next frame.
struct WaitForSeconds { // scaled game time
    double seconds = 0.0;
};
struct WaitForSecondsRealtime { // unscaled time
    double seconds = 0.0;
};
struct WaitForFrame {}; // one frame, whatever the time scale
struct WaitUntil {      // asked once a frame from the next frame on
    // A constructor rather than an aggregate: g++ 12 frees the condition of an aggregate
    // temporary twice when a routine is stopped while it waits on it.
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
};
inline WaitForFrame nextFrame() { return {}; }

// The coroutine type of a routine body:
//   Routine blink() { for (;;) { flip(); co_await WaitForSeconds{0.5}; } }
// A body may also co_await another Routine, which runs as part of it until it ends.
// Parameters are copied into the routine's frame, so pass what the body needs as arguments
// of a member or free function; a capturing lambda that is itself the body dies before it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Filled by the body when it suspends: its wait and the innermost routine to resume.
    struct Step {
        enum class Kind : uint8_t { Seconds, Realtime, Frame, Until };
        Kind kind = Kind::Frame;
        int64_t ticks = 0;
        Handle leaf;
    };

    struct promise_type {
        Step* step = nullptr;
        Handle parent; // set while this routine runs as a wait of another
        std::function<bool()> until; // the condition of a WaitUntil, kept in the frame
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Lazy, so the scheduler can register the routine before its body runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Each wait files itself in the step; the scheduler stamps when it began.
        std::suspend_always await_transform(WaitForSeconds w) { return wait(Step::Kind::Seconds, w.seconds); }
        std::suspend_always await_transform(WaitForSecondsRealtime w) { return wait(Step::Kind::Realtime, w.seconds); }
        std::suspend_always await_transform(WaitForFrame) { return wait(Step::Kind::Frame, 0.0); }
        std::suspend_always await_transform(WaitUntil&& w) {
            until = std::move(w.condition);
            return wait(Step::Kind::Until, 0.0);
        }
        std::suspend_always wait(Step::Kind kind, double seconds) {
            step->kind = kind;
            step->ticks = seconds > 0.0 ? Time::toTicks(seconds) : 0;
            return {};
        }
        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over; the caller destroys it.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await of a nested routine: it starts at once and its caller goes on when it ends.
struct Routine::promise_type::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return NestedAwaiter{std::move(child)};
}

// Names one started routine. Empty when the start was refused; stale handles are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const { return id_ != 0; }
    uint64_t id() const { return id_; }
    void reset() { id_ = 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body up to its first wait. Refused (empty handle, logged) on an inactive object.
    RoutineHandle start(Component& owner, Routine routine);
    // Destroys the routine's frame; unknown, finished or foreign handles do nothing.
    void stop(const RoutineHandle& handle, const Component* owner = nullptr);
    void stopRoutinesOf(const Component* owner);
    bool isRunning(const RoutineHandle& handle) const;
    size_t runningCount() const;

    // Resumes every routine whose wait is over, in start order, then the due delayed calls.
    // Called once per frame after the updates.
    void update();
    // The owner is going away: its routines and its delayed calls.
    void stopOwner(Component* owner);
    // Every routine of every component on the object (deactivation, destruction).
    void stopObject(GameObject* object);
    void clearAll();

    DelayedCalls& delayedCalls() { return delayed_; }

private:
    struct Entry {
        uint64_t id = 0;
        const Component* owner = nullptr;
        const GameObject* object = nullptr;
        Routine::Handle root;
        Routine::Handle leaf;
        Routine::Step::Kind kind = Routine::Step::Kind::Frame;
        bool running = false;
        bool dead = false;
        uint64_t frame = 0; // the frame the wait began in
        int64_t due = 0;    // tick count that ends a seconds wait
    };

    size_t indexOf(uint64_t id) const;
    // Resumes entry i's innermost routine and files its next wait (or ends it).
    void resume(size_t i);
    void resumeDue();
    void kill(size_t i);
    void fail(const Component* owner, std::exception_ptr error);
    bool waitOver(size_t i);
    void compact();

    Engine* engine_ = nullptr;
    const Time* time_ = nullptr;
    std::vector<Entry> entries_; // in start order, so ids ascend
    uint64_t nextId_ = 1;
    int depth_ = 0;              // resumes in progress (routines may start or stop routines)
    bool updating_ = false;
    bool anyDead_ = false;
    DelayedCalls delayed_;
};

} // namespace qf
