/*
 * Maps seeds to crops and crops to harvested items through one table. SownBy and Harvest search it
 * and answer None when nothing matches, so a crop needs a row here to be sown or picked.
 */
#include "game/devices/garden/GardenCrops.hpp"

#include <array>

#include "engine/core/App.hpp"

using Torvane::ItemType;

namespace GardenCrops {
namespace {

struct Crop {
    GardenCellType type;
    ItemType seeds;
    ItemType harvest;
};

// A raw potato is both the seed and the harvest; the other crops have separate seeds.
constexpr std::array<Crop, 5> kCrops{{
    {GardenCellType::Carrot, ItemType::CarrotSeeds, ItemType::Carrot},
    {GardenCellType::Cabbage, ItemType::CabbageSeeds, ItemType::Cabbage},
    {GardenCellType::Potato, ItemType::RawPotato, ItemType::RawPotato},
    {GardenCellType::Pumpkin, ItemType::PumpkinSeeds, ItemType::Pumpkin},
    {GardenCellType::Wheat, ItemType::WheatSeeds, ItemType::Wheat},
}};

}  // namespace

GardenCellType SownBy(ItemType item) {
    for (const Crop& crop : kCrops)
        if (crop.seeds == item) return crop.type;
    return GardenCellType::None;
}

ItemType Harvest(GardenCellType type) {
    for (const Crop& crop : kCrops)
        if (crop.type == type) return crop.harvest;
    return ItemType::None;
}

int32_t HarvestCount(GardenCellType type) {
    // Potatoes yield a random count, so two calls can give different numbers.
    if (type == GardenCellType::Potato) return engine::SharedRandom().Range(3, 5);
    return Harvest(type) == ItemType::None ? 0 : 1;
}

}  // namespace GardenCrops
