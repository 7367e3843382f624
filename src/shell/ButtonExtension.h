// Helpers that bind actions, with or without a fixed argument, to a button's clicks.
#pragma once

#include "engine/Button.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace qf {

struct ButtonExtension {
    // Runs action on every click.
    static void AddEventListener(Button* button, std::function<void()> action) {
        if (button) button->addListener(std::move(action));
    }
    // Runs action with the value captured now, on every click.
    template <class T>
    static void AddEventListener(Button* button, T param, std::type_identity_t<std::function<void(T)>> onClick) {
        if (!button || !onClick) return;
        button->addListener([param = std::move(param), onClick = std::move(onClick)] { onClick(param); });
    }
};

} // namespace qf
