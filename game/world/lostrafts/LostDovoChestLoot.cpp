/*
 * Puts random items and shell pearls into a raft's chests in two passes over one list, first all
 * chests and then the big ones. PutReward moves the running cell index only when its table has an
 * entry, so with an empty table the pearls take the cell the item would have had.
 */
#include "game/world/lostrafts/LostDovoChestLoot.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Random.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/SlotModel.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"

namespace Torvane::LostRafts {

namespace {

using Torvane::Island::ItemRandomReward;

void PutCell(Chest& chest, int32_t index, ItemType itemType, int32_t count) {
    // A cell that isn't there costs only its own loot: the caller's index still advances.
    if (index < 0 || index >= static_cast<int32_t>(chest.slots.size()) || !chest.slots[index]) {
        engine::LogWarning("Lost raft chest " + chest.gameObject().name() + " has no cell " +
                               std::to_string(index) + " for its loot",
                           &chest);
        return;
    }
    Torvane::UI::Slots::SlotModel& cell = *chest.slots[index];
    cell.Init(1);
    cell.AddToModel(0, itemType, count);
    chest.UpdateData();
}

// One entry of the table at the index, which then advances; an empty table gives nothing.
void PutReward(Chest& chest, int32_t& index, std::vector<ItemRandomReward>& table) {
    if (table.empty()) return;
    z_ArrayExtension::Shuffle(table);
    const ItemRandomReward& entry = table[engine::SharedRandom().Range(0, static_cast<int>(table.size()))];
    const Torvane::Island::ItemReward reward = entry.Get();
    PutCell(chest, index, reward.itemType, reward.count);
    ++index;
}

void PutShellPearls(Chest& chest, int32_t index, int32_t maxExclusive) {
    const int32_t count = engine::SharedRandom().Range(kChestPearlsMin, maxExclusive);
    if (count > 0) PutCell(chest, index, ItemType::ShellPearl, count);
}

}  // namespace

void FillLostDovoChests(const std::vector<Chest*>& chests, Torvane::Island::TreasureChestContent& content) {
    int32_t index = 0;
    // With two chests and a filled table, the first gets its item in cell 0 and its pearls in cell
    // 1, the second its item in cell 1 and its pearls in cell 2.
    for (Chest* chest : chests) {
        PutReward(*chest, index, content.tierOneReward);
        PutShellPearls(*chest, index, kChestPearlsMax);
    }
    index = 0;
    for (Chest* chest : chests) {
        if (!dynamic_cast<BigChest*>(chest)) continue;
        // With both tables filled, the first big chest uses cells 0 and 1 for items and 2 for
        // pearls; the next one starts at 2.
        PutReward(*chest, index, content.tierOneReward);
        PutReward(*chest, index, content.tierTwoReward);
        PutShellPearls(*chest, index, kBigChestPearlsMax);
    }
}

}  // namespace Torvane::LostRafts
