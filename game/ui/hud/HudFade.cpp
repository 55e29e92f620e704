/*
 * Both functions work on values the caller owns and keep no state, so each label fades on its own.
 */
#include "game/ui/hud/HudFade.hpp"

#include <algorithm>

namespace HudFade {

void Raise(float& forceVisible, float deltaTime) {
    forceVisible = std::min(1.0f, forceVisible + 2.0f * deltaTime);
}

bool Step(float& timerHide, float& forceVisible, float deltaTime, bool inGame) {
    if (timerHide <= 0.0f && forceVisible <= 0.0f) return false;
    if (!inGame) {
        forceVisible = 0.0f;
        // True makes the caller write the new 0 to its label.
        return true;
    }
    if (timerHide > 0.0f)
        timerHide -= deltaTime;
    else
        forceVisible = std::max(0.0f, forceVisible - deltaTime);
    return true;
}

}  // namespace HudFade
