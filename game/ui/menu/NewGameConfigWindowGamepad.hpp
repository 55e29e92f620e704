#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/menu/NewGameConfigWindow.hpp"

namespace Torvane::UI::Windows {

// The new-game options' gamepad keys: back, play, invite and copy the game id, and the toggles
// the layout binds to its gamepad buttons.
class NewGameConfigWindowGamepad : public engine::Behaviour {
public:
    // Empty in the layout: the window on the component's own object, taken when created.
    engine::Ref<::NewGameConfigWindow> NewGameConfigWindow;

    // With gamepad input only: the other mode; the switches to the opposite of their option,
    // through their change events.
    void ToggleChangeMode();
    void ToggleFriendlyFire();
    void ToggleThirst();
    void ToggleUnlockAllLevels();

protected:
    void Awake() override;
    void Update() override;

private:
    void Toggle(const engine::Ref<SettingsOptionSwitcher>& toggle, bool current);
};

}  // namespace Torvane::UI::Windows
