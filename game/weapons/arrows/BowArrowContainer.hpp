#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.hpp"
#include "game/items/ItemType.hpp"

// The arrows and bolts stuck in a creature, by item type.
class BowArrowContainer : public engine::Behaviour {
public:
    std::map<Torvane::ItemType, int32_t> bowArrowData;

    void AddBowArrow(Torvane::ItemType itemType) { ++bowArrowData[itemType]; }
};
