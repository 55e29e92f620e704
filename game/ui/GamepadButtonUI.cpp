#include "game/ui/GamepadButtonUI.hpp"

#include <algorithm>

#include "engine/ui/EventSystem.hpp"
#include "game/utils/assets/GameplayConst.hpp"

GamepadButtonUI& GamepadButtonUI::Init(int32_t actionId, engine::InputPlayer* player,
                                       const GameplayConst& gameplayConst) {
    actionId_ = actionId;
    player_ = player;
    longPressDelay_ = gameplayConst.longPressDelay;
    longPressDuration_ = gameplayConst.longPressDuration;
    return *this;
}

bool GamepadButtonUI::HasFocus() const {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return events && events->currentSelectedGameObject() == &gameObject();
}

void GamepadButtonUI::OnUpdate() {
    if (!player_) return;
    if (!handling_) {
        if (!player_->GetButtonDown(actionId_) || !HasFocus()) return;
        handling_ = true;
    }
    const float held = player_->GetButtonTimePressed(actionId_);
    if (player_->GetButton(actionId_)) {
        const float progress = longPressDuration_ > 0.0f ? (held - longPressDelay_) / longPressDuration_
                                                         : (held >= longPressDelay_);
        SetFill(std::clamp(progress, 0.0f, 1.0f));
        if (held < longPressDelay_ + longPressDuration_) return;
        handling_ = false;
        SetFill(0.0f);
        if (onLongPressed) onLongPressed();
        return;
    }
    handling_ = false;
    SetFill(0.0f);
    if (player_->GetButtonTimedPressUp(actionId_, 0.0f, longPressDelay_) && onJustPressed) onJustPressed();
}

void GamepadButtonUI::SetFill(float amount) {
    if (fillImage) fillImage->SetFillAmount(amount);
}
