// The lobby controller of booted games on the rig's loopback room: hosting a slot, joining by the
// invite id, the version check of a join and the auto-disconnect of a player left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/DeepLinks.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "tests/apps/driftwood/BootedCoopSteps.hpp"
#include "tests/support/BootedRoomRig.hpp"
#include "tests/support/Rooms.hpp"

namespace network_test {

using testing_support::Rooms;

namespace {

using testing_support::BootedRoomRig;

class LobbyRoomTest : public ::testing::Test {
protected:
    // A booted game at its main menu, connected and hosting slot 3 in "eu".
    void Host(const std::string& version = "0.1.0") {
        host_ = rig_.AddGame();
        // Set before Connect, so the room is created by a game that already has this version.
        engine::App::Current().application().version = version;
        LobbyController::Connect("eu");
        ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InLobby(); }, 200));
        // Kept in the fixture, because a guest asked for slot 3 would build a name from its own
        // user's hash.
        room_ = LobbyController::GetRoomName(3);
        LobbyController::CreateRoom(room_);
        ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom(); }, 200));
    }
    // A second booted game that follows the host's invite id.
    size_t Guest(const std::string& version = "0.1.0") {
        // Asked on the host, as the id carries the hash of the user whose game answers. For slot 3
        // in "eu" it is "ID", that hash, "03" and "01".
        const std::string id = rig_.On(host_, [] { return LobbyController::GetInviteID(3, "eu"); });
        const size_t guest = rig_.AddGame();
        engine::App::Current().application().version = version;
        std::string room;
        std::string region;
        EXPECT_TRUE(LobbyController::HasInviteParamsInID(id, room, region));
        EXPECT_EQ(room, room_);
        LobbyController::ConnectAndJoinRoom(room, region);
        // Makes the host, the first game added, current again. Bare calls such as Rooms() in the
        // tests therefore read the host after Guest returns, and the guest is reached through
        // rig_.On.
        rig_.game(0);
        return guest;
    }
    bool GuestIn(size_t guest) {
        return rig_.On(guest, [] { return Rooms().InRoom(); });
    }

    BootedRoomRig rig_;
    size_t host_ = 0;
    std::string room_;
};

TEST_F(LobbyRoomTest, AHostedSlotIsAFivePlaceRoomThatAGuestJoinsByItsInviteId) {
    Host();
    const engine::Room& room = *Rooms().currentRoom();
    EXPECT_EQ(room.name(), "ID" + LobbyController::UserHash() + "03");
    EXPECT_EQ(room.maxPlayers(), 5);
    EXPECT_TRUE(room.publishUserId());
    EXPECT_EQ(room.propertiesListedInLobby(),
              (std::vector<std::string>{"IsCreative", "Platform", "AppVersion"}));
    // The version is written by the master some steps after the room exists, so it is awaited, not
    // read at once.
    ASSERT_TRUE(
        rig_.StepUntil([] { return Rooms().currentRoom()->customProperties().count("AppVersion") > 0; }));
    EXPECT_TRUE(LobbyController::IsMasterClient());

    const size_t guest = Guest();
    ASSERT_TRUE(rig_.StepUntil([&] { return GuestIn(guest); }, 600)) << rig_.LogOf(guest);
    // Read on the host, which Guest has left as the current game.
    EXPECT_EQ(Rooms().currentRoom()->playerCount(), 2);
    rig_.On(guest, [&] {
        EXPECT_FALSE(LobbyController::IsMasterClient());
        EXPECT_TRUE(LobbyController::IsDefaultRoom());
        EXPECT_EQ(LobbyController::LastRoomName(), room_);
        // True for a guest in a running room. The test of the player left alone expects false once
        // that disconnect is meant to last.
        EXPECT_TRUE(LobbyController::TryReconnect());
        // A guest's try at the room's properties changes nothing.
        Rooms().SetRoomProperties({{"AppVersion", engine::NetValue(std::string("9.0"))}});
    });
    rig_.StepFrames(10);
    EXPECT_EQ(*Rooms().currentRoom()->customProperties().at("AppVersion").As<std::string>(), "0.1.0");
    EXPECT_TRUE(rig_.StepUntil([&] {
        return rig_.On(guest, [] { return LobbyController::IsAllPlayerLoadedSameScene(); });
    })) << "both publish the raft scene";
}

