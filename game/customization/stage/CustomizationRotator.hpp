#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Customization_Player::Scripts::UI::Rotators {

// Turns the character on the stage by a pointer drag over its control, or with the gamepad's stick.
class CustomizationRotator : public engine::Behaviour, public engine::ui::IDragHandler {
public:
    static constexpr int32_t kHorizontalAction = 97;
    static constexpr int32_t kVerticalAction = 71;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _uiRotationSpeed{0.0f, 0.3f, 0.0f};         // degrees per unit of drag
    engine::Vector3 _gamepadRotationSpeed{0.0f, 120.0f, 0.0f};  // degrees per second at full stick
    bool _relative = false;                                     // in the object's own space

    // Turns by the Euler angles in degrees.
    void RotateTransform(const engine::Vector3& rotation);
    // Vertical dragging turns about x, horizontal about y.
    void OnDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Update() override;
};

}  // namespace Customization_Player::Scripts::UI::Rotators
