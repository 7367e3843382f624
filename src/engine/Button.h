// A tappable button: click listeners added at run time and an interactable switch.
#pragma once

#include "engine/Component.h"

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace qf {

// Listeners of one event, called in the order they were added.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    void addListener(Fn fn) {
        if (fn) fns_.push_back(std::move(fn));
    }
    void removeAllListeners() { fns_.clear(); }
    size_t listenerCount() const { return fns_.size(); }
    // A listener may add or clear listeners; the call runs over the list as it was.
    void invoke(Args... args) const {
        auto fns = fns_;
        for (auto& f : fns) f(args...);
    }

private:
    std::vector<Fn> fns_;
};

class Button : public Component {
    QF_COMPONENT(Button)
public:
    // Off: the button still catches taps (its image does) but fires nothing.
    bool interactable = true;

    Listeners<> onClick;

    void addListener(std::function<void()> fn) { onClick.addListener(std::move(fn)); }
    // Binds an argument now (an int level, a scene name) and passes it on every click.
    template <class Fn, class Arg>
        requires std::invocable<Fn&, const Arg&>
    void addListener(Fn fn, Arg arg) {
        onClick.addListener([fn = std::move(fn), arg = std::move(arg)]() mutable { fn(arg); });
    }
    void removeAllListeners() { onClick.removeAllListeners(); }
    size_t listenerCount() const { return onClick.listenerCount(); }

    // What a tap does: fires the listeners when interactable and active.
    void click();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
