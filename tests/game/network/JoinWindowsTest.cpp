// The server list, the join-by-id window and the join popups on booted games: the list's rows and
// their order, deleting, the region choice, parsing pasted ids and links, the room search over two
// room server processes, and the popups' timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"
#include "tests/support/ServerProcess.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using testing_support::BootedRoomRig;

// Fetches the instance on each call, so inside rig.On it gives the windows of the game chosen
// there.
BaseUIManager& Ui() {
    return *BaseUIManager::Instance();
}

// The limit is fixed at 5, so a room listed with 5 players counts as full.
engine::RoomInfo Listed(const std::string& name, int players, bool removed = false) {
    engine::RoomInfo room;
    room.name = name;
    room.playerCount = players;
    room.maxPlayers = 5;
    room.removedFromList = removed;
    return room;
}

// A room as the player's own history keeps it, with only a name; its state has to come from a list
// update.
RoomInfoPlayer Played(const std::string& name) {
    RoomInfoPlayer room;
    room.Name = name;
    return room;
}

// The rows' rooms in order, each with its status.
std::vector<std::pair<std::string, RoomStatusInfo>> Rows(const ServerListWindow& list) {
    std::vector<std::pair<std::string, RoomStatusInfo>> rows;
    for (const auto& row : list.allRoomUI) rows.emplace_back(row->RoomInfo.Name, row->GetStatusRoom());
    return rows;
}

class JoinWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig_.AddGame();
        // A failed check inside AddGame does not end this function by itself, so the test is
        // stopped here before it uses a game that did not boot.
        ASSERT_FALSE(HasFailure());
    }
    BootedRoomRig rig_;
};

TEST_F(JoinWindowsTest, AnUnreportedRoomKeepsItsStateARemovedOneGoesOfflineAndOnlineRoomsComeFirst) {
    ServerListWindow& list = *Ui().ServerList;
    list.playedRooms = {Played("ID2200"), Played("ID1100"), Played("ID3300")};
    list.OnRoomListUpdate({Listed("ID1100", 2), Listed("ID3300", 5), Listed("ID9900", 1)});
    using S = RoomStatusInfo;
    using Expected = std::vector<std::pair<std::string, RoomStatusInfo>>;
    // ID2200 was played first but never reported, so it is offline and drops below the two
    // reported rooms. ID3300 has 5 of 5 players and shows as full, yet still ranks with the online
    // ones.
    EXPECT_EQ(Rows(list),
              (Expected{{"ID1100", S::Online}, {"ID3300", S::MaxPlayers}, {"ID2200", S::Offline}}));
    EXPECT_EQ(list.playedRooms.size(), 3u) << "rooms never played are not listed";
    EXPECT_EQ(list.allRoomUI[0]->idText->text(), "Game 1100");
    EXPECT_EQ(list.allRoomUI[0]->playerCountText->text(), "Players: 2");
    // The first row is selected without a click; the deletion test relies on this.
    EXPECT_TRUE(list.allRoomUI[0]->selectionFrame->activeSelf());

    // This update names only ID3300, as removed. It goes offline and sinks below ID2200, while
    // ID1100, which is not named, stays online.
    list.OnRoomListUpdate({Listed("ID3300", 0, true)});
    EXPECT_EQ(Rows(list), (Expected{{"ID1100", S::Online}, {"ID2200", S::Offline}, {"ID3300", S::Offline}}));
    EXPECT_EQ(list.allRoomUI[0]->RoomInfo.PlayerCount, 2) << "a room missing from the update keeps its state";
}

