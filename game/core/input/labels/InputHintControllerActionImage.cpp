/*
 * Picks the sprite for an action's gamepad glyph each time the component is enabled.
 */
#include "game/core/input/labels/InputHintControllerActionImage.hpp"

#include "game/core/input/labels/InputGlyphs.hpp"

namespace Torvane::UI::ButtonActions {

void InputHintControllerActionImage::UpdateUI() {
    if (!image) return;
    if (InputSystem::IsGamepadInUse()) {
        if (const auto glyph = InputSystem::GlyphForAction(actionName)) {
            // An earlier call may have disabled the image, so it is switched on again here.
            image->SetEnabled(true);
            image->SetSpriteName(InputSystem::SpriteName(*glyph));
            return;
        }
    }
    if (disableForNoneController) image->SetEnabled(false);
}

}  // namespace Torvane::UI::ButtonActions
