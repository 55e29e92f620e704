// The world transfer to a joining guest: the request, the parts both ways and the guest's wait.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/PropsGroupSyncPositionView.hpp"
#include "game/network/RPCOrder.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

// Requests after the first before the guest gives up, and the seconds between them.
constexpr int kRequestRepeats = 3;
// The count runs from 30 down past 0, so a round takes 31 ticks. Requests are repeated at ticks
// 31, 62 and 93, and the guest leaves at tick 124.
constexpr int kSecondsPerRequest = 30;

bool SentByMaster(const engine::MessageInfo& info) {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    // An actor number of 0 never counts as the master, even if the room reports 0 as its master's
    // number.
    return room && info.sender.actorNumber != 0 && info.sender.actorNumber == room->masterClientId();
}

}  // namespace

// Asks the master for the world and this player's record. With waitForAnswer it also shows the
// connection window and starts the wait. The wait itself repeats the request with false, so that
// it does not stop and restart itself.
void AdditionalRPCs::RequestSaveData(bool waitForAnswer) {
    Player* player = GetComponent<Player>();
    auto* view = GetComponent<engine::NetworkView>();
    if (player && view)
        view->RPC("RPC_RequestSaveData", engine::RpcTarget::MasterClient, player->GetPlayerSaveName());
    // A repeated request clears both flags, so both texts must arrive again even if one was
    // already here.
    WorldDataHaveBeenReceived = false;
    PlayerDataHaveBeenReceived = false;
    if (!waitForAnswer) return;
    LobbyController::ShowModalConnectionWindow();
    // Only one wait may run; a second would count its own requests and replay the queue again.
    if (waitRoutine_) StopRoutine(waitRoutine_);
    waitRoutine_ = StartRoutine(WaitResponseSaveData());
}

engine::Routine AdditionalRPCs::WaitResponseSaveData() {
    int attemptsLeft = kRequestRepeats;
    int secondsLeft = kSecondsPerRequest;
    // Ticks count from the start so that frame lengths do not add up.
    const float start = engine::App::Current().time().time();
    // Tick 5 ends 5 seconds after the start, however late tick 4 was noticed. The small margin in
    // the test absorbs float rounding.
    int ticks = 0;
    while (!AllDataHaveBeenReceived()) {
        ++ticks;
        co_await engine::WaitUntil([start, ticks] {
            return engine::App::Current().time().time() - start >= static_cast<float>(ticks) - 1e-3f;
        });
        // The data may have come during this tick. Without this second look the guest could ask
        // again, or leave, just after they arrived.
        if (AllDataHaveBeenReceived()) break;
        if (--secondsLeft >= 0) continue;
        secondsLeft = kSecondsPerRequest;
        if (attemptsLeft > 0) {
            --attemptsLeft;
            engine::LogInfo("Asked the room's master again for the world and this player's record");
            RequestSaveData(false);
            continue;
        }
        engine::LogWarning("The room's master sent no world and record; leaving the room");
        LobbyController::HideModalConnectionWindow();
        LobbyController::Disconnect(false, false);
        // Messages queued for this room must not be replayed after the guest has left it.
        RPCOrder::Get().Clear();
        co_return;
    }
    LobbyController::HideModalConnectionWindow();
    // Replayed only when all data are here, since RPC_OnRemoveBuildable would otherwise queue its
    // message again.
    RPCOrder::Get().Replay();
}

void AdditionalRPCs::RPC_RequestSaveData(std::string key, const engine::MessageInfo& info) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    // This runs on the master's copy of the guest's object, so the Player found here is the one
    // who asked.
    Player* guest = GetComponent<Player>();
    if (!IsRoomMaster() || !save || !guest) return;
    // The key selects the record to read. It must therefore be usable as a file name, equal the
    // sender's user id and differ from the host's key.
    if (!SaveLoadManager::IsFileNameSaveKey(key) || key != info.sender.userId ||
        key == SaveLoadManager::HOST_PLAYER_SAVE_NAME) {
        engine::LogWarning("RPC_RequestSaveData under a key that is not the sender's own user id; dropped");
        return;
    }
    // Fetched before anything is sent, so without a record the world is not sent either.
    const std::optional<std::string> record = save->GetPlayerSaveData(*guest, key);
    if (!record) return;
    SendSaveDataOnRPC("RPC_ResponseWorldSaveData", save->GetWorldSaveData());
    SendSaveDataOnRPC("RPC_ResponsePlayerSaveData", *record);
}

void AdditionalRPCs::SendWorldSaveDataOnly() {
    if (SaveLoadManager* save = SaveLoadManager::Instance())
        SendSaveDataOnRPC("RPC_ResponseWorldSaveData", save->GetWorldSaveData());
}

// Splits the text into parts and sends them to the player who owns this object. Each part carries
// its number, the part count and the original length, which the receiver hands on with the bytes.
void AdditionalRPCs::SendSaveDataOnRPC(const char* method, std::string_view text) {
    auto* view = GetComponent<engine::NetworkView>();
    const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
    if (!owner) {
        engine::LogError(std::string(method) + " has no player to go to");
        return;
    }
    for (SaveDataPart& part : save_data_parts::Pack(text)) {
        if (!view->RPC(method, *owner, std::move(part.bytes), part.partNumber, part.partCount,
                       part.originalDataLength)) {
            engine::LogError(std::string(method) + " part " + std::to_string(part.partNumber) + " of " +
                             std::to_string(part.partCount) + " could not be sent");
            // The text cannot be completed once a part is lost, so the rest is not sent.
            return;
        }
    }
}

void AdditionalRPCs::RPC_ResponseWorldSaveData(engine::Bytes saveData, int32_t partNumber, int32_t partCount,
                                               int32_t originalDataLength, const engine::MessageInfo& info) {
    // Outside PvP rooms a world is accepted from the master alone; in a PvP room this test is
    // skipped.
    if (!LobbyController::IsPvPRoom() && !SentByMaster(info)) {
        engine::LogWarning("RPC_ResponseWorldSaveData from a member that is not the room's master; dropped");
        return;
    }
    // Parts are collected under the sender's actor number. While Add gives no text, the method
    // ends here and a later part carries on.
    std::optional<std::string> text = worldSaveDataParts.Add(
        info.sender.actorNumber, SaveDataPart{std::move(saveData), partNumber, partCount, originalDataLength},
        "RPC_ResponseWorldSaveData");
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!text || !save) return;
    save->OnResponseWorldSaveData(*text);
    // Set after the world has been handed over, because the waiting routine takes the flag as
    // leave to replay queued messages. Positions are requested last, when the world has been taken
    // in.
    WorldDataHaveBeenReceived = true;
    PropsGroupSyncPositionView::RequestPositions();
}

void AdditionalRPCs::RPC_ResponsePlayerSaveData(engine::Bytes saveData, int32_t partNumber, int32_t partCount,
                                                int32_t originalDataLength, const engine::MessageInfo& info) {
    std::optional<std::string> text = playerSaveDataParts.Add(
        info.sender.actorNumber, SaveDataPart{std::move(saveData), partNumber, partCount, originalDataLength},
        "RPC_ResponsePlayerSaveData");
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!text || !save) return;
    save->OnResponsePlayerSaveData(*text);
    // The flag follows the handover here too, so the wait cannot end before the record is in use.
    PlayerDataHaveBeenReceived = true;
}
