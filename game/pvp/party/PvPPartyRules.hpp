#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/net/Room.hpp"

// Where a party member's preview stands: the leader in the middle, the two invited members left
// and right.
#define PVP_PARTY_SLOTS(X) X(None, 0) X(Leader, 1) X(Left, 2) X(Right, 3)
DRIFTWOOD_ENUM(PartySlot, int32_t, PVP_PARTY_SLOTS)
#undef PVP_PARTY_SLOTS

// The most user ids one player's "ExpectedUsers" brings along: his two invited members.
inline constexpr size_t kMaxExpectedUsersPerPlayer = 2;

// The room's expected users: every player's "ExpectedUsers" in the room's player order, players
// without the property skipped; a list longer than two is cut to its first two (warned).
std::vector<std::string> CollectExpectedUsers(const std::map<int32_t, engine::RoomPlayer>& players);

// The two sides of a party room as its master sees them: who is invited into or present on each.
struct PartySides {
    std::string left;
    std::string right;
};

// The side a newcomer takes, first match wins: the side waiting for him, else the free left, else
// the free right; None when both hold members.
PartySlot SlotForNewcomer(const PartySides& sides, const std::string& userId);
