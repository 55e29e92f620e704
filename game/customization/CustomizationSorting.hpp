/*
 * Fixes the category sequence at compile time, starting with None and ending with WeaponsHook.
 */
#pragma once

#include <array>

#include "game/customization/CustomizationEnums.hpp"

// The order in which a page lays out its categories.
struct CustomizationSorting {
    // The size is written out, so removing an entry without lowering it leaves a zero-valued
    // category at the end.
    static constexpr std::array<CategoryTypeUI, 13> CategoryUI = {
        CategoryTypeUI::None,       CategoryTypeUI::SkinColor,   CategoryTypeUI::Head,
        CategoryTypeUI::Hats,       CategoryTypeUI::Accessories, CategoryTypeUI::Bottoms,
        CategoryTypeUI::Tops,       CategoryTypeUI::Shoes,       CategoryTypeUI::Maustaches,
        CategoryTypeUI::Beards,     CategoryTypeUI::HairStyle,   CategoryTypeUI::Sets,
        CategoryTypeUI::WeaponsHook};
};
