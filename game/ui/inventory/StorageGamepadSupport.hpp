#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/InputPlayer.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/assets/GameplayConst.hpp"

// A storage window with a gamepad: a short press of action 35 picks a view and a second one on
// another view exchanges the two, action 51 swaps with the selected hotbar cell, action 52 moves the
// selected stack to the other side, and the drop button (action 55) drops on a short press and
// deletes on a long one. Only while the window can take gamepad control and the gamepad is in use.
class StorageGamepadSupport : public engine::Behaviour {
public:
    using BaseSlotUI = Torvane::UI::Slots::BaseSlotUI;

    static constexpr int32_t kMoveAction = 35;
    static constexpr int32_t kSwapHotbarAction = 51;
    static constexpr int32_t kChangeSidesAction = 52;
    static constexpr int32_t kDropAction = 55;

    engine::Ref<GameplayConst> _gameplayConst;  // empty: the built-in timings
    engine::Ref<GamepadButtonUI> _dropItemButton;
    engine::Ref<BaseSlotUI> _lastSelectedSlot;

    // Picks a filled view; with one picked, exchanges it with another; both are put down.
    void TryMoveItem(BaseSlotUI* selected);

protected:
    virtual WindowPopup* Window() const = 0;
    virtual BaseSlotUI* SelectedSlot() const = 0;
    virtual void DropItem() = 0;
    virtual void DeleteItem() = 0;
    virtual void PutHotbar() = 0;
    virtual void ChangeSlots() = 0;
    // Two views were exchanged.
    virtual void OnSwapped() {}
    // A window's own actions after the shared ones.
    virtual void HandleOwnActions(engine::InputPlayer& /*player*/) {}

    void Awake() override;
    void Update() override;

private:
    float pressedAt_ = -1.0f;  // unscaled time of the move action's press; negative when none
};

// The storage moves forwarded to a window of type `StorageWindow` with the four storage buttons.
template <class StorageWindow>
class StorageWindowGamepadSupport : public StorageGamepadSupport {
public:
    engine::Ref<StorageWindow> _window;

protected:
    WindowPopup* Window() const override { return _window.get(); }
    BaseSlotUI* SelectedSlot() const override { return _window ? _window->GetSelectedSlot() : nullptr; }
    void DropItem() override {
        if (_window) _window->Button_DropItem();
    }
    void DeleteItem() override {
        if (_window) _window->Button_DeleteItem();
    }
    void PutHotbar() override {
        if (_window) _window->PutHotbar();
    }
    void ChangeSlots() override {
        if (_window) _window->ChangeSlots();
    }
};
