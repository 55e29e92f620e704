/*
 * Swaps the game state on enabling and, if asked to, restores the remembered one on disabling.
 */
#include "game/ui/popups/z_ChangeGameStateWhileEnabled.hpp"

#include "game/core/GameManager.hpp"

void z_ChangeGameStateWhileEnabled::OnEnable() {
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!manager || manager->gameState() == gameState) return;
    // Must be read before ChangeState, or the new state would be remembered.
    if (returnToPreviousState) previousGameState = manager->gameState();
    manager->ChangeState(gameState);
}

void z_ChangeGameStateWhileEnabled::OnDisable() {
    if (!returnToPreviousState) return;
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance())
        manager->ChangeState(previousGameState);
}
