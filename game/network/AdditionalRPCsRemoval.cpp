/*
 * Removes a building piece on all peers. The sender tells the others and then removes the piece
 * itself; a receiver still loading the world queues the message for later. Both ways end in one
 * routine that handles pieces on a raft and pieces of the world save.
 */
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/RPCOrder.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/LostDovo.hpp"

void AdditionalRPCs::SendRemoveBuildable(int32_t buildingId, bool returnResources, int32_t parentNetViewId) {
    auto* view = GetComponent<engine::NetworkView>();
    if (!view) return;
    // returnResources is not sent. Receivers pass false, so resources can come back only on the
    // peer that asked for the removal.
    view->RPC("RPC_OnRemoveBuildable", engine::RpcTarget::Others, buildingId, parentNetViewId);
    Remove(buildingId, returnResources, parentNetViewId);
}

void AdditionalRPCs::RPC_OnRemoveBuildable(int32_t buildingId, int32_t parentNetViewId,
                                           const engine::MessageInfo& info) {
    const Player* local = Player::Instance();
    const AdditionalRPCs* channel = local ? local->AdditionalRPCs.get() : nullptr;
    // Until the save data have arrived the piece may not exist here yet, so the removal waits in
    // RPCOrder, which is replayed when the transfer ends.
    if (channel && !channel->AllDataHaveBeenReceived()) {
        RPCOrder::Get().Add("RPC_OnRemoveBuildable", {buildingId, parentNetViewId}, info);
        return;
    }
    Remove(buildingId, false, parentNetViewId);
}

void AdditionalRPCs::Remove(int32_t buildingId, bool returnResources, int32_t parentNetViewId) {
    // A negative id means no parent, while 0 already counts as a view. If the raft or its piece is
    // not found, the world save is not searched instead.
    if (parentNetViewId >= 0) {
        engine::NetworkView* view = engine::RoomService::Get().FindView(parentNetViewId);
        auto* raft = view ? view->GetComponentInParent<LostDovo>(true) : nullptr;
        if (auto* destruction = raft ? raft->GetPoolDestructionObjectById(buildingId) : nullptr)
            destruction->RemoveBuildableForce(returnResources);
        return;
    }
    SaveLoadManager* save = SaveLoadManager::Instance();
    Torvane::Building::BasePoolingBuilding* piece = save ? save->GetBuildingWithID(buildingId) : nullptr;
    if (piece) Torvane::Building::RemoveWithStanding(*piece, save->SavingData, returnResources);
}
