#include "game/monetization/z_DailyBonusManager.hpp"

#include "game/network/LobbyController.hpp"

void z_DailyBonusManager::TryOpenWindow(const std::function<void()>& onClose) {
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient() && onClose) onClose();
}
