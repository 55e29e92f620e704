/*
 * Decides who fits in a room, who is expected there and what a lobby listing shows of it, and
 * merges property changes. Capacity counts members together with places held for absent expected
 * users. Property values stay encoded here, so matching and removal work on their bytes.
 */
#include "engine/net/ServerRoom.hpp"

#include <algorithm>

namespace engine {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An encoded null value is its tag alone.
bool IsNullValue(const Bytes& encoded) {
    return encoded.size() == 1 && encoded[0] == 0;
}

}  // namespace

bool ServerRoom::HasMember(const std::string& userId) const {
    return std::any_of(members.begin(), members.end(),
                       [&](const auto& entry) { return entry.second.state.userId == userId; });
}

bool ServerRoom::HasPlaceFor(const std::string& userId, const std::vector<std::string>& extraExpected) const {
    if (settings.maxPlayers == 0) return true;
    size_t reserved = 0;
    std::vector<std::string> counted;
    // Skips the user who is asking and anyone already inside, and counts a user named in both
    // lists once.
    auto reserve = [&](const std::string& user) {
        if (user.empty() || user == userId || HasMember(user) || Contains(counted, user)) return;
        counted.push_back(user);
        ++reserved;
    };
    for (const auto& user : expectedUsers) reserve(user);
    for (const auto& user : extraExpected) reserve(user);
    // The 1 is the place of userId: with maxPlayers 4, two members and one absent expected user, 2
    // + 1 + 1 = 4 fits, while a second absent user makes 5 and is refused.
    return members.size() + 1 + reserved <= settings.maxPlayers;
}

bool ServerRoom::CanExpect(const std::vector<std::string>& users) const {
    std::vector<std::string> merged = expectedUsers;
    for (const auto& user : users)
        if (!user.empty() && !Contains(merged, user)) merged.push_back(user);
    return merged.size() <= protocol::kMaxExpectedUsers;
}

bool ServerRoom::AddExpectedUsers(const std::vector<std::string>& users) {
    bool changed = false;
    for (const auto& user : users) {
        if (user.empty() || Contains(expectedUsers, user)) continue;
        expectedUsers.push_back(user);
        changed = true;
    }
    return changed;
}

bool ServerRoom::MatchesLobbyProperties(const protocol::RawProperties& expected) const {
    for (const auto& [key, value] : expected) {
        if (!Contains(settings.lobbyKeys, key)) return false;
        const auto it = settings.properties.find(key);
        if (it == settings.properties.end() || it->second != value) return false;
    }
    return true;
}

protocol::RoomListEntry ServerRoom::ListEntry(bool removed) const {
    protocol::RoomListEntry entry;
    entry.name = name;
    entry.removed = removed;
    // The cap keeps a count of 300 at 255, where the bare cast would wrap to 44.
    entry.playerCount = static_cast<uint8_t>(std::min<size_t>(members.size(), 255));
    entry.maxPlayers = settings.maxPlayers;
    entry.open = settings.open;
    for (const auto& key : settings.lobbyKeys)
        if (const auto it = settings.properties.find(key); it != settings.properties.end())
            entry.properties.insert(*it);
    return entry;
}

int32_t ServerRoom::LowestActor() const {
    return members.empty() ? 0 : members.begin()->first;
}

bool MergeProperties(protocol::RawProperties& target, const protocol::RawProperties& changes) {
    // Working on a copy leaves the target untouched on refusal. The size is checked after the
    // removals, so one change can make room for another.
    protocol::RawProperties merged = target;
    for (const auto& [key, value] : changes) {
        if (IsNullValue(value))
            merged.erase(key);
        else
            merged[key] = value;
    }
    if (protocol::EncodedSize(merged) > protocol::kMaxPropertyTableBytes) return false;
    target = std::move(merged);
    return true;
}

}  // namespace engine
