#pragma once

#include "engine/core/Object.hpp"
#include "game/guided/cheats/CheatToolPanel.hpp"
#include "game/world/IslandRouteListData.hpp"

namespace engine::ui {
class Dropdown;
}

namespace Scripts::Cheats {

// Travels to an island of the chosen type, the Christmas island included.
class CheatTravelIsland : public CheatToolPanel {
public:
    engine::Ref<engine::ui::Dropdown> islandTypeDropDown;
    IslandRouteListData::IslandType travelIslandType = IslandRouteListData::IslandType::Island1;

    void OnChangeTravelIslandType(int value);
    // A random route's size and coordinates with the chosen type; the others are asked first.
    void Button_Travel();
};

}  // namespace Scripts::Cheats
