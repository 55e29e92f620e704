#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace booted_coop {

inline BaseUIManager& Ui() {
    return *BaseUIManager::Instance();
}

inline bool InGame() {
    return Torvane::GameManager::Instance() &&
           Torvane::GameManager::Instance()->gameState() == Torvane::GameState::InGame;
}

// The host's steps before it plays online: a new world saved in the first slot, back at the main
// menu, then the slot list open on that slot with its invite shared. Call through
// ASSERT_NO_FATAL_FAILURE.
inline void SaveAWorldAndShareItsInvite(testing_support::BootedRoomRig& rig) {
    Ui().MainMenuWindow->Button_PlayGame();
    ASSERT_TRUE(rig.StepUntil(InGame, 4000));
    Torvane::GameManager::Instance()->DropToMainMenu();
    ASSERT_TRUE(rig.StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 600));

    SelectSlotWindow& slots = *Ui().SelectSlotWindow;
    Ui().MainMenuWindow->Button_PlayGame();
    ASSERT_TRUE(rig.StepUntil(
        [&slots] { return IsOpen(Ui().SelectSlotWindow) && slots.allSaveList.size() == 30; }, 600));
    slots.ClickSlotAction(0);
    slots.allSaveList[0]->Button_Invite();
    rig.StepFrames(3);
}

// A new game of the rig joins the room by its name and waits until it plays with all of the host's
// data; its index goes to `guest`. Call through ASSERT_NO_FATAL_FAILURE.
inline void JoinAsGuest(testing_support::BootedRoomRig& rig, const std::string& room, size_t& guest) {
    guest = rig.AddGame();
    LobbyController::ConnectAndJoinRoom(room, "eu");
    rig.game(0);
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            return rig.On(guest, [] {
                const Player* player = Player::Instance();
                return player && player->AdditionalRPCs &&
                       player->AdditionalRPCs->AllDataHaveBeenReceived() && InGame();
            });
        },
        20000))
        << rig.LogOf(guest);
}

}  // namespace booted_coop
