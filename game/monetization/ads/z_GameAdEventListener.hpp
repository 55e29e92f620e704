#pragma once

#include "engine/core/Component.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/utils/events/z_GameEventId.hpp"

// Asks for the ad of a game event's placement whenever the event is raised; events without a
// placement show nothing.
class z_GameAdEventListener : public engine::Behaviour {
public:
    z_AdPlacementRef freeItemCraftPlacement;
    z_AdPlacementRef loadSavePlacement;
    z_AdPlacementRef startNewGamePlacement;
    z_AdPlacementRef afterIntoCutscenePlacement;
    z_AdPlacementRef fishCatchPlacement;
    z_AdPlacementRef destroyInventoryItemPlacement;
    z_AdPlacementRef useBedPlacement;

    const z_AdPlacementRef* PlacementOf(z_GameEventId id) const;

protected:
    void Awake() override;

private:
    void OnGameEvent(z_GameEventId id) const;
};
