/*
 * Keeps the friends list: loads it on first need, matches its records with room players and lobby
 * answers, and saves it after changes. The tasks that use the list first await EnsureLoaded, after
 * which `friends` holds a value, and find records through IndexOf by either id. Room callbacks add
 * or refresh other players. FindFriends asks for online states in batches, and OnFriendListUpdate
 * merges each answer and releases the next batch. The local player's name and ids go out as custom
 * properties, which other clients read with the getters here.
 */
#include "game/network/friends/FriendListController.hpp"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

// The event sits beside the instance and not in it, so subscribers remain when one controller is
// destroyed and another takes its place.
struct FriendListSlot {
    engine::Ref<FriendListController> instance;
    engine::Event<const std::vector<engine::FriendInfo>&> friendListUpdate;
};

FriendListSlot& Slot() {
    return engine::AppStatic<FriendListSlot>::Get();
}

// Null means the player has no such property. A found value may still be of another type, so
// callers go through As and test its result.
const engine::NetValue* PropertyOf(const engine::RoomPlayer& player, const char* key) {
    const auto found = player.customProperties.find(key);
    return found == player.customProperties.end() ? nullptr : &found->second;
}

std::string TextOf(const engine::RoomPlayer& player) {
    return "#" + std::to_string(player.actorNumber) + " '" + player.nickName + "' " + player.userId;
}

// The number is compared as well as the flag, so a copy of the local player whose isLocal is not
// set is still recognized. Number 0 stands for no room member.
bool IsOtherPlayer(const engine::RoomPlayer& player) {
    return player.actorNumber != 0 && !player.isLocal &&
           player.actorNumber != engine::RoomService::Get().localPlayer().actorNumber;
}

bool RoomPublishesUserIds() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    return room && room->publishUserId();
}

}  // namespace

using FriendData = FriendListController::FriendData;

// The setters and the readers share these names, and they travel between clients, so a changed
// name cuts off clients that use the other one.
const char* FriendListController::KeyOf(PlayerPropertiesForFriends property) {
    switch (property) {
        case PlayerPropertiesForFriends::PushUserId:
            return "PushUserId";
        case PlayerPropertiesForFriends::DesktopStoreID:
            return "DesktopStoreID";
        case PlayerPropertiesForFriends::NickName:
            return "NickName";
    }
    return "";
}

void FriendData::UpdateData(const engine::FriendInfo* info) {
    if (!info) return;
    IsOnline = info->isOnline;
    Room = info->room;
    // The region is noted only for a friend who is online; an offline one keeps the region of the
    // last sighting.
    if (IsOnline) LastRegion = LobbyController::GetCurrentRegion();
}

void FriendData::UpdateData(const engine::RoomPlayer* player) {
    if (!player) return;
    engine::LogInfo("UpdateData " + player->userId + " " + TextOf(*player));
    UserId = player->userId;
    IsOnline = true;
    // A missing property, or one of another type, leaves the stored PushUserId as it was. The
    // nickname below follows the same rule, without a warning.
    if (const engine::NetValue* push = PropertyOf(*player, KeyOf(PlayerPropertiesForFriends::PushUserId))) {
        if (const std::string* text = push->As<std::string>())
            PushUserId = *text;
        else
            engine::LogWarning("The PushUserId of player " + TextOf(*player) + " is not text and is ignored");
    }
    if (const engine::NetValue* nick = PropertyOf(*player, KeyOf(PlayerPropertiesForFriends::NickName)))
        if (const engine::Bytes* bytes = nick->As<engine::Bytes>()) NickName = NickNameFromBytes(*bytes);
    DesktopStoreID = GetDesktopStoreID(player);
    LastRegion = LobbyController::GetCurrentRegion();
}

// Clears the online state alone; ids, name and last region stay for display and for the next
// search.
void FriendData::Reset() {
    IsOnline = false;
    Room.clear();
}

std::string FriendData::ToString() const {
    std::string text = UserId + ", " + (IsOnline ? "online" : "offline");
    if (!Room.empty()) text += ", " + Room;
    return text + ", " + LastRegion.value_or("") + ", " + std::to_string(DesktopStoreID) + ", " + PushUserId;
}

