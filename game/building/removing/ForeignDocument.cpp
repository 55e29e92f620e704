/*
 * Filters each building list of a save document in place, by whether its records still match a
 * live piece.
 */
#include "game/building/removing/ForeignDocument.hpp"

#include <vector>

#include "game/building/BasePoolingBuilding.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

void ForgetGonePieces(SavingData& foreignDocument) {
    foreignDocument.ForEachGraphList([](auto* list, GraphRule, int) {
        if (!list) return;
        std::erase_if(*list, [](const auto& record) {
            const BasePoolingBuilding* piece = record.baseBuilding.get();
            // Pieces are pooled, so a live pointer proves nothing until the id matches too.
            return !piece || piece->id != record.id || !piece->useCustomSavingData();
        });
    });
}

}  // namespace Torvane::Building
