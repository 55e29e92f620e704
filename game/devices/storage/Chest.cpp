/*
 * Keeps a storage's contents in step across three places: the slot holders with the live items,
 * five parallel lists indexed by cell, and the save record found by the storage's id. Load goes
 * from record to holders to lists; SaveData goes the other way, refreshing the lists before it
 * copies them. For passing on changes, SaveCurrentData takes a snapshot, GetDiff lists the cells
 * that differ from it, and LoadData applies such a list, so the snapshot has to be taken before
 * the contents change.
 */
#include "game/devices/storage/Chest.hpp"

#include <string>

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

// Missing data equals an empty string, because the lists store missing data as one; a cell that
// was saved and loaded again does not count as changed for that reason.
bool SameCell(const Chest::Cell& a, const Chest::Cell& b) {
    return a.propID == b.propID && a.propCond == b.propCond && a.maxStack == b.maxStack &&
           a.quantity == b.quantity && a.data.value_or("") == b.data.value_or("");
}

template <class List>
SBIBaseChest* FirstWithId(List& member, int32_t id) {
    auto* list = SavingData::ListOf(member);
    if (!list) return nullptr;
    for (auto& record : *list)
        if (record.id == id) return &record;
    return nullptr;
}

template <class T>
bool Covers(const std::optional<std::vector<T>>& list, size_t cells) {
    // Longer lists pass too, and Load then reads just the first cells.
    return list && list->size() >= cells;
}

template <class T>
void Put(std::vector<T>& list, size_t index, T value) {
    // Lists only grow here; entries past the last slot stay until Reset assigns the exact size.
    if (list.size() <= index) list.resize(index + 1);
    list[index] = std::move(value);
}

}  // namespace

int32_t Chest::Id() {
    // The parent piece's id wins over that of the use object, which serves storages without such a
    // piece.
    if (const auto* piece = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true))
        return piece->id;
    if (auto* use = GetComponent<InteractionObject>()) return use->Id();
    engine::LogError("Where is id???", this);
    return -1;
}

Chest* Chest::FindById(int32_t id) {
    // Each call searches the scene and works out ids chest by chest until one matches, so it is
    // costly to repeat often.
    for (Chest* chest : engine::FindObjectsOfType<Chest>(true))
        if (chest->Id() == id) return chest;
    return nullptr;
}

Chest::Cell Chest::CellAt(size_t index) const {
    const auto& holder = slots[index];
    // An empty holder reference and a holder without an item both read as a default cell, which
    // keeps the indexes aligned with the slots.
    return holder ? holder->GetSlotModelAt(0).value_or(Cell{}) : Cell{};
}

void Chest::Load(const SBIBaseChest& record) {
    humanName = record.humanName.value_or("");
    const size_t cells = slots.size();
    // All five lists are checked before the first holder is written, so a short record is never
    // loaded in part; its name has been taken by then.
    if (!Covers(record.IDs, cells) || !Covers(record.conds, cells) || !Covers(record.quants, cells) ||
        !Covers(record.stacks, cells) || !Covers(record.data, cells)) {
        engine::LogError("Storage " + std::to_string(Id()) + " has a record with fewer cells than its " +
                             std::to_string(cells) + "; its cells stay empty",
                         this);
        UpdateData();
        return;
    }
    for (size_t i = 0; i < cells; ++i)
        if (slots[i])
            slots[i]->SetSlotModelAt(0, (*record.IDs)[i], (*record.conds)[i], (*record.stacks)[i],
                                     (*record.quants)[i], (*record.data)[i]);
    UpdateData();
}

void Chest::Reset() {
    for (auto& holder : slots)
        if (holder) holder->ResetSlotAt(0);
    // The four number lists share one type and can be looped over together; the text list needs
    // its own line.
    for (auto* list : {&IDs, &conds, &quants, &stacks}) list->assign(slots.size(), 0);
    data.assign(slots.size(), std::string());
    humanName.clear();
}

