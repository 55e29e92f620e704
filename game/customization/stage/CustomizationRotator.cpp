/*
 * Turns the target transform from two sources, pointer drags and per-frame gamepad axes, both
 * ending in RotateTransform.
 */
#include "game/customization/stage/CustomizationRotator.hpp"

#include "engine/core/App.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/ui/EventData.hpp"
#include "game/customization/screen/ScreenServices.hpp"

namespace Customization_Player::Scripts::UI::Rotators {

void CustomizationRotator::RotateTransform(const engine::Vector3& rotation) {
    if (_transform) _transform->Rotate(rotation, _relative);
}

void CustomizationRotator::OnDrag(engine::ui::PointerEventData& eventData) {
    // With the default speeds, a drag of 100 units sideways turns 30 degrees about y, and vertical
    // dragging turns nothing.
    RotateTransform({eventData.delta.y * _uiRotationSpeed.x, eventData.delta.x * _uiRotationSpeed.y, 0.0f});
}

void CustomizationRotator::Update() {
    const engine::InputPlayer* player = customization_screen::GamepadPlayer();
    if (!player) return;
    // A held stick reports a position, not a movement, so it is scaled by frame time; drag deltas
    // need no such scaling.
    const float seconds = engine::App::Current().time().deltaTime();
    const float horizontal = player->GetAxis(kHorizontalAction);
    const float vertical = player->GetAxis(kVerticalAction);
    if (horizontal != 0.0f || vertical != 0.0f)
        RotateTransform({horizontal * _gamepadRotationSpeed.x * seconds,
                         vertical * _gamepadRotationSpeed.y * seconds, 0.0f});
}

}  // namespace Customization_Player::Scripts::UI::Rotators