// Holds the version of each side and whether the guest is expected to stay in the room.
struct VersionCase {
    const char* host;
    const char* guest;
    bool plays;
};

class LobbyVersionTest : public LobbyRoomTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(LobbyVersionTest, MajorVersionsOfACompatibleGroupPlayTogether) {
    Host(GetParam().host);
    const size_t guest = Guest(GetParam().guest);
    // The groups are set on the guest alone, as it is the joining side that checks. No frame has
    // been stepped since its Connect, so they are in place before the join completes.
    rig_.On(guest, [] { RemoteConfig::SetVariables({{"compatible_versions", "[[1,2]]"}}); });
    // Waits on the log because a refused guest may be in the room only briefly, while the line
    // stays.
    ASSERT_TRUE(
        rig_.StepUntil([&] { return rig_.LogOf(guest).find("Joined the room") != std::string::npos; }, 600));
    rig_.StepFrames(30);
    // Three signs must agree with the case. For 2.0 and 1.5 both majors are in [1,2], so the guest
    // stays, logs no mismatch and sees no window. For 3.0 and 1.5 major 3 is in no group, so it
    // leaves, logs the mismatch and shows the window.
    EXPECT_EQ(GuestIn(guest), GetParam().plays) << rig_.LogOf(guest);
    EXPECT_EQ(rig_.LogOf(guest).find("The room runs an incompatible version") != std::string::npos,
              !GetParam().plays);
    EXPECT_EQ(
        rig_.On(guest, [] { return IsOpen(BaseUIManager::Instance()->AppVersionConnectionErrorWindow); }),
        !GetParam().plays)
        << "the version window follows the disconnect";
}

INSTANTIATE_TEST_SUITE_P(Versions, LobbyVersionTest,
                         ::testing::Values(VersionCase{"2.0", "1.5", true},
                                           VersionCase{"3.0", "1.5", false}));

TEST_F(LobbyRoomTest, APlayerAloneIsWarnedOnceSavedAndDisconnectedForGood) {
    Host();
    LobbyController* lobby = LobbyController::Instance();
    ASSERT_NE(lobby, nullptr);
    // Counts the log lines of the warning over the whole log, so a warning repeated each frame
    // would give far more than one.
    const auto leaves = [&] {
        size_t count = 0;
        const std::string log = rig_.LogOf(host_);
        for (size_t at = log.find("Alone in the room"); at != std::string::npos;
             at = log.find("Alone in the room", at + 1))
            ++count;
        return count;
    };
    // The timer counts seconds. Just past 56.5 the game must still be in the room, which leaves up
    // to 3.5 s to the 60 s limit, and the next wait allows 200 steps for it.
    ASSERT_TRUE(rig_.StepUntil([&] { return lobby->timerDisconnect() > 56.5f; }, 2000));
    EXPECT_TRUE(Rooms().InRoom());
    ASSERT_TRUE(rig_.StepUntil([] { return !Rooms().IsConnected(); }, 200)) << "gone after 60 s";
    EXPECT_EQ(leaves(), 1u);
    // A lost connection could be retried, but this one was ended on purpose, so the reconnect must
    // be off. The 120 frames after it would show a late attempt.
    EXPECT_FALSE(LobbyController::TryReconnect());
    rig_.StepFrames(120);
    EXPECT_FALSE(Rooms().IsConnected()) << "no reconnect follows";
}

