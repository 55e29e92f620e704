// The party room of the PvP screen between booted games: the main menu's PvP button makes the
// leader's party, an invited friend takes the side waiting for him, and a leaving leader's
// successor moves to the middle.
#include <gtest/gtest.h>

#include <string>

#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/PvPPartyRig.hpp"
#include "tests/support/Rooms.hpp"

namespace {

using testing_support::Rooms;

class PartyRoomTest : public ::testing::Test, protected testing_support::PvPPartyRig {};

TEST_F(PartyRoomTest, AnInvitedFriendTakesTheSideWaitingForHimAndTheNewLeaderMovesToTheMiddle) {
    const size_t leader = rig.AddGame();
    const size_t invited = rig.AddGame();
    const size_t other = rig.AddGame();
    ASSERT_TRUE(OpenParty(leader)) << rig.LogOf(leader);
    EXPECT_EQ(SlotOn(leader), PartySlot::Leader);

    ASSERT_TRUE(Invite(leader, invited, false));
    ASSERT_TRUE(rig.StepUntil([&] { return SlotOn(invited) == PartySlot::Right; }, 600))
        << rig.LogOf(invited);
    EXPECT_EQ(rig.On(leader, [] { return Rooms().currentRoom()->playerCount(); }), 2);
    EXPECT_FALSE(rig.On(invited, [] { return IsOpen(BaseUIManager::Instance()->MainMenuWindow); }));

    // An uninvited player gets the free left side.
    ASSERT_TRUE(Invite(leader, other, true));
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
    PartyOfTwoAndASingleMeet();
}

}  // namespace
