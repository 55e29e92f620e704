/*
 * Turns gamepad presses into actions on the bin window. Start gives the exchange button its
 * long-press action; Update then runs each frame and acts when the window accepts gamepad control,
 * a gamepad is in use and the game is in the bin trade state. The submit action is watched twice:
 * the button follows the hold, while Update times the same press and treats a quick release as a
 * pick or a placement. _lastSelectedSlot carries the picked cell between those short presses.
 */
#include "game/ui/trade/TrasherInventoryWindowGamepadSupport.hpp"

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/slots/GamepadSlotMove.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"

namespace {

using Torvane::InputSystem::InputController;

}  // namespace

void TrasherInventoryWindowGamepadSupport::Start() {
    if (!_exchangeButton) return;
    const InputController* input = InputController::Instance();
    const GameplayConst defaults;
    _exchangeButton
        ->Init(kSubmitAction, input ? input->Player() : nullptr, _gameplayConst ? *_gameplayConst : defaults)
        .SetLongPressedAction([window = _window] {
            if (window) window->Button_ExchangeResource();
        });
}

void TrasherInventoryWindowGamepadSupport::Update() {
    if (!_window || !_window->CanControlGamepad()) return;
    const InputController* input = InputController::Instance();
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    engine::InputPlayer* player = input ? input->Player() : nullptr;
    if (!player || !input->IsGamepadInput() || !game ||
        game->gameState() != Torvane::GameState::TradeTrasher) {
        if (_exchangeButton) _exchangeButton->SetFocus(false);
        return;
    }
    if (_exchangeButton) {
        _exchangeButton->SetFocus(true);
        _exchangeButton->OnUpdate();
    }
    // Unscaled time keeps the measured hold independent of the game's time scale.
    const float now = engine::App::Current().time().unscaledTime();
    if (player->GetButtonDown(kSubmitAction)) pressedAt_ = now;
    // A release counts when its press was seen here, so a button already held when control arrives
    // moves nothing. With a delay of 0.5, a press at 10.0 released at 10.2 moves an item; one
    // released at 10.6 does not.
    if (pressedAt_ >= 0.0f && player->GetButtonUp(kSubmitAction)) {
        const GameplayConst defaults;
        const float longPressDelay =
            _gameplayConst ? _gameplayConst->longPressDelay : defaults.longPressDelay;
        if (now - pressedAt_ < longPressDelay) TryMoveItem(_window->GetSelectedSlot());
        pressedAt_ = -1.0f;
    }
    if (player->GetButtonDown(kHotbarAction)) _window->PutHotbar();
    if (player->GetButtonDown(kExchangeAction)) _window->SlotExchange();
}

void TrasherInventoryWindowGamepadSupport::TryMoveItem(Torvane::UI::Slots::BaseSlotUI* selected) {
    // The move runs before the window is tested; the recount follows when it reports true.
    if (Torvane::UI::Slots::GamepadPickOrSwap(_lastSelectedSlot, selected) && _window)
        _window->OnItemsChanged();
}