TEST_F(LobbyRoomTest, TheAloneTimerStaysAtZeroWithTwoPlayersOrAnAdvert) {
    Host();
    // The host is alone here, so the flag is the one thing that keeps the timer from counting.
    LobbyController::SetPreventDisconnectTimeout(true);
    rig_.StepFrames(30);
    EXPECT_EQ(LobbyController::Instance()->timerDisconnect(), 0.0f);
    // The flag is lifted before the guest comes, which leaves the second player as the reason for
    // the next zero. The host is alone while the guest joins, so the timer may have begun to count
    // and must be back at zero.
    LobbyController::SetPreventDisconnectTimeout(false);
    const size_t guest = Guest();
    ASSERT_TRUE(rig_.StepUntil([&] { return GuestIn(guest); }, 600));
    rig_.StepFrames(30);
    EXPECT_EQ(LobbyController::Instance()->timerDisconnect(), 0.0f) << rig_.LogOf(host_);
}

// The build kinds of the world's pieces in play, sorted.
std::vector<Torvane::Building::Enums::BuildItemId> PiecesInPlay() {
    // Holds one entry per piece, duplicates included, so two equal lists mean the same kinds in
    // the same numbers. Positions are not compared. Sorting removes the order in which the search
    // finds the pieces.
    std::vector<Torvane::Building::Enums::BuildItemId> kinds;
    for (const auto* piece : engine::FindObjectsOfType<Torvane::Building::BasePoolingBuilding>())
        kinds.push_back(piece->buildItemId);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// The tests run from left to right, so a player that is not there yet, or has no AdditionalRPCs
// yet, gives false instead of a null access. Polling can therefore begin before the scene has
// loaded.
bool WorldAndRecordIn() {
    const Player* player = Player::Instance();
    return player && player->AdditionalRPCs && player->AdditionalRPCs->AllDataHaveBeenReceived() &&
           booted_coop::InGame();
}

TEST_F(LobbyRoomTest, AGuestJoiningByTheInviteIdLosesItsOwnPiecesAndGetsTheHostsWorld) {
    // The host plays its saved first slot online and marks its world.
    host_ = rig_.AddGame();
    ASSERT_NO_FATAL_FAILURE(booted_coop::SaveAWorldAndShareItsInvite(rig_));
    booted_coop::Ui().SelectSlotWindow->continueButton->onClick().Raise();
    ASSERT_TRUE(rig_.StepUntil([] { return Rooms().InRoom() && booted_coop::InGame(); }, 3000))
        << rig_.LogOf(host_);
    // A mark in the host's save data that the guest's own world lacks. Finding it on the guest
    // later proves that the record came over, not just the pieces.
    SaveLoadManager::Instance()->SavingData.pathPreview = "the host's world";
    const std::string id = LobbyController::GetInviteID(SaveLoadManager::CurrentSaveSlot(), "eu");
    const auto hostPieces = PiecesInPlay();
    // Two empty lists would be equal, so the final comparison means something only if the host has
    // pieces.
    ASSERT_FALSE(hostPieces.empty());

    // The guest plays a world of its own, one of its pieces moved far off, then follows the id.
    const size_t guest = rig_.AddGame();
    // The guest has to be in a world of its own first, so that there are pieces to lose when it
    // joins.
    booted_coop::Ui().MainMenuWindow->Button_PlayGame();
    ASSERT_TRUE(rig_.StepUntil([&] { return rig_.On(guest, booted_coop::InGame); }, 4000))
        << rig_.LogOf(guest);
    rig_.On(guest, [&] {
        const auto pieces = engine::FindObjectsOfType<Torvane::Building::BasePoolingBuilding>();
        ASSERT_FALSE(pieces.empty());
        Torvane::Building::BasePoolingBuilding* own = pieces.front();
        // Moved 300 along x, past the limit of 200 checked at the end. A piece that stood at x =
        // 10 is now at 310, so if it survived the join it would be found.
        own->transform().SetPosition(own->transform().position() + engine::Vector3{300.0f, 0.0f, 0.0f});
        std::string room;
        std::string region;
        ASSERT_TRUE(LobbyController::HasInviteParamsInID(id, room, region)) << id;
        LobbyController::ConnectAndJoinRoom(room, region);
    });
    // The panel is gone again by the time the wait ends, so it is looked for at each step and a
    // single sighting is remembered.
    bool panelShown = false;
    ASSERT_TRUE(rig_.StepUntil(
        [&] {
            return rig_.On(guest, [&] {
                const LobbyController* lobby = LobbyController::Instance();
                panelShown = panelShown || (lobby && lobby->ModalPanelConnectionInstance());
                return WorldAndRecordIn();
            });
        },
        6000))
        << rig_.LogOf(guest);
    rig_.StepFrames(30);
    EXPECT_TRUE(panelShown) << "the connection panel covers the wait for the world";
    EXPECT_EQ(rig_.On(guest, [] { return LobbyController::Instance()->ModalPanelConnectionInstance(); }),
              nullptr);

    rig_.On(guest, [&] {
        // The preview is optional; one that was never received reads as an empty text and fails
        // the comparison.
        EXPECT_EQ(SaveLoadManager::Instance()->SavingData.pathPreview.value_or(""), "the host's world");
        for (const auto* piece : engine::FindObjectsOfType<Torvane::Building::BasePoolingBuilding>())
            EXPECT_LT(piece->transform().position().x, 200.0f) << "the guest's own moved piece is gone";
        // Equal lists rule out both pieces left over from the guest's world and pieces of the host
        // that did not arrive.
        EXPECT_EQ(PiecesInPlay(), hostPieces) << "the host's pieces, and only those";
    });
}

TEST_F(LobbyRoomTest, ALaunchAddressJoinsOnlyAListedRoomOfAListedRegion) {
    Host();
    const size_t guest = rig_.AddGame();
    // substr(2) cuts off "ID", so the link names the real room with an 'x' put before its digits.
    // Right after AddGame the guest is the current game and receives the address.
    std::string link = LobbyController::InviteLink("IDx" + room_.substr(2), "eu");
    engine::DeepLinks::Get().Activate(link);
    rig_.StepFrames(60);
    EXPECT_FALSE(GuestIn(guest)) << "a room name must be ID and digits";
    rig_.On(guest, [&] { engine::DeepLinks::Get().Activate(LobbyController::InviteLink(room_, "mars")); });
    rig_.StepFrames(60);
    EXPECT_FALSE(GuestIn(guest)) << "the region must be listed";
    // The right link comes last. Its success shows that the room was open all along, so the two
    // refusals were due to the addresses.
    rig_.On(guest, [&] { engine::DeepLinks::Get().Activate(LobbyController::InviteLink(room_, "eu")); });
    EXPECT_TRUE(rig_.StepUntil([&] { return GuestIn(guest); }, 600)) << rig_.LogOf(guest);
}

TEST_F(LobbyRoomTest, ASecondShareWhileTheSheetIsOpenOnlyCopies) {
    rig_.AddGame();
    engine::Application& application = engine::App::Current().application();
    int sheets = 0;
    application.shareText = [&sheets](const std::string&) { ++sheets; };
    // Losing the focus stands for the open share sheet covering the game.
    application.isFocused = false;
    LobbyController::ShareInviteToRoom("ID103", "eu");
    // The second share opens no sheet, so the count stays at 1, but the clipboard still changes to
    // the newer link, ID104.
    LobbyController::ShareInviteToRoom("ID104", "eu");
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(application.clipboardText, LobbyController::InviteLink("ID104", "eu"));
    application.isFocused = true;
    // The controller needs frames with the focus back to notice that the sheet has closed; after
    // that a share opens a new one.
    rig_.StepFrames(40);
    LobbyController::ShareInviteToRoom("ID105", "eu");
    EXPECT_EQ(sheets, 2) << "the sheet closed once the game had the focus again";
}

}  // namespace
}  // namespace network_test
