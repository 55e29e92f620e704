#include "game/customization/ColorPickerGamepadSupport.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"

void ColorPickerGamepadSupport::Update() {
    if (!window || !window->CanControlGamepad()) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!input || !input->IsGamepadInput() || !input->Player()) return;
    const engine::InputPlayer& player = *input->Player();
    const float x = player.GetAxis(kMarkerX);
    const float y = player.GetAxis(kMarkerY);
    if (x != 0.0f || y != 0.0f) MoveMarker(x, y);
    if (player.GetButtonDown(kCancel)) {
        window->Button_Close();
        return;
    }
    if (player.GetButtonDown(kSubmit)) window->Button_Accept();
}

void ColorPickerGamepadSupport::MoveMarker(float x, float y) {
    if (!window->colorSelectorRT || !window->colorPickerRT || !window->colorField) return;
    const engine::Vector2 half = window->colorPickerRT->rect().size() * 0.5f;
    const float step = speed * engine::App::Current().time().deltaTime();
    engine::Vector2 at = window->colorSelectorRT->anchoredPosition() + engine::Vector2{x, y} * step;
    at.x = std::clamp(at.x, -half.x, half.x);
    at.y = std::clamp(at.y, -half.y, half.y);
    window->colorSelectorRT->SetAnchoredPosition(at);
    window->colorField->PickAtLocal(at);
}
