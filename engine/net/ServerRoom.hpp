#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Protocol.hpp"

namespace engine {

using PeerId = uint32_t;

// One room as the server keeps it: settings, members by actor number, expected users and the
// objects made over the network that late joiners receive.
struct ServerRoom {
    struct Member {
        PeerId peer = 0;
        protocol::PlayerState state;
    };

    std::string name;
    std::string lobby;
    protocol::RoomSettings settings;
    std::vector<std::string> expectedUsers;
    std::map<int32_t, Member> members;
    std::map<int32_t, protocol::InstantiationRecord> objects;
    int32_t masterActor = 0;
    int32_t nextActor = 1;
    uint64_t createdOrder = 0;

    bool HasMember(const std::string& userId) const;
    // Whether `userId` fits, with `extraExpected` places reserved besides; expected users that
    // are not in the room keep their places.
    bool HasPlaceFor(const std::string& userId, const std::vector<std::string>& extraExpected) const;
    // Whether adding `users` keeps the expected users within kMaxExpectedUsers.
    bool CanExpect(const std::vector<std::string>& users) const;
    // Adds the users not yet expected; answers whether the list changed.
    bool AddExpectedUsers(const std::vector<std::string>& users);
    // Every expected key is lobby-visible and holds exactly the expected value.
    bool MatchesLobbyProperties(const protocol::RawProperties& expected) const;
    protocol::RoomListEntry ListEntry(bool removed) const;
    // The lowest actor number; 0 for an empty room.
    int32_t LowestActor() const;
};

// Merges `changes` into `target`: a null value removes the key. Nothing changes and the answer
// is false when the merged table would exceed kMaxPropertyTableBytes.
bool MergeProperties(protocol::RawProperties& target, const protocol::RawProperties& changes);

}  // namespace engine
