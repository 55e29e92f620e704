/*
 * Closing goes to `InGame` first and then, if the inventory holds a route list by now, on to
 * `ChooseRouteIsland`, so both state changes run in that order.
 */
#include "game/ui/windows/EmptyRouteChoiceWindow.hpp"

#include "game/core/GameManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"

void EmptyRouteChoiceWindow::OnClose() {
    WindowPopup::OnClose();
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!game) return;
    game->ChangeState(Torvane::GameState::InGame);
    const Player* player = Player::Instance();
    if (player && player->Inventory && player->Inventory->HasAnyRouteList())
        game->ChangeState(Torvane::GameState::ChooseRouteIsland);
}
