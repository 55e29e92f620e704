/*
 * Runs small steps on optional parts of a building piece: fitting its model scale to its rotation,
 * closing its doors and ending climbing. Each step looks its component up at the time of the call,
 * so a piece without the part passes through unchanged.
 */
#include "game/building/pieces/PieceParts.hpp"

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/preview/TransformScaleExpandByRotation.hpp"
#include "game/devices/climbing/ClimbingTrigger.hpp"
#include "game/devices/doors/DoorBoxInteractionObject.hpp"

namespace Torvane::Building::PieceParts {

namespace {

float Degrees360(float degrees) {
    // The remainder keeps the sign of its input, so negative angles need a full turn added: 450
    // becomes 90, while -90 stays -90 and then becomes 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Components of the type on the piece's direct children.
template <class T, class F>
void ForChildParts(BasePoolingBuilding& piece, F step) {
    // Parts deeper than one level below the piece are not reached.
    for (engine::Transform* child : piece.transform().children())
        if (T* part = child->gameObject().GetComponent<T>()) step(*part);
}

}  // namespace

void FitModelToYaw(BasePoolingBuilding& piece) {
    auto* scale = piece.GetComponent<TransformScaleExpandByRotation>();
    if (!scale) return;
    const engine::Vector3 euler = piece.transform().eulerAngles();
    scale->UpdateScaleModel({Degrees360(euler.x), Degrees360(euler.y), Degrees360(euler.z)});
}

void CloseDoorLeaves(BasePoolingBuilding& piece) {
    ForChildParts<DoorBoxInteractionObject>(piece, [](DoorBoxInteractionObject& leaf) { leaf.Reset(); });
}

void EndClimbing(BasePoolingBuilding& piece) {
    ForChildParts<ClimbingTrigger>(piece, [](ClimbingTrigger& zone) { zone.OnRemoveLadder(); });
}

}  // namespace Torvane::Building::PieceParts
