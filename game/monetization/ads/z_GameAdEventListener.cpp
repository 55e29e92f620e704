/*
 * Turns game events into ad requests: Awake subscribes to the event manager, and each event is
 * mapped to its placement field and handed to the ad manager's TryShow.
 */
#include "game/monetization/ads/z_GameAdEventListener.hpp"

#include "game/monetization/z_AdManager.hpp"
#include "game/utils/events/z_GameEventManager.hpp"

void z_GameAdEventListener::Awake() {
    // The event manager has to exist by now, because the subscription is tried only here.
    if (z_GameEventManager* events = z_GameEventManager::Instance())
        events->Subscribe(*this, [this](z_GameEventId id) { OnGameEvent(id); });
}

// Returns the address of the field, so null means the event has no placement, while a pointer to
// an empty reference means none was assigned; OnGameEvent checks for both.
const z_AdPlacementRef* z_GameAdEventListener::PlacementOf(z_GameEventId id) const {
    switch (id) {
        case z_GameEventId::FreeItemCraft:
            return &freeItemCraftPlacement;
        case z_GameEventId::LoadSave:
            return &loadSavePlacement;
        case z_GameEventId::StartNewGame:
            return &startNewGamePlacement;
        case z_GameEventId::AfterIntoCutscene:
            return &afterIntoCutscenePlacement;
        case z_GameEventId::FishCatch:
            return &fishCatchPlacement;
        case z_GameEventId::DestroyInventoryItem:
            return &destroyInventoryItemPlacement;
        case z_GameEventId::UseBed:
            return &useBedPlacement;
        default:
            return nullptr;
    }
}

void z_GameAdEventListener::OnGameEvent(z_GameEventId id) const {
    const z_AdPlacementRef* placement = PlacementOf(id);
    z_AdManager* ads = z_AdManager::Instance();
    if (placement && *placement && ads) ads->TryShow(*placement, {});
}
