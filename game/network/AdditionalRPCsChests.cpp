/*
 * Keeps chest contents the same for all players by sending the cells that changed, not the whole
 * chest. The sender turns the chest's diff into parallel arrays, and both receiving methods find
 * their chest and pass the arrays to one shared routine. That routine checks the lengths, loads
 * the cells and saves where the caller allows it.
 */
#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/saveload/SaveLoadManager.hpp"

void AdditionalRPCs::UpdateChest(Chest& chest) {
    const std::vector<Chest::ChangedCell> changed = chest.GetDiff();
    // The diff has to be taken before this reset. The reset also happens when there is no view to
    // send through.
    chest.ResetSavedData();
    auto* view = GetComponent<engine::NetworkView>();
    if (!view) return;
    engine::Bytes indexes;
    std::vector<Torvane::UI::Slots::SlotModel_t> cells;
    for (const Chest::ChangedCell& entry : changed) {
        // An index travels as one byte, so cell indexes must lie between 0 and 255. Changed cells
        // 2 and 7 give indexes {2, 7}, and place i here belongs to record i of the wire.
        indexes.push_back(static_cast<uint8_t>(entry.index));
        cells.push_back(entry.cell);
    }
    PickableWire wire = PickableWire::FromRecords(cells);
    // An island's quest chest is named by its use point.
    auto* quest = chest.GetComponent<IslandChestInteractionObject>();
    view->RPC(quest ? "RPC_UpdateQuestChest" : "RPC_UpdateChest", engine::RpcTarget::Others,
              quest ? quest->Id() : chest.Id(), std::move(indexes), std::move(wire.ids),
              std::move(wire.conditions), std::move(wire.quantities), std::move(wire.data));
}

void AdditionalRPCs::RPC_UpdateChest(int32_t chestId, engine::Bytes indexes, std::vector<int16_t> IDs,
                                     engine::Bytes conds, engine::Bytes quants,
                                     std::vector<std::string> data) {
    ReceiveChest("RPC_UpdateChest", Chest::FindById(chestId), true, std::move(indexes),
                 {std::move(IDs), std::move(conds), std::move(quants), std::move(data)});
}

void AdditionalRPCs::RPC_UpdateQuestChest(int32_t chestId, engine::Bytes indexes, std::vector<int16_t> IDs,
                                          engine::Bytes conds, engine::Bytes quants,
                                          std::vector<std::string> data) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // A quest chest is saved only while the game is not on an island. With no GameManager the game
    // counts as off the island, and the chest is saved.
    ReceiveChest("RPC_UpdateQuestChest", IslandChestInteractionObject::FindChest(chestId),
                 !(game && game->IsIsland), std::move(indexes),
                 {std::move(IDs), std::move(conds), std::move(quants), std::move(data)});
}

void AdditionalRPCs::ReceiveChest(const char* method, Chest* chest, bool save, const engine::Bytes& indexes,
                                  const PickableWire& wire) {
    if (!SaveLoadManager::Instance() || !chest) return;
    // Cleared before the length check, so even a refused message ends the chest's use by
    // ActiveUser.
    chest->ActiveUser = nullptr;
    // IsEven covers only the arrays inside the wire. The indexes travel beside it and need their
    // own comparison, or the loop below could read past their end.
    if (!wire.IsEven() || indexes.size() != wire.ids.size()) {
        engine::LogWarning(std::string(method) + " whose arrays differ in length; refused", this);
        return;
    }
    const std::vector<Torvane::UI::Slots::SlotModel_t> cells = wire.ToRecords();
    std::vector<Chest::ChangedCell> changed;
    for (size_t i = 0; i < cells.size(); ++i) changed.push_back({indexes[i], cells[i]});
    chest->LoadData(changed);
    if (save) chest->SaveData();
}
