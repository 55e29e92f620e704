#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/serial/RecordFields.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"

// The players this player met online, one saved record each, with their online state from the
// service's friends lookups and from their player properties in the current room.
class FriendListController final : public engine::RoomBehaviour {
public:
    static constexpr const char* FRIEND_LIST_KEY = "Saves/friendList?encrypt=true";
    static constexpr size_t FIND_FRIENDS_ARRAY_MAX_SIZE = 512;

    // The player properties every player sets on itself for others to know it as a friend.
    enum class PlayerPropertiesForFriends { PushUserId = 0, DesktopStoreID = 1, NickName = 2 };

    struct FriendData {
        std::string UserId;  // empty for a friend known only by its desktop store id
        bool IsOnline = false;
        std::string Room;
        std::optional<std::string> NickName;
        std::string PushUserId;
        uint64_t DesktopStoreID = 0;
        std::optional<std::string> LastRegion;

        void UpdateData(const engine::FriendInfo* info);
        void UpdateData(const engine::RoomPlayer* player);
        void Reset();
        // "user id, online flag, room when set, region, desktop store id, push user id".
        std::string ToString() const;
        friend bool operator==(const FriendData&, const FriendData&) = default;
    };

    // The scene's friends list; null when the scene has none.
    static FriendListController* Instance();
    // Raised with the service's answer after each lookup answer was applied.
    static engine::Event<const std::vector<engine::FriendInfo>&>& FriendListUpdate();

    std::optional<std::vector<FriendData>> friends;  // none until first asked for
    bool waitOnFriendListUpdate = false;

    engine::Task<std::vector<FriendData>> GetFriends();
    engine::Task<> SaveFriends();
    engine::Task<std::optional<FriendData>> GetFriendData(std::string userId, uint64_t desktopStoreId);
    // Every other player of the current room.
    void AddFriendsFromRoom();
    engine::Task<> AddFriend(engine::RoomPlayer player);
    engine::Task<> AddFriend(std::string userId);
    engine::Task<> AddFriend(uint64_t desktopStoreId);
    engine::Task<> RemoveFriend(FriendData record);
    // Looks the saved friends up, 512 ids a request, each after the previous answer.
    engine::Task<> FindFriends();

    static void SetNickName(const std::string& name);
    static void SetPushUserId(const std::string& pushUserId);
    static void SetDesktopStoreID(uint64_t desktopStoreId);
    static std::string GetNickName(const engine::RoomPlayer* player);
    static uint64_t GetDesktopStoreID(const engine::RoomPlayer* player);
    static const char* KeyOf(PlayerPropertiesForFriends property);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnFriendListUpdate(const std::vector<engine::FriendInfo>& infos) override;
    void OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                  const engine::Properties& changed) override;

private:
    // Loads the list once; later callers wait for that one load.
    engine::Task<> EnsureLoaded();
    // The index of the first record matching, or none.
    std::optional<size_t> IndexOf(const std::string& userId, uint64_t desktopStoreId) const;
    void SaveLoaded();
    engine::Routine FindFriendsCor(std::vector<std::string> ids);

    bool loading_ = false;
};

constexpr auto DriftwoodFields(const FriendListController::FriendData*) {
    using F = FriendListController::FriendData;
    return std::tuple{engine::RecordField{"UserId", &F::UserId},
                      engine::RecordField{"IsOnline", &F::IsOnline},
                      engine::RecordField{"Room", &F::Room},
                      engine::RecordField{"NickName", &F::NickName},
                      engine::RecordField{"PushUserId", &F::PushUserId},
                      engine::RecordField{"DesktopStoreID", &F::DesktopStoreID},
                      engine::RecordField{"LastRegion", &F::LastRegion}};
}