TEST_F(JoinWindowsTest, DeletingTheOnlyRowAfterConfirmingLeavesNoRowAndNoSelection) {
    ServerListWindow& list = *Ui().ServerList;
    list.playedRooms = {Played("ID5500")};
    list.OnRoomListUpdate({Listed("ID5500", 1)});
    // No row was clicked first, so this acts on the row selected by default.
    list.deleteButton->onClick().Raise();
    ASSERT_TRUE(IsOpen(Ui().ConfirmDeleteRoomWindow));
    Ui().ConfirmDeleteRoomWindow->Button_No();
    EXPECT_EQ(list.allRoomUI.size(), 1u) << "cancelling keeps the row";

    list.deleteButton->onClick().Raise();
    Ui().ConfirmDeleteRoomWindow->Button_Yes();
    // Lets the row's object finish being destroyed before the container's children are counted.
    rig_.StepFrames(1);
    EXPECT_TRUE(list.allRoomUI.empty());
    EXPECT_TRUE(list.playedRooms.empty());
    EXPECT_EQ(list.roomContainer->transform().children().size(), 0u);
    // With the last row gone nothing is selected, and neither button may open its window.
    list.deleteButton->onClick().Raise();
    list.connectButton->onClick().Raise();
    EXPECT_FALSE(IsOpen(Ui().ConfirmDeleteRoomWindow)) << "nothing to delete";
    EXPECT_FALSE(IsOpen(Ui().SendConnectionRequestPopup)) << "nothing to join";
}

TEST_F(JoinWindowsTest, TheWindowsOwnRegionUpdateSwitchesNoRegionWhileAChoiceDoes) {
    // Connecting takes many frames, so the test waits up to 300 of them, or ten seconds at thirty
    // a second.
    LobbyController::Connect("eu");
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 300));
    ServerListWindow& list = *Ui().ServerList;
    list.OpenWindow();
    engine::ui::Dropdown& regions = *list.regionDropdown;
    // Hidden by hand, so that its showing again can only be the work of the region update.
    regions.gameObject().SetActive(false);
    list.OnRegionUpdate("eu");
    EXPECT_TRUE(regions.gameObject().activeSelf()) << "the lobby's region shows the drop-down";
    EXPECT_EQ(regions.value(), 0);
    EXPECT_EQ(regions.options().front().text, "auto (eu)");

    // The player's fixed region differs from the lobby's, and the update gives it with a star at
    // the end; the plain option must still be found.
    list.fixedRegion.SetValue("us");
    list.OnRegionUpdate("us*");
    const auto& all = LobbyController::AllRegions();
    EXPECT_EQ(regions.options()[static_cast<size_t>(regions.value())].text, "us");
    // Option 0 is the automatic choice, so a region at index 3 of AllRegions is option 4.
    EXPECT_EQ(static_cast<size_t>(regions.value()),
              std::find(all.begin(), all.end(), "us") - all.begin() + 1);
    // Had showing the region started a switch, the game would have left the lobby within these
    // frames.
    rig_.StepFrames(10);
    EXPECT_TRUE(Rooms().InLobby());
    EXPECT_EQ(LobbyController::GetCurrentRegion(), "eu") << "showing a region switches none";

    // Unlike the window's own update, this counts as a choice by the player: it clears the fixed
    // region and hides the drop-down.
    regions.SetValue(0);
    EXPECT_EQ(list.fixedRegion.Value(), "") << "the player's choice of automatic";
    EXPECT_FALSE(regions.gameObject().activeSelf()) << "the list waits for the lobby again";
}

TEST_F(JoinWindowsTest, APastedInviteLinkBecomesItsInviteIdAndOtherCharactersLeaveTheDigits) {
    z_ConnectGameWindow& window = *Ui().ConnectGameWindow;
    window.OpenWindow();
    const auto& all = LobbyController::AllRegions();
    const size_t us = std::find(all.begin(), all.end(), "us") - all.begin();
    // The region's index is always two digits at the end of an invite id, so index 3 is written
    // 03.
    const std::string usIndex = (us < 10 ? "0" : "") + std::to_string(us);
    // The last two digits of the field give the region's index and those before them the room. In
    // the third case the accented letter is dropped, leaving two spaces, and the digits read
    // 424242420001: room 4242424200 and region 01, which is eu. In the second, 4242424200 splits
    // into room 42424242 and region 00, the first of the list. Text without digits gives neither
    // room nor region.
    const struct {
        std::string pasted;
        std::string field;
        std::string room;
        std::string region;
    } cases[] = {
        {LobbyController::InviteLink("ID4242424200", "us"), "ID4242424200" + usIndex, "ID4242424200", "us"},
        // A link of an unknown region has no game id of its own: its digits are read as one.
        {"https://example.org/invite?room_id=ID4242424200&room_region=mars", "4242424200", "ID42424242",
         all[0]},
        {"id 4242-4242 \xC3\xA9 00x01", "id 4242-4242  00x01", "ID4242424200", "eu"},
        {"letters", "letters", "", ""},
    };
    for (const auto& c : cases) {
        engine::App::Current().application().clipboardText = c.pasted;
        window.Button_Paste();
        EXPECT_EQ(window.idInput->text(), c.field) << c.pasted;
        EXPECT_EQ(window.roomName, c.room) << c.pasted;
        EXPECT_EQ(window.roomRegion, c.room.empty() ? "" : c.region) << c.pasted;
        // A recognised id starts a search at once, so the button is free only in the case where no
        // room was found in the text.
        EXPECT_EQ(window.connectButton->interactable(), c.room.empty())
            << "searching holds the connect button";
    }
}

