#pragma once

#include "engine/core/Component.hpp"

// The show steps of a hidden HUD: the HUD window, build mode and zip-line connecting ended, the
// hook back in hand, the hotbar, the tutorial's floor limiters off, the weather running and,
// outside creative mode, the tutorial's stage again.
void ShowGameInterface();
// Closes the HUD window, the quest text and the hotbar.
void HideGameInterface();

// A control that hides the HUD and shows it again.
class HideInterface : public engine::Behaviour {
public:
    bool isHiding = false;

    void ToggleInterfaceVisible();
};

// Hides the HUD while photo mode is on, and toggles it from a control.
class HiderInterface : public engine::Behaviour {
public:
    bool isHiding = false;

    void ToggleInterfaceVisible();
    void HideInterface() { HideGameInterface(); }
    void ShowInterface() { ShowGameInterface(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
