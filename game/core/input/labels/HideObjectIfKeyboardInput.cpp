/*
 * Polls the device state on every update and sets all listed objects active or inactive to match,
 * skipping empty references.
 */
#include "game/core/input/labels/HideObjectIfKeyboardInput.hpp"

#include "game/core/input/labels/InputGlyphs.hpp"

namespace Project::Scripts::InputSystem::Scripts::UI {

void HideObjectIfKeyboardInput::Update() {
    if (Torvane::InputSystem::IsGamepadInUse())
        Show();
    else
        Hide();
}

void HideObjectIfKeyboardInput::SetShown(bool shown) {
    for (const auto& object : _hideObjects)
        if (object) object->SetActive(shown);
}

}  // namespace Project::Scripts::InputSystem::Scripts::UI
