#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/ui/island/IslandResourceCollectedUI.hpp"

namespace engine {
class Transform;
}

// The rows of an island resource list under `container`, made anew from `rowTemplate`: one per
// entry that `include` accepts, in the entries' order.
void BuildIslandResourceRows(engine::Transform& container, const std::string& rowTemplate,
                             const Torvane::Island::CollectableItems& items,
                             const std::function<bool(Torvane::ItemType)>& include,
                             std::vector<engine::Ref<IslandResourceCollectedUI>>& views);
void RedrawIslandResourceRows(const std::vector<engine::Ref<IslandResourceCollectedUI>>& views);
