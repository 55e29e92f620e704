#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/utils/assets/GameplayConst.hpp"

class TrasherInventoryWindow;

// The trader's bin window with a gamepad: a long press of action 35 sells, a short one picks a cell
// and a second places it on another (an exchange), action 51 swaps with the selected hotbar cell
// and action 52 moves the selected item between the bin and the inventory.
class TrasherInventoryWindowGamepadSupport : public engine::Behaviour {
public:
    static constexpr int32_t kSubmitAction = 35;
    static constexpr int32_t kHotbarAction = 51;
    static constexpr int32_t kExchangeAction = 52;

    engine::Ref<TrasherInventoryWindow> _window;
    engine::Ref<GameplayConst> _gameplayConst;  // empty: the built-in timings
    engine::Ref<GamepadButtonUI> _exchangeButton;
    engine::Ref<Torvane::UI::Slots::BaseSlotUI> _lastSelectedSlot;

    // Picks a filled cell; with one picked, exchanges it with another, recounts and puts both down.
    void TryMoveItem(Torvane::UI::Slots::BaseSlotUI* selected);

protected:
    void Start() override;
    void Update() override;

private:
    float pressedAt_ = -1.0f;  // unscaled time of the submit press; negative when none
};
