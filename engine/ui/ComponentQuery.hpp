#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// Visits the enabled components of an object that are a T (a class or an interface), in order.
// The transform and the rectangle are passed over without a cast: interface objects carry both,
// and neither is anything else.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit&& visit) {
    for (size_t i = 1; i < object.componentCount(); ++i) {
        Component& component = object.componentAt(i);
        if constexpr (!std::is_base_of_v<T, RectTransform>)
            if (typeid(component) == typeid(RectTransform)) continue;
        if (!component.isActiveAndEnabled()) continue;
        if (auto* match = ComponentCast<T>(component)) visit(component, *match);
    }
}

template <class T>
std::vector<T*> EnabledComponents(const SceneObject& object) {
    std::vector<T*> found;
    ForEachEnabled<T>(object, [&](Component&, T& match) { found.push_back(&match); });
    return found;
}

}  // namespace engine::ui
