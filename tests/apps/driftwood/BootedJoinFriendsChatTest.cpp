// Two booted games on a driftwood-server process: the guest's main menu leads to the server list,
// its friends window finds the hosting friend online in its game and joins it, and a chat message
// typed by one shows on the other under the sender's name.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/network/chat/ChatRows.hpp"
#include "game/network/friends/FriendListController.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "tests/apps/driftwood/BootedCoopSteps.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace {

using testing_support::BootedRoomRig;
using Torvane::GameState;

using booted_coop::InGame;
using booted_coop::Ui;

// The friends window's row of the user, if shown.
FriendListItem* RowOf(const std::string& userId) {
    for (const auto& item : Ui().FriendListWindow->friendListItems)
        if (item && item->data.UserId == userId) return item.get();
    return nullptr;
}

// The texts of the chat window's message rows, "sender: message".
std::string Messages() {
    std::string shown;
    for (engine::Transform* child : Ui().ChatManagerUI->PlayerMessagesContainer->transform().children())
        if (const auto* row = child->gameObject().GetComponent<ChatPlayerMessageUI>())
            shown += row->Sender->text() + ": " + row->Message->text() + "\n";
    return shown;
}

TEST(BootedJoinFriendsChatTest, AGuestJoinsItsHostingFriendFromTheFriendsWindowAndTheyChat) {
    BootedRoomRig rig(BootedRoomRig::Server::Process);
    rig.AddGame();
    const size_t guest = rig.AddGame();
    ASSERT_FALSE(testing::Test::HasFailure());
    rig.game(0);

    // The host plays its saved first slot online.
    ASSERT_NO_FATAL_FAILURE(booted_coop::SaveAWorldAndShareItsInvite(rig));
    Ui().SelectSlotWindow->continueButton->onClick().Raise();
    ASSERT_TRUE(rig.StepUntil([] { return engine::RoomService::Get().InRoom() && InGame(); }, 3000))
        << rig.LogOf(0);
    const std::string hostId = engine::RoomService::Get().userId();
    const std::string room = engine::RoomService::Get().currentRoom()->name();
    ASSERT_TRUE(rig.StepUntil([] { return ChatManager::Instance() != nullptr; }, 300))
        << "the master of a co-op room makes the chat object";

    // The guest met the host before; the main menu's join button opens the server list.
    rig.On(guest, [&] {
        FriendListController::Instance()->AddFriend(hostId).Forget();
        Ui().MainMenuWindow->Button_JoinGame();
        EXPECT_TRUE(IsOpen(Ui().ServerList));
        EXPECT_FALSE(IsOpen(Ui().MainMenuWindow));
        Ui().ServerList->Button_Friends();
        EXPECT_TRUE(IsOpen(Ui().FriendListWindow));
    });
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            return rig.On(guest, [&] {
                const FriendListItem* row = RowOf(hostId);
                return row && row->data.IsOnline && row->data.Room == room;
            });
        },
        1200))
        << rig.LogOf(guest);
    rig.On(guest, [&] {
        FriendListItem& row = *RowOf(hostId);
        EXPECT_TRUE(row.joinButton->gameObject().activeSelf());
        EXPECT_FALSE(row.inviteButton->gameObject().activeSelf());
        row.joinButton->onClick().Raise();
    });
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            return rig.On(guest, [] {
                const Player* player = Player::Instance();
                return engine::RoomService::Get().InRoom() && player && player->AdditionalRPCs &&
                       player->AdditionalRPCs->AllDataHaveBeenReceived() && InGame() &&
                       ChatManager::Instance();
            });
        },
        20000))
        << rig.LogOf(guest);
    EXPECT_EQ(rig.On(guest, [] { return engine::RoomService::Get().currentRoom()->name(); }), room);

    // The guest types in the chat it opened from play; the host reads it under the guest's name.
    const int32_t guestActor =
        rig.On(guest, [] { return engine::RoomService::Get().localPlayer().actorNumber; });
    rig.On(guest, [] {
        Torvane::GameManager::Instance()->ChangeState(GameState::TextChat);
        ASSERT_TRUE(IsOpen(Ui().ChatManagerUI));
        Ui().ChatManagerUI->MessageInput->SetText("ahoy, host");
        Ui().ChatManagerUI->Button_SendMessage();
    });
    ASSERT_TRUE(rig.StepUntil([] { return Messages().find("ahoy, host") != std::string::npos; }, 300))
        << rig.LogOf(0);
    const std::string guestName = TorvanePlayerManager::GetNickName(guestActor);
    EXPECT_FALSE(guestName.empty());
    EXPECT_EQ(Messages(), guestName + ": ahoy, host\n");
    EXPECT_EQ(Ui().ChatManagerUI->NewMessagesCount, 1);
    rig.On(guest, [] {
        Ui().ChatManagerUI->CloseWindow();
        EXPECT_EQ(Torvane::GameManager::Instance()->gameState(), GameState::InGame);
    });
}

}  // namespace
