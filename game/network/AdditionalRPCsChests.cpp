#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/saveload/SaveLoadManager.hpp"

void AdditionalRPCs::UpdateChest(Chest& chest) {
    const std::vector<Chest::ChangedCell> changed = chest.GetDiff();
    chest.ResetSavedData();
    auto* view = GetComponent<engine::NetworkView>();
    if (!view) return;
    engine::Bytes indexes;
    std::vector<Torvane::UI::Slots::SlotModel_t> cells;
    for (const Chest::ChangedCell& entry : changed) {
        indexes.push_back(static_cast<uint8_t>(entry.index));
        cells.push_back(entry.cell);
    }
    PickableWire wire = PickableWire::FromRecords(cells);
    view->RPC("RPC_UpdateChest", engine::RpcTarget::Others, chest.Id(), std::move(indexes),
              std::move(wire.ids), std::move(wire.conditions), std::move(wire.quantities),
              std::move(wire.data));
}

void AdditionalRPCs::RPC_UpdateChest(int32_t chestId, engine::Bytes indexes, std::vector<int16_t> IDs,
                                     engine::Bytes conds, engine::Bytes quants,
                                     std::vector<std::string> data) {
    if (!SaveLoadManager::Instance()) return;
    const PickableWire wire{std::move(IDs), std::move(conds), std::move(quants), std::move(data)};
    if (!wire.IsEven() || indexes.size() != wire.ids.size()) {
        engine::LogWarning("RPC_UpdateChest whose arrays differ in length; refused", this);
        return;
    }
    Chest* chest = Chest::FindById(chestId);
    if (!chest) return;
    chest->ActiveUser = nullptr;
    const std::vector<Torvane::UI::Slots::SlotModel_t> cells = wire.ToRecords();
    std::vector<Chest::ChangedCell> changed;
    for (size_t i = 0; i < cells.size(); ++i) changed.push_back({indexes[i], cells[i]});
    chest->LoadData(changed);
    chest->SaveData();
}
