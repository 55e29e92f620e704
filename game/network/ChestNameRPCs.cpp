/*
 * Carries a storage's new name between peers: the sender passes the storage's id with the name as
 * bytes, and the receiver looks the storage up by that id.
 */
#include "game/network/ChestNameRPCs.hpp"

#include "engine/net/NetworkView.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"

const engine::RpcTableBase& ChestNameRPCs::rpcTable() const {
    static const auto table = engine::RpcTable<ChestNameRPCs>().Add(
        "RPC_UpdateChestName", engine::RpcSender::Owner, &ChestNameRPCs::RPC_UpdateChestName);
    return table;
}

void ChestNameRPCs::UpdateChestName(Chest& chest) {
    // The message name must match the one registered in rpcTable. Without a network view nothing
    // is sent.
    if (auto* view = GetComponent<engine::NetworkView>())
        view->RPC("RPC_UpdateChestName", engine::RpcTarget::Others, chest.Id(),
                  z_StringExtension::GetBytes(chest.humanName));
}

void ChestNameRPCs::RPC_UpdateChestName(int32_t chestId, engine::Bytes humanNameBytes) {
    if (!SaveLoadManager::Instance()) return;
    Chest* chest = Chest::FindById(chestId);
    if (!chest) return;
    chest->SetNewName(z_StringExtension::ToStringFromBytes(humanNameBytes));
    chest->SaveData();
}
