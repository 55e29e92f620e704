#pragma once

#include <string>

// The persistent network user id, kept in the player's not-synced variables: a lower-case GUID
// made on first use. `Player::GetNetUserId` answers the same.
std::string NetUserId();
