#pragma once

#include <cstdint>

#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A roof piece that also hangs on a second piece as a roof (`parentRoofID`).
template <Enums::BuildItemId T, class Record, auto List>
class ParentRoofPiece : public PoolingPiece<T, Record, List> {
public:
    int32_t parentRoofID = 0;

    void SetParentRoofId(int32_t value) { parentRoofID = value; }

    void Load(const SavingBuildableItem& record) override {
        PoolingPiece<T, Record, List>::Load(record);
        if (const auto* own = dynamic_cast<const Record*>(&record)) parentRoofID = own->parentRoofId;
    }

protected:
    void FillOwnFields(Record& record) override { record.parentRoofId = parentRoofID; }
};

class RoofBaseBuilding : public ParentRoofPiece<Enums::BuildItemId::Roof, SBIRoof, &SavingDataLists::roofs> {
};
class RoofTileBaseBuilding
    : public ParentRoofPiece<Enums::BuildItemId::RoofTile, SBIRoofTile, &SavingDataLists::roofTiles> {};

}  // namespace Torvane::Building
