#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/items/SlotModel_t.hpp"

// One present place of a Christmas tree. The present's pickable object is live and never saved.
struct PresentChristmasData {
    engine::Ref<engine::SceneObject> obj;
    bool spawned = false;
    bool isTakeShellPearl = false;
    float innerTimer = 0.0f;  // seconds counted towards the next present
    std::optional<std::vector<Torvane::UI::Slots::SlotModel_t>> genItems;
};
DRIFTWOOD_FIELDS(PresentChristmasData, spawned, isTakeShellPearl, innerTimer, genItems)
