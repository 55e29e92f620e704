/*
 * Flashes the button's image on a press and opens the cheat panel, the latter only while cheat
 * mode is active.
 */
#include "game/guided/cheats/CheatButton.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "game/guided/z_CheatMode.hpp"

void CheatButton::Button_ToggleCheatPanel() {
    if (image) {
        engine::Color color = image->color();
        color.a = 1.0f;
        image->SetColor(color);
        // Ends a fade still running from an earlier press, so two fades do not compete over the
        // same alpha.
        engine::Tweens::Kill(*image);
        engine::DOFade(*image, 0.0f, kFadeSeconds);
    }
    if (cheatPanel && Torvane::UI::Utils::z_CheatMode::IsActive()) cheatPanel->SetActive(true);
}
