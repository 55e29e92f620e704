#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::UI::Database {
class BaseItem;
}

// The room's chat object: text messages and the shared log of what players do, carried as room
// messages through its network view to every other player. Each player's last message is kept for
// the nameplate over its head. Offline everything is shown locally only.
class ChatManager : public Kestrix::Utils::SimpleSingleton<ChatManager>,
                    public engine::RpcReceiver,
                    public engine::NetInstantiateListener {
public:
    // The network template a co-op master makes the chat object from.
    static constexpr const char* kTemplate = "ChatManager";
    // The most characters a message keeps when no chat window says otherwise.
    static constexpr int32_t kDefaultMessageMaxLength = 60;

    static constexpr const char* kLogGotItem = "Chat/Log/OnPlayerGotItem";
    static constexpr const char* kLogBuilt = "Chat/Log/OnPlayerBuilt";
    static constexpr const char* kLogCrafted = "Chat/Log/OnPlayerCrafted";
    static constexpr const char* kLogDestroyed = "Chat/Log/OnPlayerDestroyed";
    static constexpr const char* kLogDying = "Chat/Log/OnPlayerDying";
    static constexpr const char* kLogDied = "Chat/Log/OnPlayerDied";
    static constexpr const char* kLogKilled = "Chat/Log/OnPlayerKilled";
    static bool IsLogKey(const std::string& key);

    // Actor number to the last message of that player.
    std::map<int32_t, std::string> PlayersLastMessages;
    engine::Ref<engine::NetworkView> photonView;

    // In a co-op room as its master: makes the chat object over the network when none is live.
    static void CreateInCoopRoom();

    void SendMsg(const std::string& text);
    void RPC_ReceiveMsg(engine::Bytes bytes, const engine::MessageInfo& info);
    void ShowMsg(const std::string& text, const engine::RoomPlayer& player);
    std::string GetLastMessageByPlayer(const engine::RoomPlayer& player) const;

    void OnPlayerGotItem(Torvane::ItemType itemType, int count);
    void OnPlayerBuilt(Torvane::Building::Enums::BuildItemId buildItemId);
    void OnPlayerCrafted(const Torvane::UI::Database::BaseItem& item, int32_t count);
    void OnPlayerDestroyed(Torvane::Building::Enums::BuildItemId buildItemId);
    void OnPlayerDying();
    void OnPlayerDied();
    void OnPlayerKilled(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim);

    // From any member, for the sender's own deeds only (the victim's, for a kill).
    void RPC_ShowLogWithItem(std::string key, int32_t itemType, int32_t count, engine::RoomPlayer actor,
                             const engine::MessageInfo& info);
    void RPC_ShowLogWithPlayer(std::string key, engine::RoomPlayer actor, const engine::MessageInfo& info);
    void RPC_ShowLogWithVictim(std::string key, engine::RoomPlayer killer, engine::RoomPlayer victim,
                               const engine::MessageInfo& info);

    const engine::RpcTableBase& rpcTable() const override;
    // A reused copy starts a room with no last messages; one handed back is no longer the chat.
    void OnNetInstantiate() override;
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The local player as the room knows it; actor number 0 offline.
    static engine::RoomPlayer LocalPlayer();
    static bool InRoom();
    void LogWithItem(const std::string& key, Torvane::ItemType itemType, int32_t count);
    void LogWithPlayer(const std::string& key);
    void LogBuilding(const std::string& key, Torvane::Building::Enums::BuildItemId buildItemId);
    static void AppendLogWithItem(const std::string& key, Torvane::ItemType itemType, int32_t count,
                                  const engine::RoomPlayer& actor);
    static void AppendLogWithPlayer(const std::string& key, const engine::RoomPlayer& actor);
    static void AppendLogWithVictim(const std::string& key, const engine::RoomPlayer& killer,
                                    const engine::RoomPlayer& victim);
    // A log line from a peer, refused with a warning when it is not the sender's own.
    static bool IsFromActor(const std::string& key, int32_t actor, const engine::MessageInfo& info);
};