FriendListController* FriendListController::Instance() {
    return Slot().instance.get();
}

engine::Event<const std::vector<engine::FriendInfo>&>& FriendListController::FriendListUpdate() {
    return Slot().friendListUpdate;
}

void FriendListController::Awake() {
    Slot().instance = engine::Ref<FriendListController>(*this);
}

void FriendListController::OnDestroy() {
    // If a newer controller has already taken the slot in Awake, the late destruction of the older
    // one must not empty it.
    if (Slot().instance.get() == this) Slot().instance = {};
}

engine::Task<> FriendListController::EnsureLoaded() {
    if (friends) co_return;
    // A caller that arrives during the load waits for it. A second load would replace `friends`
    // and lose what was added after the first.
    if (loading_) {
        co_await engine::WaitUntil([this] { return !loading_; });
        co_return;
    }
    loading_ = true;
    std::vector<FriendData> loaded;
    // Failures are caught here so that loading_ is lowered in each case; left raised, it would
    // keep the waiting callers waiting for good.
    try {
        if (Torvane::z_SaveStore::Exists(FRIEND_LIST_KEY)) {
            const std::string text = co_await Torvane::z_SaveStore::Load(FRIEND_LIST_KEY);
            std::string error;
            if (text.empty() || !engine::DeserializeRecord(text, loaded, &error)) {
                engine::LogError("The friends list could not be read, it starts empty. " + error);
                // A failed read may have filled part of the vector, so it is emptied and not used
                // half done.
                loaded.clear();
            }
        }
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The friends list could not be read, it starts empty: ") +
                         failure.what());
        loaded.clear();
    }
    // Set before loading_ falls, because waiters go on from that flag and dereference `friends`.
    // After a failure it holds an empty list, so later calls do not try to load again.
    friends = std::move(loaded);
    loading_ = false;
}

engine::Task<std::vector<FriendData>> FriendListController::GetFriends() {
    co_await EnsureLoaded();
    // The caller gets a copy; changes to it do not reach the list.
    co_return *friends;
}

// Writes the whole list. An empty one deletes the file, which EnsureLoaded reads as an empty list
// next time. A failed write is logged and not passed on, so the change stays in memory.
void FriendListController::SaveLoaded() {
    try {
        if (!friends || friends->empty())
            Torvane::z_SaveStore::DeleteFile(FRIEND_LIST_KEY);
        else
            Torvane::z_SaveStore::Save(engine::SerializeRecord(*friends), FRIEND_LIST_KEY);
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The friends list could not be saved: ") + failure.what());
    }
}

engine::Task<> FriendListController::SaveFriends() {
    co_await EnsureLoaded();
    SaveLoaded();
}

// Either id is enough for a match, but an empty user id and a store id of 0 match nothing, or
// records lacking an id would pass for one another. With records ("A", 0) and ("", 42), a search
// for ("", 42) gives index 1 and one for ("", 0) gives none. The first match wins.
std::optional<size_t> FriendListController::IndexOf(const std::string& userId,
                                                    uint64_t desktopStoreId) const {
    if (!friends) return std::nullopt;
    for (size_t index = 0; index < friends->size(); ++index) {
        const FriendData& record = (*friends)[index];
        if ((!userId.empty() && !record.UserId.empty() && userId == record.UserId) ||
            (desktopStoreId != 0 && desktopStoreId == record.DesktopStoreID))
            return index;
    }
    return std::nullopt;
}

engine::Task<std::optional<FriendData>> FriendListController::GetFriendData(std::string userId,
                                                                            uint64_t desktopStoreId) {
    co_await EnsureLoaded();
    const std::optional<size_t> index = IndexOf(userId, desktopStoreId);
    if (!index) co_return std::nullopt;
    co_return (*friends)[*index];
}

