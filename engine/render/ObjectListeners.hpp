#pragma once

#include "engine/core/SceneObject.hpp"

namespace engine {

// Calls `notify` with every active and enabled component of `object` that implements `Listener`,
// in component order.
template <class Listener, class Notify>
void NotifyListeners(const SceneObject& object, Notify&& notify) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.componentAt(i);
        if (!component.isActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<Listener*>(&component)) notify(*listener);
    }
}

}  // namespace engine
