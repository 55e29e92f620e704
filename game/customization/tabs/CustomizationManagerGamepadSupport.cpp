/*
 * Turns gamepad presses into page steps and the back action of the customization window. Awake
 * takes the player once, and Update polls it each frame while the screen has control.
 */
#include "game/customization/tabs/CustomizationManagerGamepadSupport.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/input/InputPlayer.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/colorpicker/BaseColorPickerWindow.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/customization/tabs/CustomizationPageGroup.hpp"

void CustomizationManagerGamepadSupport::Awake() {
    player_ = customization_screen::GamepadPlayer();
    _active = player_ != nullptr;
}

void CustomizationManagerGamepadSupport::Update() {
    if (!_active || !player_ || !_customizationWindow) return;
    const bool pickerOpen = std::any_of(_colorPickerWindows.begin(), _colorPickerWindows.end(),
                                        [](const auto& window) { return window && window->IsOpen(); });
    // An open colour picker or another game state blocks all three buttons, so cancel pressed in a
    // picker does not also leave the screen.
    if (pickerOpen || customization_screen::CurrentGameState() != Torvane::GameState::Customization) return;
    CustomizationPageGroup* group = _customizationWindow->pagesGroup.get();
    // Without a page group the paging buttons do nothing, but cancel still works.
    if (player_->GetButtonDown(kNextPage) && group) group->NextCategory();
    if (player_->GetButtonDown(kPreviousPage) && group) group->PrevCategory();
    if (player_->GetButtonDown(kCancel)) _customizationWindow->Button_Back();
}
