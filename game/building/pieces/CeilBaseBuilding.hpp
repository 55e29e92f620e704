#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

class PhantomScript;

// A ceiling piece with the health its new record starts from.
template <Enums::BuildItemId T, class Record, auto List>
class CeilPiece : public PoolingPiece<T, Record, List> {
public:
    float health = 100.0f;
};

// The plain ceiling: it checks through the ceiling preview whether it still has support.
class CeilBaseBuilding : public CeilPiece<Enums::BuildItemId::Ceil, SBICeil, &SavingDataLists::ceils> {
public:
    engine::Ref<PhantomScript> ceilPhantom;
    bool NotNeedToRemoveCache = false;

    // Looks up the ceiling preview.
    void OnActivated() override;
    // Whether the ceiling has lost its support (false without a ceiling preview).
    bool CheckNeedToRemove();
};

class CeilLogBaseBuilding
    : public CeilPiece<Enums::BuildItemId::CeilLog, SBICeilLog, &SavingDataLists::ceilLogs> {};
class CeilLogTriangleBaseBuilding : public CeilPiece<Enums::BuildItemId::CeilLogTriangle, SBICeilLogTriangle,
                                                     &SavingDataLists::ceilLogTriangles> {};
class CeilTriangleBaseBuilding
    : public CeilPiece<Enums::BuildItemId::CeilTriangle, SBICeilTriangle, &SavingDataLists::ceilTriangles> {};

}  // namespace Torvane::Building
