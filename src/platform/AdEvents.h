// Ad platform events: listeners that can be detached by id, and the queue that hands
// events raised on any thread to the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace qf {

class Engine;

// Listeners of one platform event. A listener detached while the event runs is not called.
template <class... Args>
class AdEvent {
public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for disconnect; 0 for an empty function.
    int connect(Fn fn) {
        if (!fn) return 0;
        int id = ++lastId_;
        fns_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    void disconnect(int id) {
        std::erase_if(fns_, [id](const Entry& e) { return e.id == id; });
    }
    size_t listenerCount() const { return fns_.size(); }

    void raise(Args... args) const {
        auto fns = fns_;
        for (auto& e : fns)
            if (connected(e.id)) (*e.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Fn> fn;
    };
    bool connected(int id) const {
        for (auto& e : fns_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> fns_;
    int lastId_ = 0;
};

// Events posted from any thread wait here until the main thread drains them in a frame.
class AdEventQueue {
public:
    void post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    // Runs what was posted before the call; what those post waits for the next drain.
    void drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(pending_);
        }
        for (auto& fn : now)
            if (fn) fn();
    }
    size_t pendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// Base of every ad platform: polled once a frame on the main thread, where it applies its
// queued events and runs its own timers.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void poll(Engine&) { events.drain(); }

    AdEventQueue events;
};

} // namespace qf
