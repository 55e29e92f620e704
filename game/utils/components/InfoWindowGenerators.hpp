/*
 * Three data-only behaviours that keep a parent rect next to the names of window templates. They
 * override no engine callback, so they act only as a place to read these settings from. The names
 * are plain strings: a misspelt one still compiles, and renaming a template means changing the
 * name here too.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/items/ItemType.hpp"

// Where the game interface puts its info windows, and their templates (object template names).

class BuildingInfoWindowGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> container;
    std::string buildingInfoWindow;
};

// The item list is one compile-time constant shared by all instances, not a per-object setting.
// Its length is written out, so keep it in step with the entries: a fifteenth item does not
// compile until the 14 is raised, while a length larger than the list silently fills the rest with
// the enum's zero value.
class CraftingInfoWindowGenerator : public engine::Behaviour {
public:
    // The outputs whose craft-info view has no blueprint panel.
    static constexpr std::array<Torvane::ItemType, 14> craftinWOAll{Torvane::ItemType::Coconut_Open,
                                                                    Torvane::ItemType::Hook,
                                                                    Torvane::ItemType::HookWithRope,
                                                                    Torvane::ItemType::Hammer,
                                                                    Torvane::ItemType::Cup,
                                                                    Torvane::ItemType::FishingRod,
                                                                    Torvane::ItemType::MetalFishingRod,
                                                                    Torvane::ItemType::Axe,
                                                                    Torvane::ItemType::Anchor,
                                                                    Torvane::ItemType::Bait,
                                                                    Torvane::ItemType::BaitPoison,
                                                                    Torvane::ItemType::Bow,
                                                                    Torvane::ItemType::Spear,
                                                                    Torvane::ItemType::MetalSpear};

    engine::Ref<engine::ui::RectTransform> container;
    std::string craftInfoWindow;
};

// Six template names share this one container reference.
class ItemIndoWindowGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> container;
    std::string itemInfoWindow;
    std::string usedItemInfoWindow;
    std::string islandRouteInfoWindow;
    std::string blueprintInfoWindow;
    std::string buildingItemInfoWindow;
    std::string slotInfoFlyer;
};
