/*
 * Passes the state on through the manager's plain setter.
 */
#include "game/ui/ClosesToState.hpp"

#include "game/core/GameManager.hpp"

void SetGameStateBack(Torvane::GameState state) {
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->SetGameState(state);
}
