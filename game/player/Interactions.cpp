/*
 * Registers the messages a player's copy accepts and runs the frame's handlers in a fixed order on
 * the local player's copy. Placements queued during joining are replayed before the handlers, and
 * outside the tools state building, moving and connecting are wound down even on frames that
 * dispatch nothing.
 */
#include "game/player/Interactions.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/RPCOrder.hpp"
#include "game/player/Player.hpp"
#include "game/world/WaveObjectMover.hpp"

const engine::RpcTableBase& Interactions::rpcTable() const {
    // Built once and shared by all copies. For a placement the master accepts the player's owner,
    // while the other peers accept the master, so a guest's request takes effect elsewhere after
    // the master forwards it.
    static const auto table =
        engine::RpcTable<Interactions>()
            .Add("RPC_HandleBuilding", engine::RpcSender::OwnerOnMasterElseMaster,
                 &Interactions::RPC_HandleBuilding)
            .Add("RPC_InteractWithObject", engine::RpcSender::Owner, &Interactions::RPC_InteractWithObject)
            .Add("RPC_StandUp", engine::RpcSender::Owner, &Interactions::RPC_StandUp)
            .Add("RPC_Animation_Bucket_Water", engine::RpcSender::Owner,
                 &Interactions::RPC_Animation_Bucket_Water);
    return table;
}

Player* Interactions::PlayerOwner() {
    if (!playerOwner_) playerOwner_ = GetComponentInParent<Player>(true);
    return playerOwner_.get();
}

void Interactions::Awake() {
    view_ = GetComponent<engine::NetworkView>();
    if (!wave)
        if (engine::SceneObject* sway = engine::FindObjectByName(kDovoSwayObject))
            wave = sway->GetComponent<WaveObjectMover>();
}

void Interactions::Update() {
    Player* player = PlayerOwner();
    if (!player || !player->IsLocal()) return;
    if (!RPCOrder::Get().Empty() && player->AdditionalRPCs &&
        player->AdditionalRPCs->AllDataHaveBeenReceived())
        RPCOrder::Get().Replay();
    if (!player->InteractWithToolsState()) {
        destroyMode = false;
        zipLineConnectedMode = false;
        BuildUIOff();
        CancelMoveMode();
        ConnectingLineOff();
    }
    // The flag is read before it is cleared, so an action in frame 10 silences frame 11 and frame
    // 12 dispatches again.
    const bool skip = doActionFrame || DispatchPaused();
    doActionFrame = false;
    if (skip) return;
    HandleResting(*player);
    HandleInteract();
    HandleUsing();
    HandleEatButtons();
    HandleMovingBuilding();
    HandleBuilding();
    HandleDestroying();
    HandleConnecting();
}
