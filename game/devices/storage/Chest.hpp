#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/SlotModel.hpp"

class Player;
struct SBIBaseChest;
struct SavingData;

// The storage of a piece: its item holders, one cell each in the first position, their saved form
// as five parallel lists, the name players gave it and who holds it open. Its id is the id of the
// piece it belongs to, which also names its record in the world document.
class Chest : public engine::Behaviour {
public:
    using Cell = Torvane::UI::Slots::SlotModel_t;
    struct ChangedCell {
        int32_t index = 0;
        Cell cell;
    };

    // The saved form of the cells, refreshed from them by UpdateData.
    std::vector<int32_t> IDs;
    std::vector<int32_t> conds;
    std::vector<int32_t> quants;
    std::vector<int32_t> stacks;
    std::vector<std::string> data;
    std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>> slots;
    std::string humanName;
    engine::Ref<Player> ActiveUser;  // the player holding it open, cleared on close

    // The id of the piece above it, else of a use object on its own object; -1 (logged) otherwise.
    int32_t Id();
    // The first live storage with the id, or null.
    static Chest* FindById(int32_t id);

    // Takes the record's cells (a missing entry reads as empty) and name.
    void Load(const SBIBaseChest& record);
    // Every cell and list entry empty, no name.
    void Reset();
    void SetNewName(std::string name) { humanName = std::move(name); }
    // The cells into the five lists.
    void UpdateData();
    // The lists and the name into the storage's record; logged when there is none.
    virtual void SaveData();
    // The storage's record among its document's storage lists, none when absent.
    SBIBaseChest* GetChestSaveModel();
    // The lists and the name into a record.
    void WriteTo(SBIBaseChest& record);

    // Remembers the cells as they are now, for GetDiff.
    void SaveCurrentData();
    void ResetSavedData() { snapshot_.reset(); }
    // The cells that differ from the snapshot, in ascending order; nothing without a snapshot.
    std::vector<ChangedCell> GetDiff();
    // Writes the cells; an index outside the storage is logged and skipped.
    void LoadData(const std::vector<ChangedCell>& cells);

private:
    Cell CellAt(size_t index) const;
    // The world document, or the lost raft's own one for a piece it carries.
    SavingData* Document();

    std::optional<std::vector<Cell>> snapshot_;
};

// The storage components of the other kinds; they add nothing.
class BigChest : public Chest {};
class Commode : public Chest {};
class Nightstand : public Chest {};
class RefrigeratorChest : public Chest {};
