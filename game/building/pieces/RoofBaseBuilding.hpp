#pragma once

#include <cstdint>
#include <vector>

#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A roof piece that also hangs on a second piece as a roof (`parentRoofID`, -1 for none): written
// into its record when built and after a move onto another piece, forgotten back in the pool.
template <Enums::BuildItemId T, class Record, auto List>
class ParentRoofPiece : public PoolingPiece<T, Record, List> {
public:
    using Base = PoolingPiece<T, Record, List>;

    int32_t parentRoofID = -1;

    void SetParentRoofId(int32_t value) { parentRoofID = value; }

    void Load(const SavingBuildableItem& record) override {
        Base::Load(record);
        if (const auto* own = dynamic_cast<const Record*>(&record)) parentRoofID = own->parentRoofId;
    }

    void OnSuccessMove() override {
        Base::OnSuccessMove();
        parentRoofID = this->GetParentId();
        if (std::vector<Record>* list = Base::RecordList(false))
            for (Record& record : *list)
                if (record.id == this->id) {
                    record.parentRoofId = parentRoofID;
                    break;
                }
    }

    void OnDeactivated() override {
        Base::OnDeactivated();
        parentRoofID = -1;
    }

protected:
    void FillOwnFields(Record& record) override { record.parentRoofId = parentRoofID; }
};

class RoofBaseBuilding : public ParentRoofPiece<Enums::BuildItemId::Roof, SBIRoof, &SavingDataLists::roofs> {
};
class RoofTileBaseBuilding
    : public ParentRoofPiece<Enums::BuildItemId::RoofTile, SBIRoofTile, &SavingDataLists::roofTiles> {};

}  // namespace Torvane::Building
