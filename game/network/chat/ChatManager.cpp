/*
 * Shows chat messages and log lines of player deeds locally, then sends them to the other members
 * of the room. Deeds come in through direct calls or through the crafted and built events
 * subscribed in OnEnable. On the receiving side the RPC handlers trim or check what arrived and
 * end in the same ShowMsg and Append functions, so both paths share the display code and a sender
 * does not get its own line back. The window is looked up on each use: without one, last messages
 * are still kept and log lines still reach the engine log.
 */
#include "game/network/chat/ChatManager.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/chat/ChatManagerUI.hpp"
#include "game/network/chat/ChatText.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"
#include "game/utils/singletons/ReleaseInstance.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Building::Enums::BuildItemId;

// Null when there is no UI manager yet or it holds no chat window, so callers test the result each
// time and do not store it.
ChatManagerUI* Window() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui ? ui->ChatManagerUI.get() : nullptr;
}

// The item made by the first building recipe whose output is the building type; None without one.
ItemType ItemOfBuilding(BuildItemId buildItemId) {
    if (const auto* database = Torvane::Database::DatabaseItem::Instance())
        for (const auto& receipt : database->buildingReceipts)
            if (receipt && receipt->GetOutputBuildType() == buildItemId) return receipt->GetOutputItemType();
    // A missing database and a building without a recipe give the same None, which LogBuilding
    // takes as "write no line".
    return ItemType::None;
}

}  // namespace

