#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A zip-line post: cables between posts attach at its cable point; its removal takes every cable
// that touches it, and their connections, out of the world.
class ZipLineBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::ZipLine, SBIZipLine, &SavingDataLists::zipBases> {
public:
    engine::Ref<engine::Transform> _linePoint;  // where cables attach
    std::string zipHookTemplate;                // the object template of a rider's hook

    // The cable point's world position, the post's own without one.
    engine::Vector3 LinePointPosition() const {
        return _linePoint ? _linePoint->position() : transform().position();
    }
    const std::string& ZipHookTemplate() const { return zipHookTemplate; }

protected:
    void OnRecordRemoved() override;
};

}  // namespace Torvane::Building
