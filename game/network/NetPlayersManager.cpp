/*
 * Collects players' properties and leave times from the room callbacks and answers lookups by user
 * id from that cache. The component enabled last is the instance that the static getters read.
 * Joining, entering and property changes refresh the cached properties; leaving records a time,
 * and entering again removes it. In a PvP room that is not a party room, a departure also makes
 * the master recompute the expected users, which keeps a place for the player who dropped out.
 */
#include "game/network/NetPlayersManager.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/ui/RichText.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"

namespace {

struct NetPlayersSlot {
    engine::Ref<NetPlayersManager> instance;
};

template <class T>
const T* PropertyOf(const engine::Properties& properties, const char* key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : found->second.As<T>();
}

}  // namespace

std::string NickNameFromBytes(const engine::Bytes& bytes) {
    return engine::ui::ParseRichText(AdditionalRPCs::DecodeStr(bytes)).shownText;
}

NetPlayersManager* NetPlayersManager::Instance() {
    return engine::AppStatic<NetPlayersSlot>::Get().instance.get();
}

void NetPlayersManager::OnEnable() {
    RoomBehaviour::OnEnable();
    engine::AppStatic<NetPlayersSlot>::Get().instance = engine::Ref<NetPlayersManager>(*this);
}

void NetPlayersManager::OnDisable() {
    RoomBehaviour::OnDisable();
    NetPlayersSlot& slot = engine::AppStatic<NetPlayersSlot>::Get();
    // Clears the slot only if it still holds this component: when a second one was enabled before
    // this one is disabled, the second stays the instance.
    if (slot.instance.get() == this) slot.instance = {};
}

double NetPlayersManager::Now() {
    return engine::App::Current().time().time();
}

void NetPlayersManager::Store(const engine::RoomPlayer& player) {
    // Replaces the whole cached set instead of merging. Players without a user id are skipped, as
    // they would all share the empty key.
    if (!player.userId.empty()) id2CustomProperties_[player.userId] = player.customProperties;
}

void NetPlayersManager::OnJoinedRoom() {
    if (const engine::Room* room = engine::RoomService::Get().currentRoom())
        for (const auto& [actor, player] : room->players()) Store(player);
}

void NetPlayersManager::OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                                 const engine::Properties&) {
    Store(player);
}

void NetPlayersManager::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    id2DisconnectTime_.erase(player.userId);
    Store(player);
}

void NetPlayersManager::OnPlayerLeftRoom(const engine::RoomPlayer& player) {
    // The time must be recorded before the update below, which then finds the user gone for about
    // 0 seconds and reserves the place.
    if (!player.userId.empty()) id2DisconnectTime_[player.userId] = Now();
    if (LobbyController::IsPvPRoom() && !LobbyController::IsPartyRoom()) UpdateExpectedUsers();
}

void NetPlayersManager::UpdateExpectedUsers() {
    engine::RoomService& service = engine::RoomService::Get();
    const engine::Room* room = service.currentRoom();
    if (!room || !service.IsMasterClient()) return;
    std::vector<std::string> expected;
    for (const auto& [actor, player] : room->players())
        if (const auto* users =
                PropertyOf<std::vector<std::string>>(player.customProperties, "ExpectedUsers"))
            expected.insert(expected.end(), users->begin(), users->end());
    const double now = Now();
    for (const auto& [userId, leftAt] : id2DisconnectTime_)
        if (now - leftAt < ROOM_SLOT_RESERVATION_TIME) expected.push_back(userId);
    // Filtering comes last because either source can name someone who is in the room, such as a
    // player listed in a friend's "ExpectedUsers".
    std::erase_if(expected, [room](const std::string& userId) {
        const auto& players = room->players();
        return std::any_of(players.begin(), players.end(),
                           [&](const auto& entry) { return entry.second.userId == userId; });
    });
    // An unchanged list is not sent again, though an empty one in the room is set on each call.
    // The comparison includes the order of the ids.
    if (room->expectedUsers().empty() || room->expectedUsers() != expected)
        service.SetExpectedUsers(expected);
}

std::vector<std::string> NetPlayersManager::GetUnreservedDisconnectedPlayers() const {
    std::vector<std::string> unreserved;
    const double now = Now();
    // The comparison is strict, so a user gone for exactly 40 seconds is neither reserved nor
    // listed here. Entries are not removed, so a user is reported again until they return or the
    // times are cleared.
    for (const auto& [userId, leftAt] : id2DisconnectTime_)
        if (now - leftAt > ROOM_SLOT_RESERVATION_TIME) unreserved.push_back(userId);
    return unreserved;
}

std::string NetPlayersManager::GetNickName(const std::string& userId) {
    const NetPlayersManager* registry = Instance();
    if (!registry) return {};
    const auto found = registry->id2CustomProperties_.find(userId);
    if (found == registry->id2CustomProperties_.end()) return {};
    const auto* bytes = PropertyOf<engine::Bytes>(found->second, "NickName");
    return bytes ? NickNameFromBytes(*bytes) : std::string();
}

std::pair<int32_t, int32_t> NetPlayersManager::GetLevelAndXP(const std::string& userId) {
    const NetPlayersManager* registry = Instance();
    if (!registry) return {0, 0};
    const auto found = registry->id2CustomProperties_.find(userId);
    if (found == registry->id2CustomProperties_.end()) return {0, 0};
    const auto* level = PropertyOf<int32_t>(found->second, "Level");
    const auto* xp = PropertyOf<int32_t>(found->second, "XP");
    // Both values must be present; a level without XP gives (0, 0), not the level alone.
    return level && xp ? std::pair{*level, *xp} : std::pair{0, 0};
}
