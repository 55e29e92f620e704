#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {

// A world in play with the HUD buttons the held tools use, and the local player from its template
// holding the item of a one-cell hand slot.
class PlayerTestWorld : public testing_support::AppTest {
protected:
    PlayerTestWorld();

    // A second player object from the template that is not the local one.
    Player& MakeOtherPlayer();
    void Hold(Torvane::ItemType item);
    // Every tool taken into the hand.
    void ActivateAllTools(Player& player);

    Torvane::InputSystem::InputController& input_;
    BaseUIManager& ui_;
    Torvane::GameManager& manager_;
    Torvane::UI::Slots::SlotModel& hand_;
    Player& player_;
};

}  // namespace player_test
