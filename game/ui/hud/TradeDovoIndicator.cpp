/*
 * The owner of the countdown passes in the time left; this class only formats it, shows or hides
 * it, and triggers the second animation step.
 */
#include "game/ui/hud/TradeDovoIndicator.hpp"

#include <cstdio>

namespace Torvane::UI {

void TradeDovoIndicator::UpdateTime(float secondTimer) {
    if (!timerText) return;
    // Negative time becomes 0 and fractions are dropped: 125.9 gives 02:05.
    const int seconds = secondTimer > 0.0f ? static_cast<int>(secondTimer) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    timerText->SetText(text);
}

void TradeDovoIndicator::StartStep2() {
    if (animator) animator->SetTrigger(Step2);
}

void TradeDovoIndicator::SetVisibleTimer(bool visible) {
    if (timerText) timerText->gameObject().SetActive(visible);
}

}  // namespace Torvane::UI
