#pragma once

#include <vector>

#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/RotateBuildingType.hpp"

namespace engine {
class SceneObject;
}

namespace Torvane::Building {

// The template family a building type's piece is made from (content/building).
enum class PieceShape { Floor, Wall, Ceil, Roof, Column, Hanging, Carpet, Item, Frame, Expand };

// One building type: its piece class, the world list of its records, its template shape and the
// rotate rule of its preview.
struct PieceKind {
    Enums::BuildItemId type;
    const char* className;
    const char* listName;
    PieceShape shape;
    RotateBuildingType rotate;
    BasePoolingBuilding& (*addPiece)(engine::SceneObject& object);
};

// Every building type but `None`, by code.
const std::vector<PieceKind>& PieceKinds();

}  // namespace Torvane::Building