TEST(JoinByIdTest, AnIdOfTheOtherRegionIsFoundWithinFifteenSecondsAndAWrongOneIsNot) {
    BootedRoomRig rig(BootedRoomRig::Server::Process);
    // A second server process stands for the us region, so the two regions really have separate
    // room lists.
    testing_support::ServerProcess us({"--region", "us"});
    const size_t host = rig.AddGame();
    const size_t guest = rig.AddGame();
    ASSERT_FALSE(testing::Test::HasFailure());
    // Each game has its own settings, so both must be told where the us server is.
    for (const size_t game : {host, guest})
        rig.On(game, [&] { Rooms().settings().regions.push_back({"us", us.endpoint()}); });
    const std::string room = "ID8080808000";
    rig.On(host, [&] { LobbyController::Connect("us"); });
    ASSERT_TRUE(rig.StepUntil([&] { return rig.On(host, [] { return Rooms().InLobby(); }); }, 600));
    rig.On(host, [&] { LobbyController::CreateRoom(room); });
    // The guest waits in the other region, so it cannot find the room without changing over to us.
    rig.On(guest, [] { LobbyController::Connect("eu"); });
    ASSERT_TRUE(rig.StepUntil([&] { return rig.On(guest, [] { return Rooms().InLobby(); }); }, 600));

    const auto& all = LobbyController::AllRegions();
    const size_t usIndex = std::find(all.begin(), all.end(), "us") - all.begin();
    const auto search = [&](const std::string& id) {
        rig.On(guest, [&] {
            z_ConnectGameWindow& window = *Ui().ConnectGameWindow;
            window.OpenWindow();
            // The text is set without notice so that the search starts only once, from the
            // explicit end of editing on the next line. The region's index is appended as in an
            // invite id.
            window.idInput->SetTextWithoutNotify(id + (usIndex < 10 ? "0" : "") + std::to_string(usIndex));
            window.OnEditIDEnd(window.idInput->text());
        });
    };
    const auto status = [&] {
        return rig.On(guest, [] { return Ui().ConnectGameWindow->statusText->text(); });
    };
    const auto shows = [&](const std::string& text) { return status().find(text) != std::string::npos; };

    search(room);
    // The limit is counted in frames: 15 times 30 makes 450, or fifteen seconds.
    ASSERT_TRUE(rig.StepUntil([&] { return shows("Game found"); }, 15 * 30)) << status() << rig.LogOf(guest);
    // Finding the room has moved the guest to the host's region.
    EXPECT_EQ(rig.On(guest, [] { return LobbyController::GetCurrentRegion(); }), "us");

    search("ID1212121200");
    // After thirteen seconds the search must still be running; the four allowed next reach to
    // seventeen, so the end must fall around the fifteenth.
    rig.StepFrames(13 * 30);
    EXPECT_FALSE(shows("Game not found")) << "the search takes its 15 seconds";
    ASSERT_TRUE(rig.StepUntil([&] { return shows("Game not found"); }, 4 * 30)) << status();
    // Connecting after a failed search must lead to the window that says so, not to an attempt to
    // join.
    rig.On(guest, [] { Ui().ConnectGameWindow->Button_Connect(); });
    EXPECT_TRUE(
        rig.StepUntil([&] { return rig.On(guest, [] { return IsOpen(Ui().GameNotFoundWindow); }); }, 300))
        << rig.LogOf(guest);
}

