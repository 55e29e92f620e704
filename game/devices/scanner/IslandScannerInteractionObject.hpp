#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/scanner/IslandScannerBaseBuilding.hpp"
#include "game/items/ItemType.hpp"
#include "game/world/IslandRouteListData.hpp"

// The island scanner's use point: prints a found route, puts a charged battery in, or takes the
// battery out while the scanner does not search.
class IslandScannerInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::IslandScannerBaseBuilding> IslandScanner;

    // The page item of a route of the size: medium, big, or else small.
    static Torvane::ItemType GetItemTypeFromSize(IslandRouteListData::IslandSize size);

    void Interact(Player& instigator, bool forceAction) override;
    void InteractOut() override;

private:
    void PrintRoute(Player& instigator);
    void AddBattery(Player& instigator);
    void ClaimBattery(Player& instigator);
};
