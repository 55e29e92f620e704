/*
 * Holds the gamepad handling that storage windows share, reaching the concrete window only through
 * virtual hooks. Update runs the drop button, then the move, hotbar and side actions, and lastly
 * the window's own actions. _lastSelectedSlot carries the pick from one short press to the next.
 */
#include "game/ui/inventory/StorageGamepadSupport.hpp"

#include "engine/core/App.hpp"
#include "game/core/input/InputController.hpp"

using Torvane::InputSystem::InputController;

void StorageGamepadSupport::Awake() {
    if (!_dropItemButton) return;
    const InputController* input = InputController::Instance();
    const GameplayConst defaults;
    const engine::Ref<StorageGamepadSupport> self = *this;
    _dropItemButton
        ->Init(kDropAction, input ? input->Player() : nullptr, _gameplayConst ? *_gameplayConst : defaults)
        .SetPressedAction([self] {
            if (self) self->DropItem();
        })
        .SetLongPressedAction([self] {
            if (self) self->DeleteItem();
        });
}

void StorageGamepadSupport::Update() {
    const WindowPopup* window = Window();
    if (!window || !window->CanControlGamepad()) return;
    const InputController* input = InputController::Instance();
    engine::InputPlayer* player = input ? input->Player() : nullptr;
    if (!player || !input->IsGamepadInput()) {
        if (_dropItemButton) _dropItemButton->SetFocus(false);
        return;
    }
    if (_dropItemButton) {
        _dropItemButton->SetFocus(true);
        _dropItemButton->OnUpdate();
    }
    const GameplayConst defaults;
    const GameplayConst& timings = _gameplayConst ? *_gameplayConst : defaults;
    const float now = engine::App::Current().time().unscaledTime();
    if (player->GetButtonDown(kMoveAction)) pressedAt_ = now;
    if (pressedAt_ >= 0.0f && player->GetButtonUp(kMoveAction)) {
        // Judged only on release: a hold longer than the delay does nothing here, but still ends
        // the press.
        if (now - pressedAt_ <= timings.longPressDelay) TryMoveItem(SelectedSlot());
        pressedAt_ = -1.0f;
    }
    if (player->GetButtonDown(kSwapHotbarAction)) PutHotbar();
    if (player->GetButtonDown(kChangeSidesAction)) ChangeSlots();
    HandleOwnActions(*player);
}

void StorageGamepadSupport::TryMoveItem(BaseSlotUI* selected) {
    // The first pick must be a filled view, while the second may be empty. A press with nothing
    // selected keeps the current pick.
    if (!_lastSelectedSlot) {
        if (!selected || selected->IsEmpty()) return;
        _lastSelectedSlot = engine::Ref<BaseSlotUI>(*selected);
        selected->SetDragged(true);
        return;
    }
    if (!selected) return;
    BaseSlotUI& picked = *_lastSelectedSlot;
    // Pressing the picked view again just puts it down, with no exchange and no OnSwapped.
    if (selected != &picked) {
        picked.SwapSlot(*selected);
        OnSwapped();
    }
    picked.SetDragged(false);
    selected->SetDragged(false);
    _lastSelectedSlot = nullptr;
}
