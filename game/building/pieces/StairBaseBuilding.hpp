/*
 * Gives the two stair pieces a health number that Load takes from the saved record and
 * FillOwnFields writes back into one.
 */
#pragma once

#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// Stairs keep a health value that only travels through their records.
template <Enums::BuildItemId T, class Record, auto List>
class HealthRecordPiece : public PoolingPiece<T, Record, List> {
public:
    float health = 100.0f;

    void Load(const SavingBuildableItem& record) override {
        PoolingPiece<T, Record, List>::Load(record);
        // The base load comes first; a record of another type leaves the health at its current
        // value, which is 100 on a new piece.
        if (const auto* own = dynamic_cast<const Record*>(&record)) health = own->health;
    }

protected:
    void FillOwnFields(Record& record) override { record.health = health; }
};

class StairBaseBuilding
    : public HealthRecordPiece<Enums::BuildItemId::Stairs, SBIStair, &SavingDataLists::stairs> {};
class StairsLongBaseBuilding
    : public HealthRecordPiece<Enums::BuildItemId::StairsLong, SBIStairLong, &SavingDataLists::stairsLong> {};

}  // namespace Torvane::Building
