#pragma once

#include "engine/core/Object.hpp"
#include "game/ui/inventory/StorageGamepadSupport.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"

// The treasure chest window's gamepad: the storage moves.
class TreasureChestInventoryWindowGamepadSupport : public StorageGamepadSupport {
public:
    engine::Ref<TreasureChestInventoryWindow> _window;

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
