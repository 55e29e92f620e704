#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/pieces/BaseBuildingDamagable.hpp"
#include "game/building/pieces/DamagablePiece.hpp"

namespace Torvane::Building {

class PhantomScript;

// A ceiling piece whose new record takes its `health`.
template <Enums::BuildItemId T, class Record, auto List>
class CeilPiece : public PoolingPiece<T, Record, List> {
public:
    float health = BaseBuildingDamagable::MAX_HEALTH;

protected:
    void FillOwnFields(Record& record) override { record.health = health; }
};

// The plain ceiling: it checks through the ceiling preview whether it still has support.
class CeilBaseBuilding : public CeilPiece<Enums::BuildItemId::Ceil, SBICeil, &SavingDataLists::ceils> {
public:
    engine::Ref<PhantomScript> ceilPhantom;
    bool NotNeedToRemoveCache = false;

    // Looks up the ceiling preview.
    void OnActivated() override;
    // Whether the ceiling has lost its support (false without a ceiling preview); a negative
    // answer is kept and given again at once.
    bool CheckNeedToRemove();
};

class CeilLogBaseBuilding
    : public DamagablePiece<CeilPiece<Enums::BuildItemId::CeilLog, SBICeilLog, &SavingDataLists::ceilLogs>> {
};
class CeilLogTriangleBaseBuilding
    : public DamagablePiece<CeilPiece<Enums::BuildItemId::CeilLogTriangle, SBICeilLogTriangle,
                                      &SavingDataLists::ceilLogTriangles>> {};

// The triangle ceiling has no health field of its own; its new record starts at full health.
class CeilTriangleBaseBuilding
    : public DamagablePiece<
          PoolingPiece<Enums::BuildItemId::CeilTriangle, SBICeilTriangle, &SavingDataLists::ceilTriangles>> {
protected:
    void FillOwnFields(SBICeilTriangle& record) override {
        record.health = BaseBuildingDamagable::MAX_HEALTH;
    }
};

}  // namespace Torvane::Building