void Chest::UpdateData() {
    for (size_t i = 0; i < slots.size(); ++i) {
        Cell cell = CellAt(i);
        Put(IDs, i, cell.propID);
        Put(conds, i, cell.propCond);
        Put(quants, i, cell.quantity);
        Put(stacks, i, cell.maxStack);
        Put(data, i, cell.data.value_or(""));
    }
}

SavingData* Chest::Document() {
    // A piece on a lost raft is recorded in that raft's own document.
    if (const auto* piece = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
        piece && piece->useCustomSavingData())
        for (const auto* destruction :
             piece->GetComponentsInChildren<Torvane::Building::PoolDestructionObject>(true))
            if (destruction->BuildItem.get() == piece) return destruction->_customSavingData;
    // Ordinary pieces use the main document, and so does a custom one that no destruction object
    // names as its BuildItem.
    SaveLoadManager* saves = SaveLoadManager::Instance();
    return saves ? &saves->SavingData : nullptr;
}

SBIBaseChest* Chest::GetChestSaveModel() {
    SavingData* document = Document();
    if (!document) return nullptr;
    SavingData& world = *document;
    const int32_t id = Id();
    // The lists are searched in a fixed order, so an id found in two of them resolves to the
    // earlier one. The result points into the document's own list and should be used before that
    // list changes.
    if (SBIBaseChest* found = FirstWithId(world.chests, id)) return found;
    if (SBIBaseChest* found = FirstWithId(world.bigChests, id)) return found;
    if (SBIBaseChest* found = FirstWithId(world.commodes, id)) return found;
    if (SBIBaseChest* found = FirstWithId(world.nightstands, id)) return found;
    return FirstWithId(world.refrigerators, id);
}

void Chest::WriteTo(SBIBaseChest& record) {
    // The lists are copied as they stand, so UpdateData has to run first, as SaveData does.
    record.IDs = IDs;
    record.conds = conds;
    record.quants = quants;
    record.stacks = stacks;
    record.data = data;
    record.humanName = humanName;
}

void Chest::SaveData() {
    UpdateData();
    SBIBaseChest* record = GetChestSaveModel();
    if (!record) {
        engine::LogError(engine::FormatText("Chest with id {0} not found in save data", std::to_string(Id())),
                         this);
        return;
    }
    WriteTo(*record);
}

void Chest::SaveCurrentData() {
    UpdateData();
    std::vector<Cell> cells;
    cells.reserve(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) cells.push_back(CellAt(i));
    snapshot_ = std::move(cells);
}

std::vector<Chest::ChangedCell> Chest::GetDiff() {
    UpdateData();
    std::vector<ChangedCell> changed;
    // Without a snapshot there is nothing to compare with, so no change is reported.
    if (!snapshot_) return changed;
    for (size_t i = 0; i < slots.size() && i < snapshot_->size(); ++i) {
        Cell cell = CellAt(i);
        // The entry carries the whole new cell, not the difference: if cell 2 goes from 5 units to
        // 3, it holds index 2 and quantity 3.
        if (!SameCell(cell, (*snapshot_)[i])) changed.push_back({static_cast<int32_t>(i), std::move(cell)});
    }
    return changed;
}

void Chest::LoadData(const std::vector<ChangedCell>& cells) {
    for (const ChangedCell& changed : cells) {
        // A bad index or an empty holder reference skips that one entry; the rest are still
        // applied.
        if (changed.index < 0 || changed.index >= static_cast<int32_t>(slots.size()) ||
            !slots[changed.index]) {
            engine::LogWarning(
                "Storage " + std::to_string(Id()) + " has no cell " + std::to_string(changed.index), this);
            continue;
        }
        const Cell& cell = changed.cell;
        // Cells are replaced outright, so applying the same list twice gives the same contents.
        // The parallel lists are not touched here and catch up at the next UpdateData.
        slots[changed.index]->SetSlotModelAt(0, cell.propID, cell.propCond, cell.maxStack, cell.quantity,
                                             cell.data.value_or(""));
    }
}
