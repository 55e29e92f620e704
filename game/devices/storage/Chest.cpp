#include "game/devices/storage/Chest.hpp"

#include <string>
#include <type_traits>

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

bool SameCell(const Chest::Cell& a, const Chest::Cell& b) {
    return a.propID == b.propID && a.propCond == b.propCond && a.maxStack == b.maxStack &&
           a.quantity == b.quantity && a.data.value_or("") == b.data.value_or("");
}

// The storage record with the id in the world document, or null.
SBIBaseChest* StorageRecord(SavingData& world, int32_t id) {
    SBIBaseChest* found = nullptr;
    world.ForEachGraphList([&](auto* list, GraphRule rule, int32_t) {
        using Record = std::decay_t<decltype(*list->data())>;
        if constexpr (std::is_base_of_v<SBIBaseChest, Record>) {
            if (!list || rule != GraphRule::Storage || found) return;
            for (Record& record : *list)
                if (record.id == id) {
                    found = &record;
                    return;
                }
        }
    });
    return found;
}

}  // namespace

int32_t Chest::Id() const {
    const auto* piece = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
    return piece ? piece->id : -1;
}

Chest* Chest::FindById(int32_t id) {
    for (Chest* chest : engine::FindObjectsOfType<Chest>(true))
        if (chest->Id() == id) return chest;
    return nullptr;
}

std::vector<Chest::Cell> Chest::Cells() const {
    std::vector<Cell> cells;
    cells.reserve(slots.size());
    for (const auto& holder : slots)
        cells.push_back(holder ? holder->GetSlotModelAt(0).value_or(Cell{}) : Cell{});
    return cells;
}

void Chest::TakeSnapshot() {
    snapshot_ = Cells();
}

std::vector<Chest::ChangedCell> Chest::GetDiff() const {
    const std::vector<Cell> cells = Cells();
    std::vector<ChangedCell> changed;
    for (size_t i = 0; i < cells.size(); ++i)
        if (!snapshot_ || i >= snapshot_->size() || !SameCell(cells[i], (*snapshot_)[i]))
            changed.push_back({static_cast<int32_t>(i), cells[i]});
    return changed;
}

void Chest::LoadData(const std::vector<ChangedCell>& cells) {
    for (const ChangedCell& changed : cells) {
        if (changed.index < 0 || changed.index >= static_cast<int32_t>(slots.size()) ||
            !slots[changed.index]) {
            engine::LogWarning(
                "Storage " + std::to_string(Id()) + " has no cell " + std::to_string(changed.index), this);
            continue;
        }
        const Cell& cell = changed.cell;
        slots[changed.index]->SetSlotModelAt(0, cell.propID, cell.propCond, cell.maxStack, cell.quantity,
                                             cell.data.value_or(""));
    }
}

void Chest::SaveData() const {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    SBIBaseChest* record = saves ? StorageRecord(saves->SavingData, Id()) : nullptr;
    if (!record) {
        engine::LogError("No record of storage " + std::to_string(Id()) + " to save its cells into", this);
        return;
    }
    std::vector<int32_t> ids, conds, quants, stacks;
    std::vector<std::string> data;
    for (const Cell& cell : Cells()) {
        ids.push_back(cell.propID);
        conds.push_back(cell.propCond);
        quants.push_back(cell.quantity);
        stacks.push_back(cell.maxStack);
        data.push_back(cell.data.value_or(""));
    }
    record->IDs = std::move(ids);
    record->conds = std::move(conds);
    record->quants = std::move(quants);
    record->stacks = std::move(stacks);
    record->data = std::move(data);
}
