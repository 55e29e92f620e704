// The party room of the PvP screen between booted games: the main menu's PvP button makes the
// leader's party, an invited friend takes the side waiting for him, and a leaving leader's
// successor moves to the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace {

using testing_support::BootedRoomRig;

engine::RoomService& Rooms() {
    return engine::RoomService::Get();
}

class PartyRoomTest : public ::testing::Test {
protected:
    // The game's main menu PvP button; true once its party room is made.
    bool OpenParty(size_t game) {
        rig.On(game, [] { BaseUIManager::Instance()->MainMenuWindow->Button_PvP(); });
        return rig.StepUntil([&] { return rig.On(game, [] { return LobbyController::IsPartyRoom(); }); },
                             900);
    }
    // The leader's invitation of the game's user on one side; the game then joins by the room
    // name the leader's clipboard holds.
    void Invite(size_t leader, size_t friendGame, bool left) {
        rig.On(friendGame, [] {
            LobbyController::SetIsPvPMode(true);
            LobbyController::Connect("eu");
        });
        ASSERT_TRUE(rig.StepUntil([&] { return rig.On(friendGame, [] { return Rooms().InLobby(); }); }, 600));
        const std::string userId = rig.On(friendGame, [] { return Rooms().localPlayer().userId; });
        ASSERT_FALSE(userId.empty());
        const std::string room = rig.On(leader, [&] {
            engine::App::Current().application().clipboardText = userId;
            PvPManagerUI& screen = *PvPManagerUI::Instance();
            left ? screen.Button_InviteLeft() : screen.Button_InviteRight();
            return engine::App::Current().application().clipboardText;
        });
        rig.On(friendGame, [&] { LobbyController::JoinRoom(room, {}); });
    }
    PartySlot SlotOn(size_t game) {
        return rig.On(game, [] {
            const PvPManagerUI* screen = PvPManagerUI::Instance();
            return screen ? screen->myPartySlot : PartySlot::None;
        });
    }

    BootedRoomRig rig;
};

TEST_F(PartyRoomTest, AnInvitedFriendTakesTheSideWaitingForHimAndTheNewLeaderMovesToTheMiddle) {
    const size_t leader = rig.AddGame();
    const size_t invited = rig.AddGame();
    const size_t other = rig.AddGame();
    ASSERT_TRUE(OpenParty(leader)) << rig.LogOf(leader);
    EXPECT_EQ(SlotOn(leader), PartySlot::Leader);

    Invite(leader, invited, false);
    ASSERT_TRUE(rig.StepUntil([&] { return SlotOn(invited) == PartySlot::Right; }, 600))
        << rig.LogOf(invited);
    EXPECT_EQ(rig.On(leader, [] { return Rooms().currentRoom()->playerCount(); }), 2);
    EXPECT_FALSE(rig.On(invited, [] { return IsOpen(BaseUIManager::Instance()->MainMenuWindow); }));

    // An uninvited player gets the free left side.
    Invite(leader, other, true);
    rig.On(leader, [] { PvPManagerUI::Instance()->PartyInviteButtonLeft->Clear(); });
    ASSERT_TRUE(rig.StepUntil([&] { return SlotOn(other) == PartySlot::Left; }, 600)) << rig.LogOf(other);

    rig.On(leader, [] { Rooms().LeaveRoom(); });
    ASSERT_TRUE(rig.StepUntil(
        [&] { return SlotOn(invited) == PartySlot::Leader || SlotOn(other) == PartySlot::Leader; }, 600));
    const bool invitedLeads = SlotOn(invited) == PartySlot::Leader;
    EXPECT_EQ(SlotOn(invitedLeads ? other : invited), invitedLeads ? PartySlot::Left : PartySlot::Right)
        << "the other member keeps his side";

    const size_t master = invitedLeads ? invited : other;
    rig.On(master, [] {
        Rooms().RaiseEvent(PvPManagerUI::KickPlayerEvent, {engine::NetValue(std::string("not-in-the-room"))});
    });
    rig.StepFrames(30);
    for (size_t game : {invited, other})
        EXPECT_TRUE(rig.On(game, [] { return Rooms().InRoom() && PvPManagerUI::Instance(); }))
            << "a kick of a user not in the room changes nothing";
}

TEST_F(PartyRoomTest, APartyOfTwoAndASingleSearchAndMeetAsTwoTeamsOnArenaZero) {
    const size_t leader = rig.AddGame();
    const size_t member = rig.AddGame();
    const size_t single = rig.AddGame();
    for (size_t game : {leader, member, single})
        rig.On(game, [] { RemoteConfig::SetVariables({{"pvp_player_required", "3"}}); });
    ASSERT_TRUE(OpenParty(leader)) << rig.LogOf(leader);
    Invite(leader, member, true);
    ASSERT_TRUE(rig.StepUntil([&] { return SlotOn(member) == PartySlot::Left; }, 600)) << rig.LogOf(member);
    const std::string leaderId = rig.On(leader, [] { return Rooms().localPlayer().userId; });
    const std::string memberId = rig.On(member, [] { return Rooms().localPlayer().userId; });

    for (size_t game : {leader, member}) rig.On(game, [] { PvPManagerUI::Instance()->Button_SearchGame(); });
    ASSERT_TRUE(rig.StepUntil(
        [&] { return rig.On(member, [] { return Rooms().InRoom() && !LobbyController::IsPartyRoom(); }); },
        1500))
        << "the member follows his leader into the leader's match room\n"
        << rig.LogOf(member);

    ASSERT_TRUE(OpenParty(single)) << rig.LogOf(single);
    rig.On(single, [] { PvPManagerUI::Instance()->Button_SearchGame(); });
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            for (size_t game : {leader, member, single})
                if (!rig.On(game, [] { return PvPArena::Instance() != nullptr; })) return false;
            return true;
        },
        1500))
        << rig.LogOf(single);
    for (size_t game : {leader, member, single}) {
        SCOPED_TRACE("game " + std::to_string(game));
        rig.On(game, [&] {
            const PvPGameMode* match = PvPGameMode::Instance();
            ASSERT_NE(match, nullptr) << rig.LogOf(game);
            EXPECT_EQ(match->match.team1, (std::vector<std::string>{leaderId, memberId}));
            ASSERT_EQ(match->match.team2.size(), 1u);
            EXPECT_EQ(PvPManagerUI::Instance(), nullptr);
        });
    }
}

}  // namespace
