#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Raycast.hpp"

// A pointer raycast filter: its object can be hit only while it is active in the hierarchy.
class IgnoreUiRaycastWhenInactive : public engine::Behaviour, public engine::ui::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const engine::Vector2& /*screenPoint*/,
                                const engine::Camera* /*eventCamera*/) const override {
        return gameObject().activeInHierarchy();
    }
};
