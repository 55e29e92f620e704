/*
 * Answers questions about the player objects in the loaded scenes and keeps the best experience
 * booster published in the room. The player lookups are static and search the scenes afresh on
 * each call, so they need no enabled instance. The booster part lives in the instance: room
 * callbacks feed `ReadBoosters`, which stores values per actor number, and `RecomputeBoosters`
 * derives the maximum and notifies the shop's listeners.
 */
#include "game/network/TorvanePlayerManager.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/player/Player.hpp"

namespace {

struct RegistrySlot {
    engine::Ref<TorvanePlayerManager> instance;
};

}  // namespace

TorvanePlayerManager* TorvanePlayerManager::Instance() {
    return engine::AppStatic<RegistrySlot>::Get().instance.get();
}

// Nothing is cached, so a caller that needs several answers does better to keep the list than to
// ask again.
std::vector<Player*> TorvanePlayerManager::Players() {
    return engine::FindObjectsOfType<Player>();
}

bool TorvanePlayerManager::HasMasterClientPlayer() {
    const std::vector<Player*> players = Players();
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p->IsHostPlayer(); });
}

// Player objects without a network view are passed over.
Player* TorvanePlayerManager::GetPlayerByActorNumber(int32_t actorNumber) {
    for (Player* player : Players()) {
        const auto* view = player->GetComponent<engine::NetworkView>();
        if (view && view->effectiveOwner() == actorNumber) return player;
    }
    return nullptr;
}

int32_t TorvanePlayerManager::GetNetViewID(const Player& player) {
    const auto* view = player.GetComponent<engine::NetworkView>();
    return view ? view->viewId() : -1;
}

Player* TorvanePlayerManager::GetPlayerByNetViewID(int32_t viewId) {
    for (Player* player : Players())
        if (GetNetViewID(*player) == viewId) return player;
    return nullptr;
}

std::string TorvanePlayerManager::GetNickName(int32_t actorNumber) {
    // A look that is found settles the answer, even if its name is empty; the room property is
    // read only when there is no player object or no look.
    if (const Player* player = GetPlayerByActorNumber(actorNumber))
        if (const CustomizationPlayer* look = player->CurrentCustomizationPlayer()) return look->playerName;
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    const engine::RoomPlayer* roomPlayer = room ? room->GetPlayer(actorNumber) : nullptr;
    if (!roomPlayer) return {};
    const auto found = roomPlayer->customProperties.find("NickName");
    // The property must hold bytes; a value of another type counts as no name.
    const engine::Bytes* bytes =
        found == roomPlayer->customProperties.end() ? nullptr : found->second.As<engine::Bytes>();
    return bytes ? NickNameFromBytes(*bytes) : std::string();
}

bool TorvanePlayerManager::IsSeePlayerInRadius(const engine::Vector3& point, float radius) {
    const std::vector<Player*> players = Players();
    return std::any_of(players.begin(), players.end(),
                       [&](const Player* player) { return player->IsSeePointInRadius(point, radius); });
}

void TorvanePlayerManager::OnEnable() {
    RoomBehaviour::OnEnable();
    engine::AppStatic<RegistrySlot>::Get().instance = engine::Ref<TorvanePlayerManager>(*this);
    // Players already in the room are read here, so their boosters count without waiting for them
    // to change a property.
    if (const engine::Room* room = engine::RoomService::Get().currentRoom())
        for (const auto& [actor, player] : room->players())
            if (!player.isLocal) ReadBoosters(actor, player.customProperties);
}

void TorvanePlayerManager::OnDisable() {
    RoomBehaviour::OnDisable();
    RegistrySlot& slot = engine::AppStatic<RegistrySlot>::Get();
    // Clears the slot only if it still names this instance, so that one enabled in the meantime
    // stays registered.
    if (slot.instance.get() == this) slot.instance = {};
}

void TorvanePlayerManager::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    ReadBoosters(player.actorNumber, player.customProperties);
}

// Both maps must lose the actor before the maximum is computed again, or the departed player's
// booster would go on counting.
void TorvanePlayerManager::OnPlayerLeftRoom(const engine::RoomPlayer& player) {
    playersExpBoosters_.erase(player.actorNumber);
    playersExpBoostersExpired_.erase(player.actorNumber);
    RecomputeBoosters();
}

void TorvanePlayerManager::OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                                    const engine::Properties& changed) {
    ReadBoosters(player.actorNumber, changed);
}

// `changed` may hold just one of the two keys, so each is stored separately and a missing key
// keeps its earlier value. A multiplier of the wrong type or outside the bounds is passed over in
// the same way, and without any accepted value nobody is notified.
void TorvanePlayerManager::ReadBoosters(int32_t actorNumber, const engine::Properties& changed) {
    bool present = false;
    if (const auto found = changed.find(keyExpBoostMultiply); found != changed.end())
        if (const int32_t* multiplier = found->second.As<int32_t>();
            multiplier && *multiplier >= kMinExpBoost && *multiplier <= kMaxExpBoost) {
            playersExpBoosters_[actorNumber] = *multiplier;
            present = true;
        }
    if (const auto found = changed.find(keyExpBoostExpired); found != changed.end())
        if (const int64_t* expiry = found->second.As<int64_t>()) {
            playersExpBoostersExpired_[actorNumber] = *expiry;
            present = true;
        }
    if (present) RecomputeBoosters();
}

// Starts from nothing instead of adjusting the old maximum, because a departure or a lowered
// multiplier can reduce it. The expiry is not compared with the clock here.
void TorvanePlayerManager::RecomputeBoosters() {
    maxExpMultiplayer_ = 0;
    maxExpBoostersExpired_ = INT64_MIN;
    for (const auto& [actor, multiplier] : playersExpBoosters_) {
        const auto expiry = playersExpBoostersExpired_.find(actor);
        // A multiplier without a known expiry does not compete until the expiry arrives.
        if (expiry == playersExpBoostersExpired_.end()) continue;
        // The larger multiplier wins and a tie goes to the later expiry: with 2 until 900, 3 until
        // 500 and 3 until 700, the result is 3 until 700.
        if (multiplier > maxExpMultiplayer_ ||
            (multiplier == maxExpMultiplayer_ && expiry->second > maxExpBoostersExpired_)) {
            maxExpMultiplayer_ = multiplier;
            maxExpBoostersExpired_ = expiry->second;
        }
    }
    // Raised after each computation, even when the maximum stayed the same, and only once both
    // fields are final, so listeners read a matching pair.
    ShopManager::ExperienceMultiplayerChanged().Raise();
}
