/*
 * Subscribes on enabling and passes both the current flag and later changes to one method, which
 * gives the two marks opposite states.
 */
#include "game/ui/online/ui_OnlineStatusIndicator.hpp"

void ui_OnlineStatusIndicator::OnEnable() {
    subscription_.Subscribe([self = engine::Ref<ui_OnlineStatusIndicator>(*this)](bool online) {
        if (self) self->OnIsOnlineStatusChanged(online);
    });
    OnIsOnlineStatusChanged(OnlineFlag::IsOnline());
}

void ui_OnlineStatusIndicator::OnDisable() {
    subscription_.Reset();
}

void ui_OnlineStatusIndicator::OnIsOnlineStatusChanged(bool online) {
    if (onlineIndicator) onlineIndicator->SetActive(online);
    if (offlineIndicator) offlineIndicator->SetActive(!online);
}
