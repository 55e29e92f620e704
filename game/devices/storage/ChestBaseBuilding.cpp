/*
 * Finds the storage component of three piece kinds after the base fill has run, and builds the
 * default name of a new storage from a counter in the world document.
 */
#include "game/devices/storage/ChestBaseBuilding.hpp"

#include <string>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"

namespace Torvane::Building {

std::string NextDefaultStorageName() {
    SavingData* world = BasePoolingBuilding::WorldDocument();
    // With chestLastId at 4 the name carries 5 and the document keeps 5; without a document the
    // number is 1.
    const int32_t counter = world ? ++world->chestLastId : 1;
    return engine::FormatText(engine::Localization::Current().GetText("DefaultChestName"),
                              std::to_string(counter));
}

void ChestBaseBuilding::Fill() {
    StoragePiece::Fill();
    Chest = GetComponentInChildren<::Chest>(true);
}

void BigChestBaseBuilding::Fill() {
    StoragePiece::Fill();
    BigChest = GetComponentInChildren<::BigChest>(true);
}

void CommodeBaseBuilding::Fill() {
    StoragePiece::Fill();
    commode = GetComponentInChildren<::Commode>(true);
}

}  // namespace Torvane::Building