void FriendListController::AddFriendsFromRoom() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!room) return;
    // Starts one task per player without waiting. If the list is not loaded yet, the first task
    // loads it and the others wait in EnsureLoaded.
    for (const auto& [actor, player] : room->players())
        if (IsOtherPlayer(player)) AddFriend(player).Forget();
}

// Takes the player by value, since the task may still wait for the load after the caller's object
// has changed or gone.
engine::Task<> FriendListController::AddFriend(engine::RoomPlayer player) {
    if (!IsOtherPlayer(player)) co_return;
    co_await EnsureLoaded();
    // Searched after the wait, as the list may have changed meanwhile. A known player is
    // refreshed, not added twice.
    if (const std::optional<size_t> index = IndexOf(player.userId, GetDesktopStoreID(&player))) {
        (*friends)[*index].UpdateData(&player);
    } else {
        FriendData record;
        record.UserId = player.userId;
        friends->push_back(record);
        friends->back().UpdateData(&player);
    }
    SaveLoaded();
}

engine::Task<> FriendListController::AddFriend(std::string userId) {
    co_await EnsureLoaded();
    // A known id leaves list and file untouched. A new record starts with the id alone; the rest
    // comes with a friends answer or a meeting in a room.
    if (IndexOf(userId, 0)) co_return;
    FriendData record;
    record.UserId = userId;
    friends->push_back(record);
    SaveLoaded();
}

engine::Task<> FriendListController::AddFriend(uint64_t desktopStoreId) {
    co_await EnsureLoaded();
    // A record made here has no user id, so FindFriends leaves it out until the player is met in a
    // room, where the store id matches and UpdateData fills in the user id.
    if (IndexOf("", desktopStoreId)) co_return;
    engine::LogInfo("AddFriend " + std::to_string(desktopStoreId));
    FriendData record;
    record.DesktopStoreID = desktopStoreId;
    friends->push_back(record);
    SaveLoaded();
}

engine::Task<> FriendListController::RemoveFriend(FriendData record) {
    co_await EnsureLoaded();
    engine::LogInfo("RemoveFriend " + record.ToString());
    // The argument is a copy, so the record is found by FriendData's equality. If none matches,
    // the list stays as it is and is saved all the same.
    if (const auto found = std::find(friends->begin(), friends->end(), record); found != friends->end())
        friends->erase(found);
    SaveLoaded();
}

engine::Task<> FriendListController::FindFriends() {
    co_await EnsureLoaded();
    // Everyone becomes offline before the search and the answers mark who is online. This also
    // happens outside a lobby, where no search follows, so old states do not linger.
    for (FriendData& record : *friends) record.Reset();
    if (friends->empty() || !engine::RoomService::Get().InLobby()) co_return;
    std::vector<std::string> ids;
    for (const FriendData& record : *friends)
        if (!record.UserId.empty()) ids.push_back(record.UserId);
    // A search still running is stopped first, as two of them would share the one
    // waitOnFriendListUpdate flag.
    StopAllRoutines();
    StartRoutine(FindFriendsCor(std::move(ids)));
}

engine::Routine FriendListController::FindFriendsCor(std::vector<std::string> ids) {
    // The division is done in floating point so that a last, partly filled batch counts: with a
    // batch size of 100, 250 ids give 2.5, which is greater than 0, 1 and 2, so three requests go
    // out. No ids give none.
    for (size_t batch = 0; static_cast<double>(ids.size()) / FIND_FRIENDS_ARRAY_MAX_SIZE > batch; ++batch) {
        // Raised before the request; raised after it, an answer that came at once would be
        // overwritten and the wait below would not end.
        waitOnFriendListUpdate = true;
        const size_t from = batch * FIND_FRIENDS_ARRAY_MAX_SIZE;
        const size_t to = std::min(ids.size(), from + FIND_FRIENDS_ARRAY_MAX_SIZE);
        engine::RoomService::Get().FindFriends(
            std::vector<std::string>(ids.begin() + from, ids.begin() + to));
        co_await engine::WaitUntil([this] { return !waitOnFriendListUpdate; });
    }
}

