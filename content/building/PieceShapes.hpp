#pragma once

#include <vector>

#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/PieceKinds.hpp"

namespace content {

using Torvane::Building::Enums::BuildItemId;

// The snap collider kind of an offered place.
enum class SnapKind { Plain, Carpet, LiftExpand, KaminExpand, WindowFrame };

// One snap collider: its box and its preview holder's place in the piece's space.
struct SnapPlace {
    engine::Vector3 position{0.0f};
    float yaw = 0.0f;  // degrees
};

// The types a piece offers at some places, with the pose offsets of the previews there.
struct SnapOffer {
    std::vector<BuildItemId> types{};
    SnapKind kind = SnapKind::Plain;
    engine::Vector3 colliderSize{0.5f};
    std::vector<SnapPlace> places{};
    engine::Vector3 posOffset{0.0f};
    std::vector<BuildItemId> onlyOn{};  // the types that offer it; empty for every type of the shape
};

// What the template of a piece shape carries: the blocker box, the offered places, the
// free-placement surfaces and the preview's box, placement flags and the types it ignores.
struct ShapeSpec {
    engine::Vector3 blockerSize{1.0f};
    engine::Vector3 blockerCenter{0.0f};
    std::vector<SnapOffer> offers{};
    bool freeSurfaceOnTop = false;    // a free-placement place on the top face
    bool freeSurfaceOnSides = false;  // free-placement places on the two large side faces
    bool previewFreeOnHorizontal = false;
    bool previewFreeOnVertical = false;
    std::vector<BuildItemId> ignoreIntersectionWith{};
};

// The shape table, authored in PieceShapes.cpp (sizes in docs/building.md).
const ShapeSpec& ShapeOf(Torvane::Building::PieceShape shape);

}  // namespace content
