#include "game/monetization/z_DailyBonusManager.hpp"

#include "game/modules/NotificationManager.hpp"
#include "game/network/LobbyController.hpp"

void z_DailyBonusManager::TryOpenWindow(const std::function<void()>& onClose) {
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient() && onClose) onClose();
}

void z_DailyBonusManager::OnBonusWindowClosed(const std::function<void()>& onClose) {
    if (Torvane::NotificationManager* notifications = Torvane::NotificationManager::Instance())
        notifications->OnDailyBonusTaken();
    if (onClose) onClose();
}
