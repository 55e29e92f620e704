#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/inventory/InventoryWindow.hpp"
#include "game/utils/assets/GameplayConst.hpp"

// The inventory window with a gamepad: a short press of action 35 picks a cell and a second one
// places it on another (an exchange), a long press uses the selected item, action 51 swaps with the
// selected hotbar cell, and the drop button (action 55) drops on a short press and deletes on a
// long one.
class InventoryWindowGamepadSupport : public engine::Behaviour {
public:
    static constexpr int32_t kMoveAction = 35;
    static constexpr int32_t kSwapHotbarAction = 51;
    static constexpr int32_t kDropAction = 55;

    engine::Ref<InventoryWindow> _inventoryWindow;
    engine::Ref<GameplayConst> _gameplayConst;  // empty: the built-in timings
    engine::Ref<GamepadButtonUI> _dropItemButton;
    engine::Ref<InventoryWindow::BaseSlotUI> _lastSelectedSlot;

    // Picks a filled cell; with one picked, exchanges it with another and puts both down.
    void TryMoveItem(InventoryWindow::BaseSlotUI* selected);
    // Builds with a building item, eats or drinks food, learns a blueprint; nothing otherwise.
    void TryUseItem(InventoryWindow::BaseSlotUI* selected);

protected:
    void Awake() override;
    void Update() override;

private:
    float pressedAt_ = -1.0f;  // unscaled time of the move action's press; negative when none
    bool longPressUsed_ = false;
};
