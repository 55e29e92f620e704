/*
 * Compares the button's state with the cheat flag each frame and calls SetActive only on a
 * difference.
 */
#include "game/guided/cheats/z_CheatModeButtonActivator.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/guided/z_CheatMode.hpp"

void z_CheatModeButtonActivator::Update() {
    if (!button) return;
    const bool shown = Torvane::UI::Utils::z_CheatMode::IsActive();
    if (button->activeSelf() != shown) button->SetActive(shown);
}
