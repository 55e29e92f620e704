#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The Christmas event's saved model; its other members come with the event.
struct ChristmasModel {
    bool active = false;                                          // the event is on
    bool unlockFreeCustomization = false;                         // the free customizations have been granted
    std::optional<std::vector<Torvane::ItemType>> learnedDrafts;  // event blueprints learned
    bool showInfoChristmasTree = false;                           // the tree's info was shown
};
DRIFTWOOD_FIELDS(ChristmasModel, active, unlockFreeCustomization, learnedDrafts, showInfoChristmasTree)

// The Christmas event store ("Christmas.json").
class ChristmasManager : public Torvane::z_SavableSingleton<ChristmasManager, ChristmasModel> {
public:
    bool IsActiveEvent() { return model().active; }
    // Marks the free customizations granted; the grant itself comes with the customization items.
    void UnlockFreeCustomizations() { model().unlockFreeCustomization = true; }
    // The first tree built: the gift state and the tree's info popup, whose confirmation clicks
    // and goes back to the state before.
    void OnBuildChristmasTree();
    // Shows the event's start window or its route-page windows when due and runs `onClose` when they
    // close. Those windows come with the event, so `onClose` runs at once.
    void TryOpenWindow(const std::function<void()>& onClose);
    // Event items stay hidden outside the event while still locked.
    template <class Cell>
    bool IsHideItem(const Cell& cell) {
        return !IsActiveEvent() && cell.IsLock();
    }
};
