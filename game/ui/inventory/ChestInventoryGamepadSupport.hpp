#pragma once

#include "engine/core/Object.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/inventory/StorageGamepadSupport.hpp"

// The chest window's gamepad: the storage moves, a swap saving the opened chest, and action 62
// opening the rename.
class ChestInventoryGamepadSupport : public StorageGamepadSupport {
public:
    static constexpr int32_t kRenameAction = 62;

    engine::Ref<ChestInventoryWindow> _window;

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
    void OnSwapped() override;
    void HandleOwnActions(engine::InputPlayer& player) override;
};
