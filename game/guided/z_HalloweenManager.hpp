#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

namespace Torvane {

// The Halloween event's saved model; its other members come with the event.
struct HalloweenModel {
    bool active = false;                                 // the event is on
    bool canUserGetGift = true;                          // cleared when the gift is taken
    int32_t lastYearEvent = 0;                           // calendar year the gift was last taken; 0 for never
    std::optional<std::vector<ItemType>> learnedDrafts;  // event blueprints learned
};
DRIFTWOOD_FIELDS(HalloweenModel, active, canUserGetGift, lastYearEvent, learnedDrafts)

// The Halloween event store ("Halloween.json").
class z_HalloweenManager : public z_SavableSingleton<z_HalloweenManager, HalloweenModel> {
public:
    bool IsActiveHalloweenEvent() { return model().active; }
    // While the event is on, once per local calendar year.
    bool CanShowGiftWindow();
    // Records this year's gift and saves at once; the customization items come with their shop.
    void OnTakeHalloweenGift();
    // Event items stay hidden outside the event while still locked.
    template <class Cell>
    bool IsHideItem(const Cell& cell) {
        return !IsActiveHalloweenEvent() && cell.IsLock();
    }
};

}  // namespace Torvane
