#pragma once

#include <optional>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

namespace Torvane {

// The Halloween event's saved model; its other members come with the event.
struct HalloweenModel {
    std::optional<std::vector<ItemType>> learnedDrafts;  // event blueprints learned
};
DRIFTWOOD_FIELDS(HalloweenModel, learnedDrafts)

// The Halloween event store ("Halloween.json").
class z_HalloweenManager : public z_SavableSingleton<z_HalloweenManager, HalloweenModel> {};

}  // namespace Torvane