void FriendListController::OnFriendListUpdate(const std::vector<engine::FriendInfo>& infos) {
    engine::LogInfo("OnFriendListUpdate " + std::to_string(infos.size()));
    // The lambda captures nothing and takes the controller and a copy of the answer as parameters.
    // Parameters live in the coroutine's frame, while captures would vanish with the temporary
    // lambda at the first suspension.
    [](FriendListController& self, std::vector<engine::FriendInfo> answer) -> engine::Task<> {
        co_await self.EnsureLoaded();
        // An answer is matched by user id alone, hence the store id of 0; entries that fit no
        // record are skipped.
        for (const engine::FriendInfo& info : answer)
            if (const std::optional<size_t> index = self.IndexOf(info.userId, 0))
                (*self.friends)[*index].UpdateData(&info);
        self.SaveLoaded();
        // Lowered after the merge and the save, so the next batch does not start on a half updated
        // list. Listeners are told last and find the records up to date.
        self.waitOnFriendListUpdate = false;
        FriendListUpdate().Raise(answer);
    }(*this, infos)
                                                                                  .Forget();
}

void FriendListController::OnPlayerPropertiesUpdate(const engine::RoomPlayer& player,
                                                    const engine::Properties&) {
    if (!IsOtherPlayer(player)) return;
    engine::LogInfo("OnPlayerPropertiesUpdate " + TextOf(player));
    [](FriendListController& self, engine::RoomPlayer changed) -> engine::Task<> {
        co_await self.EnsureLoaded();
        const std::optional<size_t> index = self.IndexOf(changed.userId, GetDesktopStoreID(&changed));
        // Unlike AddFriend, a property change only refreshes a known record and does not add a
        // player.
        if (!index) co_return;
        (*self.friends)[*index].UpdateData(&changed);
        self.SaveLoaded();
    }(*this, player)
                                                                      .Forget();
}

void FriendListController::OnJoinedRoom() {
    if (RoomPublishesUserIds()) AddFriendsFromRoom();
}

void FriendListController::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    if (RoomPublishesUserIds()) AddFriend(player).Forget();
}

// Sent as encoded bytes; the readers accept no other type for the name, so a plain string would be
// ignored.
void FriendListController::SetNickName(const std::string& name) {
    engine::RoomService::Get().SetLocalPlayerProperties(
        {{KeyOf(PlayerPropertiesForFriends::NickName), engine::NetValue(AdditionalRPCs::EncodeStr(name))}});
}

void FriendListController::SetPushUserId(const std::string& pushUserId) {
    engine::RoomService::Get().SetLocalPlayerProperties(
        {{KeyOf(PlayerPropertiesForFriends::PushUserId), engine::NetValue(pushUserId)}});
}

// Sent as decimal text, the one form GetDesktopStoreID parses.
void FriendListController::SetDesktopStoreID(uint64_t desktopStoreId) {
    engine::RoomService::Get().SetLocalPlayerProperties({{KeyOf(PlayerPropertiesForFriends::DesktopStoreID),
                                                          engine::NetValue(std::to_string(desktopStoreId))}});
}

std::string FriendListController::GetNickName(const engine::RoomPlayer* player) {
    if (!player) return {};
    const engine::NetValue* value = PropertyOf(*player, KeyOf(PlayerPropertiesForFriends::NickName));
    const engine::Bytes* bytes = value ? value->As<engine::Bytes>() : nullptr;
    return bytes ? NickNameFromBytes(*bytes) : std::string();
}

uint64_t FriendListController::GetDesktopStoreID(const engine::RoomPlayer* player) {
    if (!player) return 0;
    const engine::NetValue* value = PropertyOf(*player, KeyOf(PlayerPropertiesForFriends::DesktopStoreID));
    const std::string* text = value ? value->As<std::string>() : nullptr;
    if (!text) return 0;
    uint64_t id = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), id);
    // The whole text has to be a number: from_chars stops at the first other character, so "123x"
    // gives 0, as do an empty text and a value too large for 64 bits. IndexOf treats 0 as no id.
    return error == std::errc() && end == text->data() + text->size() ? id : 0;
}
