#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/RectTransform.hpp"

// Keeps an interface element over a world object as the local player's camera sees it; behind the
// camera the element goes far off screen.
class ui_OnScreenIndicator : public engine::Behaviour {
public:
    static constexpr float kOffScreen = -1000.0f;

    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    float smooth = 0.75f;

    void UpdatePosition();

protected:
    void LateUpdate() override;
    void OnDisable() override { target = {}; }
};
