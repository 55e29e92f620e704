#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"

// A drifting lost raft, as far as removing its pieces needs it: the destruction objects it carries.
// Its own world document and its drift come with the lost rafts.
class LostDovo : public engine::Behaviour {
public:
    std::vector<engine::Ref<Torvane::Building::PoolDestructionObject>> destructionObjects;

    // The destruction object of the carried piece with the id, none when it carries no such piece.
    Torvane::Building::PoolDestructionObject* GetPoolDestructionObjectById(int32_t buildingId) const {
        for (const auto& destruction : destructionObjects)
            if (destruction && destruction->BuildItem && destruction->BuildItem->id == buildingId)
                return destruction.get();
        return nullptr;
    }
};
