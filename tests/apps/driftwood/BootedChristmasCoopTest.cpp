/*
 * Boots two games on one room server and checks that the Christmas start window opens for the
 * room's host and stays shut for its guest. The host saves a world, shares its invite and
 * continues the slot until it is both in a room and in play; only then does the guest join by the
 * room's name. The same event switch and pause run in both games, so the host's open window shows
 * that the guest's result comes from its role.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/apps/driftwood/BootedCoopSteps.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace {

using booted_coop::InGame;
using booted_coop::Ui;
using testing_support::BootedRoomRig;

bool StartWindowOpen() {
    return IsOpen(engine::Ref<WindowPopup>(Ui().ChristmasStartEventWindow.get()));
}

// The event switched on in the current game, and its HUD opened again through the pause.
void ChristmasOnAndHudAgain(BootedRoomRig& rig) {
    ChristmasManager::Instance()->model().active = true;
    Torvane::GameManager::Instance()->PauseGame();
    rig.StepFrames(2);
    Torvane::GameManager::Instance()->ResumeGame();
    rig.StepFrames(2);
}

TEST(BootedChristmasCoopTest, OnlyTheHostOfARoomIsOfferedTheStartGift) {
    BootedRoomRig rig(BootedRoomRig::Server::Process);
    rig.AddGame();
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_NO_FATAL_FAILURE(booted_coop::SaveAWorldAndShareItsInvite(rig));
    Ui().SelectSlotWindow->continueButton->onClick().Raise();
    ASSERT_TRUE(rig.StepUntil([] { return engine::RoomService::Get().InRoom() && InGame(); }, 3000))
        << rig.LogOf(0);
    const std::string room = LobbyController::GetRoomName(0);

    size_t guest = 0;
    ASSERT_NO_FATAL_FAILURE(booted_coop::JoinAsGuest(rig, room, guest));

    // Inside this call the singletons are the guest's game's; after it the same helper acts on the
    // host's.
    rig.On(guest, [&] {
        ChristmasOnAndHudAgain(rig);
        EXPECT_FALSE(StartWindowOpen()) << "a guest never sees it";
        EXPECT_TRUE(InGame());
    });
    ChristmasOnAndHudAgain(rig);
    EXPECT_TRUE(StartWindowOpen()) << "the host does";
}

}  // namespace
