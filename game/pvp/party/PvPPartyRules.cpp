/*
 * Decides who is expected in a party room and which side a newcomer gets, from the values passed
 * in alone.
 */
#include "game/pvp/party/PvPPartyRules.hpp"

#include "engine/core/Log.hpp"

std::vector<std::string> CollectExpectedUsers(const std::map<int32_t, engine::RoomPlayer>& players) {
    std::vector<std::string> users;
    for (const auto& [actor, player] : players) {
        const auto found = player.customProperties.find("ExpectedUsers");
        if (found == player.customProperties.end()) continue;
        const auto* ids = found->second.As<std::vector<std::string>>();
        if (!ids) continue;
        if (ids->size() > kMaxExpectedUsersPerPlayer)
            engine::LogWarning("Player " + std::to_string(actor) + " expects " + std::to_string(ids->size()) +
                               " users; only the first two are kept");
        // A list of five ids gives its first two, a list of one gives that one; ids named by
        // several players are kept as often as they appear.
        const size_t kept = std::min(ids->size(), kMaxExpectedUsersPerPlayer);
        users.insert(users.end(), ids->begin(), ids->begin() + static_cast<std::ptrdiff_t>(kept));
    }
    return users;
}

PartySlot SlotForNewcomer(const PartySides& sides, const std::string& userId) {
    // Both sides are searched for the user before a free one is given out: with left empty and
    // right holding "u7", the newcomer "u7" gets Right, not Left.
    if (!userId.empty() && sides.left == userId) return PartySlot::Left;
    if (!userId.empty() && sides.right == userId) return PartySlot::Right;
    if (sides.left.empty()) return PartySlot::Left;
    if (sides.right.empty()) return PartySlot::Right;
    return PartySlot::None;
}