TEST_F(JoinWindowsTest, TheRequestSentPopupShowsNoTimeAndHandsOverToTheRejectedOneAfterASecond) {
    RequestHasBeenSentPopup& sent = *Ui().RequestHasBeenSentPopup;
    sent.Init("", "ID6060606000");
    EXPECT_TRUE(IsOpen(Ui().RequestHasBeenSentPopup));
    EXPECT_EQ(sent.TimerTextField->text(), "00:00");
    // Half a second in, the request must still be showing; the 25 frames below bring the total to
    // 40, about 1.3 seconds and so past the one-second mark.
    rig_.StepFrames(15);
    EXPECT_TRUE(IsOpen(Ui().RequestHasBeenSentPopup));
    EXPECT_FALSE(IsOpen(Ui().ConnectionRejectedPopup));
    rig_.StepFrames(25);
    EXPECT_FALSE(IsOpen(Ui().RequestHasBeenSentPopup));
    ASSERT_TRUE(IsOpen(Ui().ConnectionRejectedPopup));
    // The room's name is handed on, as trying again from the rejected popup needs it.
    EXPECT_EQ(Ui().ConnectionRejectedPopup->roomName, "ID6060606000");
    EXPECT_EQ(sent.TimerTextField->text(), "00:00");

    // Trying again without a connection fails at once and the cycle goes on.
    Ui().ConnectionRejectedPopup->Button_TryAgain();
    EXPECT_FALSE(IsOpen(Ui().ConnectionRejectedPopup));
    EXPECT_TRUE(IsOpen(Ui().RequestHasBeenSentPopup));
    // Closed early, the countdown still ends in the rejected popup.
    Ui().RequestHasBeenSentPopup->CloseWindow();
    // Forty frames again, enough for a full countdown of one second counted from the new try.
    rig_.StepFrames(40);
    EXPECT_TRUE(IsOpen(Ui().ConnectionRejectedPopup));
}

TEST_F(JoinWindowsTest, AConnectionRequestClosesItselfAfterThirtySecondsAtThirtyFrames) {
    Ui().ConnectionRequestPopup->Init("push-7", "ID1", "Mia");
    EXPECT_EQ(Ui().ConnectionRequestPopup->DescriptionTextField->text(), "Mia asks to join your game");
    // 840 frames are 28 seconds, just short of the limit; the 120 that follow pass it at 32.
    rig_.StepFrames(28 * 30);
    EXPECT_TRUE(IsOpen(Ui().ConnectionRequestPopup));
    rig_.StepFrames(4 * 30);
    EXPECT_FALSE(IsOpen(Ui().ConnectionRequestPopup));
}

TEST_F(JoinWindowsTest, AnInvitationsAllowOnlyClosesInARoom) {
    LobbyController::Connect("eu");
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 300));
    // A room can be created only from the lobby, hence the wait above, and the test needs the
    // player to be inside one before the invitation arrives.
    LobbyController::CreateRoom("ID3030303000");
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom(); }, 300));
    InviteRequestPopup& invite = *Ui().InviteRequestPopup;
    invite.Init("ID4040404000", "eu", "Ola");
    EXPECT_EQ(invite.DescriptionTextField->text(), "Ola invites you to their game");
    invite.Button_Allow();
    EXPECT_FALSE(IsOpen(Ui().InviteRequestPopup));
    // Two seconds in which a join to the invited room would show, if one had been started.
    rig_.StepFrames(60);
    ASSERT_TRUE(Rooms().InRoom());
    EXPECT_EQ(Rooms().currentRoom()->name(), "ID3030303000");
    // Staying in the room could also mean a join that failed, so the log is checked for the
    // refusal itself.
    EXPECT_NE(rig_.LogOf(0).find("INVITE: Already in room"), std::string::npos);
}

}  // namespace
}  // namespace network_test
