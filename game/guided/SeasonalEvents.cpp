/*
 * Connects blueprint learning to the two seasonal managers. A learned blueprint goes to one
 * manager, chosen by the range its id falls in, and collecting asks both managers in turn to add
 * to the same list. A manager that does not exist is skipped.
 */
#include "game/guided/SeasonalEvents.hpp"

#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"

namespace seasonal_events {

using Torvane::ItemType;

void ReportLearnedDraft(ItemType draft) {
    const auto id = static_cast<int32_t>(draft);
    // Both ends of each range belong to it, so the test relies on each event's blueprints being
    // numbered in one unbroken run. A new one numbered outside its run would be dropped silently,
    // like any ordinary blueprint.
    if (id >= static_cast<int32_t>(ItemType::DraftPumpkinTorchFloor) &&
        id <= static_cast<int32_t>(ItemType::DraftSharkHeadZombieTrophy)) {
        if (Torvane::z_HalloweenManager* halloween = Torvane::z_HalloweenManager::Instance())
            halloween->OnNewDraftItemHalloweenAdded(draft);
    } else if (id >= static_cast<int32_t>(ItemType::DraftChristmasWreath) &&
               id <= static_cast<int32_t>(ItemType::DraftChristmasSharkHeadTrophy)) {
        if (ChristmasManager* christmas = ChristmasManager::Instance()) christmas->OnNewDraftItemAdded(draft);
    }
}

void CollectSeasonalDrafts(std::vector<ItemType>& drafts) {
    // Halloween's blueprints are added before the Christmas ones, and the Christmas manager is
    // asked only when its list exists and has entries.
    if (Torvane::z_HalloweenManager* halloween = Torvane::z_HalloweenManager::Instance())
        halloween->CollectUnknownDrafts(drafts);
    if (ChristmasManager* christmas = ChristmasManager::Instance()) {
        const auto& learned = christmas->model().learnedDrafts;
        if (learned && !learned->empty()) christmas->CollectUnknownDrafts(drafts);
    }
}

}  // namespace seasonal_events
