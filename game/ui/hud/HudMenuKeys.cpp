/*
 * LateUpdate reads the released menu keys and presses the matching button of the HUD, provided
 * play was on in both this frame and the last.
 */
#include "game/ui/hud/HudMenuKeys.hpp"

#include <utility>

#include "engine/input/Input.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/network/LobbyController.hpp"

void HudMenuKeys::LateUpdate() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const bool inPlay = manager && manager->gameState() == Torvane::GameState::InGame;
    // The state is stored before the early return, so it stays current even in frames where the
    // input or the HUD is absent.
    const bool wasInPlay = std::exchange(inPlayBefore_, inPlay);
    const Torvane::InputSystem::InputController* hub = Torvane::InputSystem::InputController::Instance();
    if (!inPlay || !wasInPlay || !hub || !hud) return;
    const Torvane::InputSystem::InputControllerModel& input = hub->Input();
    // The chain lets one key act per frame, the inventory first; two windows opened together would
    // compete for the game state.
    if (input.inventoryMenuUp) {
        hud->Button_Inventory();
    } else if (input.craftMenuUp) {
        hud->Button_Crafting();
    } else if (engine::Input::GetKeyUp(engine::KeyCode::O)) {
        hud->Button_Shop();
    } else if (engine::Input::GetKeyUp(engine::KeyCode::L) && LobbyController::IsPvPRoom()) {
        hud->Button_MatchStatistics();
    }
}
