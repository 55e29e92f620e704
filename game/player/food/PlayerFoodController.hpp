#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/PlayerState.hpp"
#include "game/player/food/FoodBalance.hpp"

class Player;

// Eating, drinking and healing from a cell: whether the player may now, the hand view's animation,
// the stat change at its end and what the cell keeps afterwards.
class PlayerFoodController : public engine::Behaviour {
public:
#define EAT_STATUSES(X) \
    X(None, 0)          \
    X(YesICanEat, 1)    \
    X(ICantEat, 2)      \
    X(ICantDrink, 3)    \
    X(ICantHeal, 4)     \
    X(YesICanHeal, 5)
    DRIFTWOOD_NESTED_ENUM(EatStatus, int32_t, EAT_STATUSES)
#undef EAT_STATUSES

    engine::Ref<::FoodBalance> FoodBalance;
    engine::Ref<Torvane::UI::Slots::SlotModel> lastEatingSlot;       // the cell being eaten from
    engine::Ref<Torvane::UI::Slots::BaseSlotUI> lastEatingSlotView;  // its view, locked against dragging
    Torvane::ItemType lastEatType = Torvane::ItemType::None;         // None when idle
    std::function<void()> eatCompleteAction;                         // run once at the next completion

    EatStatus GetEatStatus(int32_t itemId) const;
    // Eats or heals from the cell when the player may, else tells why; true when eating started.
    // The cell's view, when given, stays locked against dragging until the eating completes.
    bool TryEatThis(Torvane::UI::Slots::SlotModel& slot, Torvane::UI::Slots::BaseSlotUI* view = nullptr);
    // The view's cell; false for a view without one.
    bool TryEatThis(Torvane::UI::Slots::BaseSlotUI& view);
    void EatThis(int32_t itemId, Torvane::UI::Slots::SlotModel& cell,
                 Torvane::UI::Slots::BaseSlotUI* view = nullptr);
    void SetLastEatItem(Torvane::UI::Slots::SlotModel& cell, Torvane::UI::Slots::BaseSlotUI* view,
                        Torvane::ItemType itemType);
    // The remembered cell's item changes the statistics and is consumed.
    void ClaimEatThings();
    void EatComplete(bool resetSlot);
    // Ends a running eating animation at once through the arms.
    void EndEatAnimImmediately();
    void SetCompleteEatListener(std::function<void()> listener) {
        eatCompleteAction = std::move(listener);
    }
    // The local player holds a raw fish.
    static bool IsSuccessFishing();
    // One of every cooked food into the local player's inventory.
    static void TakeAllFood();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerStateChanged(::PlayerState state);
    void OnGamePauseChanged(bool paused);
    engine::Routine EmptyCupAtFrameEnd();
    void EmptyCup();

    engine::Ref<Player> playerOwner_;
};
