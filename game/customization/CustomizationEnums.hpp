#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "game/items/BaseItem.hpp"

// Which pages show a category.
#define CATEGORY_TYPES_UI(X) \
    X(None, 0)               \
    X(SkinColor, 1)          \
    X(Head, 2)               \
    X(Accessories, 3)        \
    X(Bottoms, 4)            \
    X(Tops, 5)               \
    X(Shoes, 6)              \
    X(Hats, 7)               \
    X(Maustaches, 8)         \
    X(Beards, 9)             \
    X(HairStyle, 10)         \
    X(Sets, 11)              \
    X(WeaponsHook, 12)
DRIFTWOOD_ENUM(CategoryTypeUI, int32_t, CATEGORY_TYPES_UI)

// The seasonal event an item or category belongs to: the items' own enumeration.
using EventAccessType = Torvane::UI::Database::EventAccessType;

// How an item is marked in its cell.
#define CREATION_SKIN_ITEM_FILTERS(X) \
    X(None, 0)                        \
    X(DiscountItems, 1)               \
    X(NewItems, 2)                    \
    X(NormalItems, 4)
DRIFTWOOD_ENUM(CreationSkinItemFilter, int32_t, CREATION_SKIN_ITEM_FILTERS)

namespace Torvane::Customization {

// The pages of the customization screen.
#define TABS_CUSTOMIZATION(X) \
    X(None, 0)                \
    X(Face, 1)                \
    X(Head, 2)                \
    X(Torso, 3)               \
    X(Legs, 4)                \
    X(Feet, 5)                \
    X(Sets, 6)                \
    X(Sales, 7)               \
    X(Weapons, 8)
DRIFTWOOD_ENUM(TabCustomization, int32_t, TABS_CUSTOMIZATION)

}  // namespace Torvane::Customization
