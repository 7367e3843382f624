// Delayed calls by name, per component, in scaled game time (a component's invoke).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qf {

class Component;
class Engine;
class Time;

// Calls keep their schedule while the component is disabled or its object inactive; they
// go only when cancelled or when the component is destroyed.
class DelayedCalls {
public:
    // Fires on the first frame after this one on which delay seconds of game time have passed.
    // Several calls may wait under one name.
    // Unscaled calls count real frame time, so they come also while the time scale is 0.
    void invoke(Component& owner, const std::string& name, float delay, std::function<void()> fn,
                bool unscaled = false);
    void cancel(const Component& owner, const std::string& name);
    void cancelAll(const Component& owner);
    bool isInvoking(const Component& owner, const std::string& name) const;
    size_t pendingCount() const;

    // Fires the due calls, earliest due first (ties in the order they were made).
    void update();
    void clearAll();

private:
    struct Call {
        const Component* owner = nullptr;
        std::weak_ptr<char> life;
        std::string name;
        int64_t due = 0;
        bool unscaled = false;
        uint64_t frame = 0;
        std::function<void()> fn;
        bool dead = false;
    };
    void compact();

    Engine* engine_ = nullptr;
    const Time* time_ = nullptr;
    std::vector<Call> calls_; // in the order they were made
    std::vector<size_t> dueScratch_;
    bool updating_ = false;
    bool anyDead_ = false;
};

} // namespace qf
