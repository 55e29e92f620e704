#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/SlotModel.hpp"

class Player;

// The storage of a piece: its item holders, one cell each in the first position. Its id is the id
// of the piece it belongs to, which also names its record in the world document.
class Chest : public engine::Behaviour {
public:
    using Cell = Torvane::UI::Slots::SlotModel_t;
    struct ChangedCell {
        int32_t index = 0;
        Cell cell;
    };

    std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>> slots;
    engine::Ref<Player> ActiveUser;  // the player using the chest, cleared on close

    // The id of the piece above it; -1 outside a piece.
    int32_t Id() const;
    // The first live storage with the id, or null.
    static Chest* FindById(int32_t id);

    // Remembers the cells as they are now, for GetDiff.
    void TakeSnapshot();
    // The cells that differ from the snapshot, in ascending order; every cell without one.
    std::vector<ChangedCell> GetDiff() const;
    void ResetSavedData() { snapshot_.reset(); }
    // Writes the cells; an index outside the storage is logged and skipped.
    void LoadData(const std::vector<ChangedCell>& cells);
    // Writes the cells into the storage's record of the world document; logged when there is none.
    void SaveData() const;

private:
    std::vector<Cell> Cells() const;

    std::optional<std::vector<Cell>> snapshot_;
};
