#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The Christmas event's saved record.
struct ChristmasModel {
    bool active = false;                   // the event is on; replaced from "christmasEnable" at load
    bool unlockFreeCustomization = false;  // the free customizations have been granted
    std::optional<std::vector<Torvane::ItemType>> learnedDrafts;  // event blueprints learned while on
    bool showInfoChristmasTree = false;                           // the tree's info was shown
    bool startEventWindowShowed = false;                          // the start gift has been taken
    std::optional<std::string> lastTakeRouteListDate;             // ISO 8601 local time of the last take
    int32_t leftChristmasRouteList = 0;                           // route pages due

    // A new season: everything but the switch and the learned blueprints.
    void SoftReset();
};
DRIFTWOOD_FIELDS(ChristmasModel, active, unlockFreeCustomization, learnedDrafts, showInfoChristmasTree,
                 startEventWindowShowed, lastTakeRouteListDate, leftChristmasRouteList)

// The Christmas event store ("Christmas.json"): the start gift, one route page due per day since the
// last take, and the event's blueprints kept for every world.
class ChristmasManager : public Torvane::z_SavableSingleton<ChristmasManager, ChristmasModel> {
public:
    static constexpr Torvane::ItemType kRoutePage = Torvane::ItemType::IslandScannerRoutePageChristmas;

    // Customization ids granted with the start gift.
    std::vector<std::string> unlockedCustomizationsId;

    bool IsActiveEvent() { return model().active; }
    bool CanShowStartEventWindow() { return !model().startEventWindowShowed; }
    // Marks the free customizations granted and grants them once the local player's looks are loaded.
    void UnlockFreeCustomizations();
    // The first tree built: the gift state and the tree's info popup, whose confirmation clicks
    // and goes back to the state before.
    void OnBuildChristmasTree();
    // Run each time the HUD opens: off, the route pages leave the inventory and the chests; a guest
    // sees nothing; otherwise the start window, or the route-page window when pages are due.
    // `onClose` runs once whatever opens.
    void TryOpenWindow(const std::function<void()>& onClose);
    // The start window's confirmation.
    void OnTakeGift();
    // Gives `count` Christmas route pages to the local player; those without room drop at its feet.
    void GivePlayerChristmasRouteList(int32_t count);
    // A route page take: the count restarts from now.
    void MarkRouteListTaken();
    // Whole days since the last take (0 without one).
    int32_t DaysSinceLastTake();
    void OnNewDraftItemAdded(Torvane::ItemType draft);
    // Appends the event's blueprints the list lacks, in the event's order.
    void CollectUnknownDrafts(std::vector<Torvane::ItemType>& drafts);
    // Event items stay hidden outside the event while still locked.
    template <class Cell>
    bool IsHideItem(const Cell& cell) {
        return !IsActiveEvent() && cell.IsLock();
    }

    std::optional<std::string> filenameOld() const override { return "Saves/Christmas.json"; }

protected:
    void OnAfterLoad() override;
    void OnBeforeSave() override;

private:
    engine::Routine GrantFreeCustomizations();
    void OpenStartEventWindow(const std::function<void()>& onClose);
};
