/*
 * Turns a seed and the local player's state into the contents of a piece of debris.
 * RollDebrisContents makes one generator from the seed and picks the table by kind; the table
 * draws amounts while CellFiller places them cell by cell. All draws advance the same generator,
 * so adding, removing or reordering one shifts the results after it for the same seed.
 */
#include "game/items/DebrisLoot.hpp"

#include "engine/core/App.hpp"

namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;

// The roll's draws, in table order.
class LootDraws {
public:
    explicit LootDraws(uint32_t seed) : random_(seed) {}
    // From min to max, both included.
    int32_t GetNextInt(int32_t min, int32_t max) { return random_.Range(min, max + 1); }
    // In [0, 1).
    double NextDouble() { return random_.NextUInt() / 4294967296.0; }

private:
    engine::Random random_;
};

// Fills one cell in order; a quantity below 1 leaves it empty.
class CellFiller {
public:
    // Sizes the contents before anything is put in. The cell count must cover every Put of the
    // table: 9 for the barrel, 6 for the box.
    CellFiller(SlotModel& contents, int32_t cells) : contents_(contents) { contents_.Init(cells); }
    void Put(ItemType item, int32_t quantity) {
        if (quantity > 0) contents_.AddToModel(next_, item, quantity);
        // Advances for an empty amount too, so each item keeps its own cell: palm seeds land in
        // cell 8 of a barrel even when cells 4 to 7 are empty.
        ++next_;
    }

private:
    SlotModel& contents_;
    int32_t next_ = 0;
};

// One unit when a draw is at most `chance`; no draw at all before the level is reached.
int32_t Rare(LootDraws& draws, bool reached, double chance) {
    // Skipping the draw leaves the generator where it was, so the player's state affects later
    // draws as well. A barrel makes 3 draws at level 7, 7 at level 8 and 8 at level 20.
    if (!reached) return 0;
    return draws.NextDouble() <= chance ? 1 : 0;
}

void RollBarrel(LootDraws& draws, const DebrisRollContext& context, CellFiller& cells) {
    cells.Put(ItemType::Planks, draws.GetNextInt(3, 4));
    // The tutorial changes the range but not the number of draws.
    cells.Put(ItemType::Scrap, draws.GetNextInt(1, context.tutorialRuns ? 3 : 2));
    cells.Put(ItemType::Snails, draws.GetNextInt(0, 2));
    cells.Put(ItemType::Rags, 2);
    // Four separate chances, so a barrel can hold several of these or none.
    for (ItemType seedOrFood :
         {ItemType::Dirt, ItemType::RawPotato, ItemType::CabbageSeeds, ItemType::CarrotSeeds})
        cells.Put(seedOrFood, Rare(draws, context.playerLevel >= 8, 0.1));
    cells.Put(ItemType::PalmSeeds, Rare(draws, context.playerLevel >= 20, 0.1));
}

void RollBox(LootDraws& draws, const DebrisRollContext& context, CellFiller& cells) {
    cells.Put(ItemType::Planks, draws.GetNextInt(1, 2));
    cells.Put(ItemType::Scrap, draws.GetNextInt(2, 3));
    cells.Put(ItemType::Seaweed, draws.GetNextInt(2, 4));
    const bool level10 = context.playerLevel >= 10;
    // When the pistol is ruled out, the ammunition below uses the draw the pistol would have
    // taken.
    cells.Put(ItemType::SignalPistol, Rare(draws, level10 && context.mayFindSignalPistol, 0.05));
    cells.Put(ItemType::SignalPistolAmmo, Rare(draws, level10, 0.1));
    cells.Put(ItemType::Rags, 2);
}

}  // namespace

uint32_t DebrisSeed(int32_t viewId) {
    // Without a valid view id each call gives a fresh seed, so those contents cannot be rolled
    // again from the id.
    return viewId >= 1 ? static_cast<uint32_t>(viewId) : engine::SharedRandom().NextUInt();
}

void RollDebrisContents(WaterPickableType kind, uint32_t seed, const DebrisRollContext& context,
                        SlotModel& contents) {
    LootDraws draws(seed);
    switch (kind) {
        case WaterPickableType::Barrel: {
            CellFiller cells(contents, 9);
            RollBarrel(draws, context, cells);
            break;
        }
        case WaterPickableType::Box: {
            CellFiller cells(contents, 6);
            RollBox(draws, context, cells);
            break;
        }
        case WaterPickableType::Planks: {
            CellFiller cells(contents, 1);
            cells.Put(ItemType::Planks, draws.GetNextInt(1, 3));
            break;
        }
        case WaterPickableType::Rags: {
            CellFiller cells(contents, 1);
            cells.Put(ItemType::Rags, draws.GetNextInt(2, 4));
            break;
        }
        case WaterPickableType::Straw: {
            CellFiller cells(contents, 1);
            cells.Put(ItemType::Seaweed, draws.GetNextInt(2, 4));
            break;
        }
        default:
            // No CellFiller is made here, so the contents passed in are left untouched.
            break;
    }
}
