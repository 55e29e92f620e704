#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

namespace Torvane {

// The Halloween event's saved record.
struct HalloweenModel {
    bool active = false;                                 // the event is on
    bool canUserGetGift = true;                          // cleared when the gift is taken
    int32_t lastYearEvent = 0;                           // calendar year the gift was last taken; 0 for never
    std::optional<std::vector<ItemType>> learnedDrafts;  // event blueprints learned
};
DRIFTWOOD_FIELDS(HalloweenModel, active, canUserGetGift, lastYearEvent, learnedDrafts)

// The Halloween event store ("Halloween.json"): a yearly gift of customizations and the event's
// blueprints kept for every world. In cheat mode the stored switch outlives the remote one.
class z_HalloweenManager : public z_SavableSingleton<z_HalloweenManager, HalloweenModel> {
public:
    // Customization ids of the yearly gift.
    std::vector<std::string> halloweenFreeCustomizationIds;

    bool IsActiveHalloweenEvent() { return model().active; }
    // While the event is on, once per local calendar year.
    bool CanShowGiftWindow();
    // Grants the gift's customizations, records this year and saves at once.
    void OnTakeHalloweenGift();
    // While on: records a new event blueprint and saves at once.
    void OnNewDraftItemHalloweenAdded(ItemType draft);
    // Appends the event's blueprints the list lacks, in the event's order.
    void CollectUnknownDrafts(std::vector<ItemType>& drafts);
    // Event items stay hidden outside the event while still locked.
    template <class Cell>
    bool IsHideItem(const Cell& cell) {
        return !IsActiveHalloweenEvent() && cell.IsLock();
    }

    std::optional<std::string> filenameOld() const override { return "Saves/HalloweenEvent.json"; }

protected:
    void OnAfterLoad() override;
};

}  // namespace Torvane
