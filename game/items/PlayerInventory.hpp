#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/world/IslandRouteListData.hpp"

class ActiveItem;

// A player's inventory, as far as the app core reads it: the hand and the island route pages.
class PlayerInventory : public engine::Behaviour {
public:
    engine::Ref<ActiveItem> activeSlot;
    std::vector<IslandRouteListData> routeLists;

    bool HasAnyRouteList() const { return !routeLists.empty(); }
    // Uses up the first page of that route; only one page goes.
    void RemoveRouteList(const IslandRouteListData& route) {
        if (auto it = std::find(routeLists.begin(), routeLists.end(), route); it != routeLists.end())
            routeLists.erase(it);
    }
};
