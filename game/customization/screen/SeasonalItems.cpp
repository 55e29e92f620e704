/*
 * Decides from a cell's event whether the season hides or shows it. Both functions ask Hides,
 * which has three answers: hidden, not hidden, or unknown when there is no event or no manager.
 */
#include "game/customization/screen/SeasonalItems.hpp"

#include <optional>

#include "game/customization/screen/SkinItemUI.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"

namespace {

// Whether the cell's event manager hides it; none without an event or without its manager.
std::optional<bool> Hides(const SkinItemUI& cell) {
    switch (cell.GetEventAccessType()) {
        case EventAccessType::Christmas:
            if (ChristmasManager* christmas = ChristmasManager::Instance())
                return christmas->IsHideItem(cell);
            return std::nullopt;
        case EventAccessType::Halloween:
            if (auto* halloween = Torvane::z_HalloweenManager::Instance()) return halloween->IsHideItem(cell);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool IsHiddenBySeason(const SkinItemUI& cell) {
    // Without this check the fallback below would hide every locked item that has no event.
    if (cell.GetEventAccessType() == EventAccessType::None) return false;
    // With no manager to ask, a locked item is hidden and an unlocked one stays.
    return Hides(cell).value_or(cell.IsLock());
}

bool IsShownBySeason(const SkinItemUI& cell) {
    const std::optional<bool> hides = Hides(cell);
    return hides && !*hides;
}