// The list of keys accepted from the network. A new log key has to be added here as well as in the
// header, or peers drop its lines as unknown while the sender still sees them.
bool ChatManager::IsLogKey(const std::string& key) {
    static const std::array<std::string_view, 7> keys = {kLogGotItem, kLogBuilt, kLogCrafted, kLogDestroyed,
                                                         kLogDying,   kLogDied,  kLogKilled};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Built on the first call and shared by later ones, which works because it holds member pointers
// and no object. The names must match the strings given to photonView->RPC in this file, as that
// text is what links a call to its handler. Any member may call these, hence the checks inside the
// handlers.
const engine::RpcTableBase& ChatManager::rpcTable() const {
    static const auto table =
        engine::RpcTable<ChatManager>()
            .Add("RPC_ReceiveMsg", engine::RpcSender::AnyMember, &ChatManager::RPC_ReceiveMsg)
            .Add("RPC_ShowLogWithItem", engine::RpcSender::AnyMember, &ChatManager::RPC_ShowLogWithItem)
            .Add("RPC_ShowLogWithPlayer", engine::RpcSender::AnyMember, &ChatManager::RPC_ShowLogWithPlayer)
            .Add("RPC_ShowLogWithVictim", engine::RpcSender::AnyMember, &ChatManager::RPC_ShowLogWithVictim);
    return table;
}

void ChatManager::CreateInCoopRoom() {
    engine::RoomService& service = engine::RoomService::Get();
    const engine::Room* room = service.currentRoom();
    if (!room || !room->isDefaultLobby() || !service.IsMasterClient()) return;
    // An instance whose object is inactive does not count as the room's chat, so a new one is made
    // beside it.
    if (ChatManager* live = Instance(); live && live->gameObject().activeInHierarchy()) return;
    if (!service.Instantiate(kTemplate, engine::Vector3{0.0f}, engine::kIdentityRotation))
        engine::LogError("The chat object could not be made from the template " + std::string(kTemplate));
}

// Without a network view the reference stays empty; the sends test it and are skipped, which
// leaves a chat that works locally.
void ChatManager::Awake() {
    SimpleSingleton::Awake();
    if (auto* view = GetComponent<engine::NetworkView>())
        photonView = engine::Ref<engine::NetworkView>(*view);
}

void ChatManager::OnEnable() {
    Torvane::UI::Slots::CraftSlotInfoUI::ItemCrafted().Subscribe(this, &ChatManager::OnPlayerCrafted);
    Torvane::Building::BaseBuildTriggerCollider::PlayerBuiltEvent().Subscribe(this,
                                                                              &ChatManager::OnPlayerBuilt);
    // PvP matches have no chat; their party rooms do.
    if (LobbyController::IsPvPRoom() && !LobbyController::IsPartyRoom() &&
        LobbyController::IsMasterClient() && LobbyController::IsNetworkGO(&gameObject())) {
        // Reached only by the master of a PvP match that is no party room, and only for a network
        // object; the other members leave the object alone.
        engine::LogInfo("The chat object leaves the PvP match room");
        engine::RoomService::Get().Destroy(gameObject());
    }
}

// The map is keyed by actor number and nothing tells one room from another, so an entry left from
// an earlier room would be shown for whoever has that number now.
void ChatManager::OnNetInstantiate() {
    PlayersLastMessages.clear();
}

void ChatManager::OnNetDestroy() {
    singleton_detail::ReleaseInstance(*this);
}

// Both events are static and can outlive this component, so handlers left on them would be called
// on a disabled or destroyed object.
void ChatManager::OnDisable() {
    Torvane::UI::Slots::CraftSlotInfoUI::ItemCrafted().UnsubscribeOwner(this);
    Torvane::Building::BaseBuildTriggerCollider::PlayerBuiltEvent().UnsubscribeOwner(this);
}

engine::RoomPlayer ChatManager::LocalPlayer() {
    engine::RoomService& service = engine::RoomService::Get();
    if (!service.InRoom()) {
        // The local mark matters to the window, which would otherwise count the player's own
        // offline message as unread.
        engine::RoomPlayer offline;
        offline.isLocal = true;
        return offline;
    }
    return service.localPlayer();
}

bool ChatManager::InRoom() {
    return engine::RoomService::Get().InRoom();
}

void ChatManager::SendMsg(const std::string& text) {
    ShowMsg(text, LocalPlayer());
    // The text travels as encoded bytes, which RPC_ReceiveMsg turns back with DecodeStr; the two
    // ends have to change together.
    if (InRoom() && photonView)
        photonView->RPC("RPC_ReceiveMsg", engine::RpcTarget::Others, AdditionalRPCs::EncodeStr(text));
}

// The receiver cuts the text to its own window's limit, whatever length was sent: with a limit of
// 60, a text of 75 characters keeps the first 60. The author is taken from info.sender and not
// from the arguments.
void ChatManager::RPC_ReceiveMsg(engine::Bytes bytes, const engine::MessageInfo& info) {
    const ChatManagerUI* window = Window();
    const int32_t maxLength = window ? window->MessageMaxLength : kDefaultMessageMaxLength;
    ShowMsg(chat_text::FirstCharacters(AdditionalRPCs::DecodeStr(bytes), maxLength), info.sender);
}

// The last message is stored before the window is looked for, so nameplates work without one. An
// empty text replaces the earlier one, and GetLastMessageByPlayer then answers as for a player who
// has not written.
void ChatManager::ShowMsg(const std::string& text, const engine::RoomPlayer& player) {
    PlayersLastMessages[player.actorNumber] = text;
    if (ChatManagerUI* window = Window()) window->AppendPlayerMessage(text, player);
}

std::string ChatManager::GetLastMessageByPlayer(const engine::RoomPlayer& player) const {
    const auto found = PlayersLastMessages.find(player.actorNumber);
    return found == PlayersLastMessages.end() ? std::string() : found->second;
}

void ChatManager::OnPlayerGotItem(ItemType itemType, int count) {
    LogWithItem(kLogGotItem, itemType, count);
}

void ChatManager::OnPlayerBuilt(BuildItemId buildItemId) {
    LogBuilding(kLogBuilt, buildItemId);
}

void ChatManager::OnPlayerCrafted(const Torvane::UI::Database::BaseItem& item, int32_t count) {
    LogWithItem(kLogCrafted, item.itemType, count);
}

void ChatManager::OnPlayerDestroyed(BuildItemId buildItemId) {
    LogBuilding(kLogDestroyed, buildItemId);
}

void ChatManager::OnPlayerDying() {
    LogWithPlayer(kLogDying);
}

void ChatManager::OnPlayerDied() {
    LogWithPlayer(kLogDied);
}

// Has to run on the victim's machine, because peers accept the line only when the victim is the
// sender. Called elsewhere, it would show here and be dropped by the others.
void ChatManager::OnPlayerKilled(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim) {
    AppendLogWithVictim(kLogKilled, killer, victim);
    if (InRoom() && photonView)
        photonView->RPC("RPC_ShowLogWithVictim", engine::RpcTarget::Others, std::string(kLogKilled), killer,
                        victim);
}

// Log lines name items, so the building is turned into the item its recipe makes. The count of 1
// keeps the window from adding a number to the name.
void ChatManager::LogBuilding(const std::string& key, BuildItemId buildItemId) {
    const ItemType item = ItemOfBuilding(buildItemId);
    if (item != ItemType::None) LogWithItem(key, item, 1);
}

void ChatManager::LogWithItem(const std::string& key, ItemType itemType, int32_t count) {
    // Read once and used for the local line and the RPC, so both name the same player. As it is
    // the local player, the line passes IsFromActor on the other side.
    const engine::RoomPlayer actor = LocalPlayer();
    AppendLogWithItem(key, itemType, count, actor);
    if (InRoom() && photonView)
        photonView->RPC("RPC_ShowLogWithItem", engine::RpcTarget::Others, key, static_cast<int32_t>(itemType),
                        count, actor);
}

void ChatManager::LogWithPlayer(const std::string& key) {
    const engine::RoomPlayer actor = LocalPlayer();
    AppendLogWithPlayer(key, actor);
    if (InRoom() && photonView)
        photonView->RPC("RPC_ShowLogWithPlayer", engine::RpcTarget::Others, key, actor);
}

void ChatManager::AppendLogWithItem(const std::string& key, ItemType itemType, int32_t count,
                                    const engine::RoomPlayer& actor) {
    engine::LogInfo("Chat log: " + chat_text::Localized(key) + " " + engine::EnumName(itemType) + " " +
                    std::to_string(count));
    if (ChatManagerUI* window = Window()) window->AppendLogWithItem(key, itemType, count, actor);
}

void ChatManager::AppendLogWithPlayer(const std::string& key, const engine::RoomPlayer& actor) {
    engine::LogInfo("Chat log: " + chat_text::Localized(key));
    if (ChatManagerUI* window = Window()) window->AppendLogWithPlayer(key, actor);
}

void ChatManager::AppendLogWithVictim(const std::string& key, const engine::RoomPlayer& killer,
                                      const engine::RoomPlayer& victim) {
    engine::LogInfo("Chat log: " + chat_text::Localized(key) + " by actor " +
                    std::to_string(killer.actorNumber));
    if (ChatManagerUI* window = Window()) window->AppendLogWithVictim(key, killer, victim);
}

// Compares the actor named in the arguments with the sender reported by the message info. A line
// about actor 5 from actor 5 passes; one about actor 3 from actor 5 is dropped. The key is tested
// first, so an unknown one does not get as far as the localization lookup.
bool ChatManager::IsFromActor(const std::string& key, int32_t actor, const engine::MessageInfo& info) {
    if (!IsLogKey(key)) {
        engine::LogWarning("A chat log line with an unknown key from actor " +
                           std::to_string(info.sender.actorNumber) + " is dropped");
        return false;
    }
    if (actor != info.sender.actorNumber) {
        engine::LogWarning("A chat log line about actor " + std::to_string(actor) + " from actor " +
                           std::to_string(info.sender.actorNumber) + " is dropped");
        return false;
    }
    return true;
}

void ChatManager::RPC_ShowLogWithItem(std::string key, int32_t itemType, int32_t count,
                                      engine::RoomPlayer actor, const engine::MessageInfo& info) {
    if (!IsFromActor(key, actor.actorNumber, info)) return;
    const auto item = static_cast<ItemType>(itemType);
    // The cast above accepts any integer, so until IsDefined has agreed the value may be no item
    // at all. A count of 0 passes, -1 is dropped.
    if (!engine::IsDefined(item) || count < 0) {
        engine::LogWarning("A chat log line with item " + std::to_string(itemType) + " and count " +
                           std::to_string(count) + " is dropped");
        return;
    }
    AppendLogWithItem(key, item, count, actor);
}

void ChatManager::RPC_ShowLogWithPlayer(std::string key, engine::RoomPlayer actor,
                                        const engine::MessageInfo& info) {
    if (IsFromActor(key, actor.actorNumber, info)) AppendLogWithPlayer(key, actor);
}

// The victim reports the kill, as in OnPlayerKilled, so it is the victim's number and not the
// killer's that must match the sender.
void ChatManager::RPC_ShowLogWithVictim(std::string key, engine::RoomPlayer killer, engine::RoomPlayer victim,
                                        const engine::MessageInfo& info) {
    if (IsFromActor(key, victim.actorNumber, info)) AppendLogWithVictim(key, killer, victim);
}
