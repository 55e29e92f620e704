/*
 * Shows a count of 1 or more as text; for 0 or less the text object is hidden.
 */
#include "game/ui/notifications/NotificationBadges.hpp"

#include <string>

namespace Torvane::UI {

void NotificationCounterUI::UpdateView(int32_t count) {
    if (!craftCounterText) return;
    craftCounterText->gameObject().SetActive(count >= 1);
    if (count >= 1) craftCounterText->SetText(std::to_string(count));
}

}  // namespace Torvane::UI
