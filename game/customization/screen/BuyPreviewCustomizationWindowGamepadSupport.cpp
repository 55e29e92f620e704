/*
 * Polls the gamepad once a frame and turns its presses into calls on the popup's own button
 * handlers, so a press takes the same path as the on-screen buttons. Start must run first, because
 * it keeps the plain label texts from which Update rebuilds both labels. Frames in which the popup
 * has no gamepad control, or there is no gamepad player, change nothing.
 */
#include "game/customization/screen/BuyPreviewCustomizationWindowGamepadSupport.hpp"

#include "engine/input/InputPlayer.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/input/labels/InputGlyphs.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"
#include "game/customization/screen/ScreenServices.hpp"

namespace {

void ShowGlyph(const engine::Ref<engine::ui::Text>& label, const std::string& text, const char* action) {
    // The text passed in is the plain copy, so repeated calls replace the glyph tag instead of
    // appending another.
    const auto glyph = Torvane::InputSystem::GlyphForAction(action);
    if (!label || !glyph) return;
    label->SetText(engine::FormatText("{0} <sprite=\"controllers\" index={1} tint=1>", text,
                                      std::to_string(glyph->spriteIndex)));
}

}  // namespace

void BuyPreviewCustomizationWindowGamepadSupport::Start() {
    if (_acceptButtonText) _acceptText = _acceptButtonText->text();
    if (_resetButtonText) _resetText = _resetButtonText->text();
}

void BuyPreviewCustomizationWindowGamepadSupport::Update() {
    if (!_window || !_window->CanControlGamepad()) return;
    const engine::InputPlayer* player = customization_screen::GamepadPlayer();
    if (!player) return;
    ShowGlyph(_acceptButtonText, _acceptText, "UISubmit");
    ShowGlyph(_resetButtonText, _resetText, "UICancel");
    // If both buttons go down in the same frame, buying wins.
    if (player->GetButtonDown(kSubmit))
        _window->Button_BuyAll();
    else if (player->GetButtonDown(kCancel))
        _window->Button_ResetAll();
}
