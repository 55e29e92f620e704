/*
 * Numbers the kinds of shop pack, by which packs are looked up and matched with their remote form.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The remote form of a pack carries these as numbers, so renumbering an entry would make existing
// remote data name another pack. Give a new pack the next free number.
#define ITEM_PACK_TYPES(X)      \
    X(None, 0)                  \
    X(WATTER_PACK, 1)           \
    X(FISH_PACK, 2)             \
    X(BUILD_PACK, 3)            \
    X(INVENTORY_PACK, 4)        \
    X(WOOD_PACK, 5)             \
    X(STRAW_PACK, 6)            \
    X(METAL_PACK, 7)            \
    X(EXP_BOOST_2, 8)           \
    X(EXP_BOOST_5, 9)           \
    X(RANDOM_PACK, 10)          \
    X(INVENTORY_SLOT_1, 11)     \
    X(INVENTORY_SLOT_10, 12)    \
    X(UNLOCK_CREATIVE, 13)      \
    X(STARTING_PACK, 14)        \
    X(SURVIVAL_PACK, 15)        \
    X(EXTEND_RESOURCE_PACK, 16) \
    X(SIGNAL_PACK, 17)          \
    X(GARDEN_PACK, 18)          \
    X(BUILDER_PACK, 19)         \
    X(DECORATOR_PACK, 20)
// The shop's item packs.
DRIFTWOOD_ENUM(ItemPackType, int32_t, ITEM_PACK_TYPES)
#undef ITEM_PACK_TYPES
