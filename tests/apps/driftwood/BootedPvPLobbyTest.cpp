// Three booted games on a driftwood-server process reach one match from the PvP screen: a leader
// and the friend he invited by the clipboard, then a single player searching alone.
#include <gtest/gtest.h>

#include "tests/support/PvPPartyRig.hpp"

namespace {

TEST(BootedPvPLobbyTest, APartyOfTwoAndASingleMeetAsTwoTeamsOnArenaZero) {
    testing_support::PvPPartyRig party(testing_support::BootedRoomRig::Server::Process);
    party.PartyOfTwoAndASingleMeet();
}

}  // namespace
