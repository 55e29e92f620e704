#pragma once

#include <functional>

#include "engine/core/Object.hpp"

namespace content {

// A click handler calling the window's method while the window is alive.
template <class W>
std::function<void()> Call(W& window, void (W::*handler)()) {
    const engine::Ref<W> ref(window);
    return [ref, handler] {
        if (ref) (ref.get()->*handler)();
    };
}

}  // namespace content
