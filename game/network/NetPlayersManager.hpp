#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Room.hpp"
#include "engine/net/RoomCallbacks.hpp"

// A nick name as another player published it (UTF-8 bytes): bad bytes replaced, markup shown as
// plain text.
std::string NickNameFromBytes(const engine::Bytes& bytes);

// Every room player's last known properties by user id, kept after the player left, and the time
// each user left: a PvP match holds places for players who dropped out for a while.
class NetPlayersManager final : public engine::RoomBehaviour {
public:
    static constexpr double ROOM_SLOT_RESERVATION_TIME = 40.0;
    enum class Properties { ExpectedUsers = 0, NickName = 1 };

    static NetPlayersManager* Instance();

    // On the master of a room: the expected users become the players' "ExpectedUsers" and the
    // users who left less than the reservation time ago, without those present.
    void UpdateExpectedUsers();
    void ClearDisconnectPlayers() { id2DisconnectTime_.clear(); }
    // The users who left longer than the reservation time ago.
    std::vector<std::string> GetUnreservedDisconnectedPlayers() const;

    // From the cache, also for users who left; empty and (0, 0) when unknown.
    static std::string GetNickName(const std::string& userId);
    static std::pair<int32_t, int32_t> GetLevelAndXP(const std::string& userId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnJoinedRoom() override;
    void OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                  const engine::Properties& changed) override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;

private:
    void Store(const engine::RoomPlayer& player);
    static double Now();

    std::map<std::string, engine::Properties> id2CustomProperties_;
    std::map<std::string, double> id2DisconnectTime_;
};
