/*
 * Moves objects by a speed, after a source or target, or on demand onto the ground. The copying
 * mover works in two stages: offsets are taken from the current poses, at start or by a later
 * call, and each late frame with a source then writes the source's pose plus those offsets. Movers
 * without their controller or target throw, while the copier looks its source up by tag.
 */
#include "game/utils/movers/z_FollowMovers.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Physics.hpp"

namespace {

constexpr float kGroundRayLength = 999.0f;

}  // namespace

void z_CharacterControllerMover::Update() {
    if (!characterController) throw std::logic_error("z_CharacterControllerMover: no character controller");
    characterController->Move(speed * engine::App::Current().time().deltaTime());
}

void z_CopyPositionAndRotation::Start() {
    // Without a source here the offsets keep their set values; one found by tag later in
    // LateUpdate does not cause them to be taken.
    if (source) TakeOffsets(setMoveOffsetOnStart, setRotationOffsetOnStart);
}

void z_CopyPositionAndRotation::CalculateOffset() {
    if (!source) throw std::logic_error("z_CopyPositionAndRotation.CalculateOffset: no source");
    TakeOffsets(!setMoveOffsetOnStart, !setRotationOffsetOnStart);
}

void z_CopyPositionAndRotation::TakeOffsets(bool move, bool rotation) {
    if (move) moveOffset = transform().position() - source->position();
    if (rotation) rotationOffset = transform().eulerAngles() - source->eulerAngles();
}

void z_CopyPositionAndRotation::LateUpdate() {
    if (!source) {
        // The search repeats each late frame until something carries the tag; until then nothing
        // is copied.
        engine::SceneObject* found = engine::FindObjectWithTag(findByTag);
        if (!found) return;
        source = &found->transform();
    }
    Copy();
}

// Shifts p by whole tiles, so it keeps its place within the grid and ends less than one tile from
// s. With a tile of 10, s at 27 and p at 3, floor(2.4) gives two tiles and p becomes 23; with s
// back at 1, floor(-2.2) gives minus three and p becomes -7.
engine::Vector3 z_CopyPositionAndRotation::TiledPosition(const engine::Vector3& s, engine::Vector3 p) {
    const bool copied[3] = {posX, posY, posZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (!copied[axis]) continue;
        const float tile = tileSize[axis];
        // Dividing by a zero tile would give no usable position, so the axis is skipped; the flag
        // limits the warning to once per component.
        if (tile == 0.0f) {
            if (!warnedZeroTile_)
                engine::LogWarning(
                    "z_CopyPositionAndRotation: a copied axis has a tile size of 0 and keeps its position",
                    this);
            warnedZeroTile_ = true;
            continue;
        }
        p[axis] += tile * std::floor((s[axis] - p[axis]) / tile);
    }
    return p;
}

void z_CopyPositionAndRotation::Copy() {
    const engine::Vector3 s = source->position();
    engine::Vector3 p = transform().position();
    if (tileMovement) {
        p = TiledPosition(s, p);
    } else {
        const engine::Vector3 o = moveOffsetLocal ? source->TransformVector(moveOffset) : moveOffset;
        if (posX) p.x = s.x + o.x;
        if (posY) p.y = s.y + o.y;
        if (posZ) p.z = s.z + o.z;
    }
    transform().SetPosition(p);
    const engine::Vector3 sourceAngles = source->eulerAngles();
    engine::Vector3 angles = transform().eulerAngles();
    if (rotX) angles.x = sourceAngles.x + rotationOffset.x;
    if (rotY) angles.y = sourceAngles.y + rotationOffset.y;
    if (rotZ) angles.z = sourceAngles.z + rotationOffset.z;
    transform().SetEulerAngles(angles);
}

void z_FollowPosition::Update() {
    if (!target) throw std::logic_error("z_FollowPosition: no target");
    const float step = speed * engine::App::Current().time().smoothDeltaTime();
    transform().SetPosition(engine::MoveTowards(transform().position(), target->position(), step));
}

float z_Grounder::GetDistance() const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform().position(), engine::vec3::down, hit, kGroundRayLength,
                                  layerMask, queryTriggerInteraction))
        return -1.0f;
    return hit.distance;
}

void z_Grounder::Ground() {
    distanceToGround_ = GetDistance();
    if (distanceToGround_ < 0.0f) {
        engine::LogInfo("Can not find ground", this);
        return;
    }
    // With a set height of 1.5 and 4 measured, the object moves down by 2.5; with 0.5 measured it
    // rises by 1. distanceToGround_ keeps the value from before the move.
    transform().Translate(engine::vec3::up * (setDistanceToGround - distanceToGround_), false);
}
