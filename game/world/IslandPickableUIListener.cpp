#include "game/world/IslandPickableUIListener.hpp"

#include <algorithm>

#include "engine/net/NetworkView.hpp"
#include "game/network/LobbyController.hpp"

const engine::RpcTableBase& IslandPickableUIListener::rpcTable() const {
    static const auto table = engine::RpcTable<IslandPickableUIListener>().Add(
        "RPC_CountItem", engine::RpcSender::AnyMember, &IslandPickableUIListener::RPC_CountItem);
    return table;
}

bool IslandPickableUIListener::Count(Torvane::ItemType itemType, int32_t count) {
    if (std::find(trackedItems.begin(), trackedItems.end(), itemType) == trackedItems.end()) return false;
    counts[itemType] += count;
    return true;
}

void IslandPickableUIListener::OnPickup(Torvane::ItemType itemType, int32_t count) {
    if (!Count(itemType, count) || !LobbyController::InRoom()) return;
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_CountItem", engine::RpcTarget::Others, itemType, count);
}

void IslandPickableUIListener::RPC_CountItem(Torvane::ItemType itemType, int32_t count) {
    Count(itemType, count);
}
