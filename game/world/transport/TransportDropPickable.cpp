/*
 * Runs a cargo crate from its creation to its looting. Spawn fills the cells and hands the crate
 * to MoveToTarget; the subclass calls StartFloating when it reaches the water, and OnPickUp ends
 * its time afloat. In a room the owner also sends the target to the other peers, each of which
 * rolls its own contents until the owner's cells replace them.
 */
#include "game/world/transport/TransportDropPickable.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/GenItemInfo.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/transport/ChainedRpcTable.hpp"

// Joins this class's single RPC to the BasePickable table, so one table offers both sets.
const engine::RpcTableBase& TransportDropPickable::rpcTable() const {
    static const auto own = engine::RpcTable<TransportDropPickable>().Add(
        "RPC_InitTargetPosition", engine::RpcSender::Owner, &TransportDropPickable::RPC_InitTargetPosition);
    static const ChainedRpcTable table(own, BasePickable::rpcTable());
    return table;
}

void TransportDropPickable::Awake() {
    BasePickable::Awake();
    if (!waterFloating) waterFloating = GetComponent<WaterFloating>();
    if (!rig) rig = GetComponent<engine::Rigidbody>();
}

void TransportDropPickable::OnDisable() {
    BasePickable::OnDisable();
    // Floating goes off with the object and stays off until StartFloating enables it again.
    if (waterFloating) waterFloating->SetEnabled(false);
}

void TransportDropPickable::OnNetDestroy() {
    BasePickable::OnNetDestroy();
    if (rig) rig->SetIsKinematic(true);
}

void TransportDropPickable::Spawn(const engine::Vector3& targetPos) {
    // The others hear of the target first, so the owner's cells replace their own roll.
    if (LobbyController::InRoom() && netView && netView->viewId() > 0 && netView->IsMine())
        netView->RPC("RPC_InitTargetPosition", engine::RpcTarget::Others, targetPos);
    RPC_InitTargetPosition(targetPos);
}

// Runs on the owner through a direct call from Spawn and on the other peers through the RPC, so
// all take the same steps in the same order.
void TransportDropPickable::RPC_InitTargetPosition(const engine::Vector3& targetPos) {
    SpawnItems();
    MoveToTarget(targetPos);
}

void TransportDropPickable::SpawnItems() {
    const GenItemInfo* table = CargoTable();
    if (!slotModel || !table) return;
    slotModel->Init(static_cast<int32_t>(table->ItemsGenInfos.size()));
    for (size_t cell = 0; cell < table->ItemsGenInfos.size(); ++cell) {
        const ItemsGenInfo& entry = table->ItemsGenInfos[cell];
        // The inner max keeps the range from running backwards: 2 to 5 draws 2, 3 or 4, while an
        // entry of 3 to 1 is treated as 3 to 3.
        const int32_t count =
            engine::SharedRandom().Range(entry.minCount, std::max(entry.minCount, entry.maxCount));
        slotModel->AddToModel(static_cast<int32_t>(cell), entry.itemType, count);
    }
    // Other peers skip this, so their own rolls never compete with the owner's.
    if (LobbyController::InRoom() && netView && netView->viewId() > 0 && netView->IsMine()) UpdateSlotModel();
}

void TransportDropPickable::StartFloating() {
    if (rig) rig->SetIsKinematic(false);
    if (!waterFloating) return;
    waterFloating->SetEnabled(true);
    waterFloating->Init();
    if (PropsController* props = PropsController::Instance()) props->RegisterSpawnProp(*waterFloating);
}

void TransportDropPickable::OnPickUp(Player& player) {
    // The statistic goes in as a callback, which leaves the moment of counting to TakeFloating.
    TakeFloating(player, waterFloating, [] { StatsManager::AddStat(StatisticsId::LootedTransportCargo, 1); });
}
