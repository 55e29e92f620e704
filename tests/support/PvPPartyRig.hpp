#pragma once

#include <cstddef>

#include "game/pvp/party/PvPPartyRules.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace testing_support {

// Booted games that reach the PvP screen's party rooms and matches.
class PvPPartyRig {
public:
    explicit PvPPartyRig(BootedRoomRig::Server server = BootedRoomRig::Server::Loopback) : rig(server) {}

    // The game's main menu PvP button; true once its party room is made.
    bool OpenParty(size_t game);
    // The leader invites the game's user on one side by the clipboard; the game then joins the
    // party room by the name the leader's clipboard holds. False when it never reached the lobby.
    bool Invite(size_t leader, size_t friendGame, bool left);
    // The game's slot on its PvP screen; None without a screen.
    PartySlot SlotOn(size_t game);
    // Three games with "pvp_player_required" 3: a leader and his invited member search first, a
    // single player then; checks that all load arena 0 with the party as team 1.
    void PartyOfTwoAndASingleMeet();

    BootedRoomRig rig;
};

}  // namespace testing_support
