/*
 * Saves the game state at the start and restores it at the end. Conversations must not overlap,
 * since a second start would save Talk as the state to return to.
 */
#include "game/player/scripts/PlayerDialogConversationObserver.hpp"

#include "game/core/GameManager.hpp"

void PlayerDialogConversationObserver::OnConversationStart(engine::Transform&) {
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!manager) return;
    prevGameState = manager->gameState();
    manager->SetGameState(Torvane::GameState::Talk);
}

void PlayerDialogConversationObserver::OnConversationEnd(engine::Transform&) {
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance())
        manager->SetGameState(prevGameState);
}
