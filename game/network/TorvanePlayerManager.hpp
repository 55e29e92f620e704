#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomCallbacks.hpp"

class Player;

// The room's live player objects and the experience boosters other players publish.
class TorvanePlayerManager final : public engine::RoomBehaviour {
public:
    static constexpr const char* keyExpBoostExpired = "expBoostExpired";
    static constexpr const char* keyExpBoostMultiply = "expBoostExpiredMult";
    // A published multiplier outside these bounds is ignored.
    static constexpr int32_t kMinExpBoost = 1;
    static constexpr int32_t kMaxExpBoost = 5;

    // The enabled registry; null when the scene has none.
    static TorvanePlayerManager* Instance();

    // The player objects of the loaded scenes, in creation order; destroyed ones are never listed.
    static std::vector<Player*> Players();
    // Whether one of them belongs to the room's master.
    static bool HasMasterClientPlayer();
    // The first player object whose view's owner has that actor number; null when none.
    static Player* GetPlayerByActorNumber(int32_t actorNumber);
    // The network view id of a player object; -1 without a view.
    static int32_t GetNetViewID(const Player& player);
    // The first player object whose view has that id; null when none.
    static Player* GetPlayerByNetViewID(int32_t viewId);
    // The player object's look name, else the room player's "NickName", else empty.
    static std::string GetNickName(int32_t actorNumber);
    static bool IsSeePlayerInRadius(const engine::Vector3& point, float radius);

    // The largest multiplier among players that published both values, with its expiry (a
    // time stamp); 0 and the smallest time stamp when none did.
    int32_t GetMaxExpMultiplayer() const { return maxExpMultiplayer_; }
    int64_t GetMaxExpBoostersExpired() const { return maxExpBoostersExpired_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;
    void OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                  const engine::Properties& changed) override;

private:
    void ReadBoosters(int32_t actorNumber, const engine::Properties& changed);
    void RecomputeBoosters();

    std::map<int32_t, int32_t> playersExpBoosters_;
    std::map<int32_t, int64_t> playersExpBoostersExpired_;
    int32_t maxExpMultiplayer_ = 0;
    int64_t maxExpBoostersExpired_ = INT64_MIN;
};
