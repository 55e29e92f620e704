/*
 * Adds the working parts of a raft's shell pieces below the piece's root. AddShellParts first
 * compares buildItemId with two type lists, for the yaw-scaled model and the door leaf, and then
 * tests the class for ladders, piers and locks. The class-based helpers also store references in
 * the piece, so its fields are ready once the call returns. The id must be set beforehand, since
 * the lists are searched by it.
 */
#include "content/building/ShellParts.hpp"

#include <algorithm>
#include <array>

#include "content/building/DeviceParts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/building/pieces/LadderBaseBuilding.hpp"
#include "game/building/preview/TransformScaleExpandByRotation.hpp"
#include "game/devices/climbing/ClimbingTrigger.hpp"
#include "game/devices/doors/DoorBoxInteractionObject.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/doors/LockInteractionTrigger.hpp"
#include "game/devices/pier/PierInteractionObject.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace content {

namespace {

using Torvane::Building::Enums::BuildItemId;

// A type listed here gets a "Model" child and the component that scales it. The list shares no
// entry with the leaf doors below, so no piece receives both sets of parts.
constexpr std::array kRescaledTypes{
    BuildItemId::Wall,        BuildItemId::WallLogs,   BuildItemId::Door,        BuildItemId::DoorLogs,
    BuildItemId::Window,      BuildItemId::WindowLogs, BuildItemId::WindowSmall, BuildItemId::WindowSmallLogs,
    BuildItemId::WindowFrame, BuildItemId::Roof,       BuildItemId::RoofTile,    BuildItemId::RoofTriangle,
    BuildItemId::Rails,       BuildItemId::Railing_2};
constexpr std::array kLeafDoors{BuildItemId::DoorMetal, BuildItemId::DoorBox};

// The model keeps its size along the four grid directions.
constexpr std::array kYaws{0.0f, 90.0f, 180.0f, 270.0f};

// A ladder's zone: its column, a little wider than the ladder.
const engine::Vector3 kClimbingZoneSize{0.8f, 2.5f, 0.8f};
// Half of the height 2.5, so the zone starts at the root's level and ends at 2.5. Change both
// constants together.
const engine::Vector3 kClimbingZoneCenter{0.0f, 1.25f, 0.0f};

// A template because the two lists are arrays of different lengths, 14 and 2, and therefore
// different types.
template <class Types>
bool IsOneOf(const Types& types, BuildItemId type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

void AddScaleByYaw(engine::SceneObject& root) {
    engine::SceneObject& model = engine::SceneObject::Create("Model", &root.transform());
    auto& scale = root.AddComponent<Torvane::Building::TransformScaleExpandByRotation>();
    scale.SetTransfroms({engine::Ref<engine::Transform>(model.transform())});
    // Each of the four yaws starts with a scale of one, so 0, 90, 180 and 270 degrees have an
    // entry that leaves the size alone.
    for (float yaw : kYaws) scale._scaleByRotations.push_back({yaw, engine::Vector3{1.0f}});
}

void AddDoorLeaf(engine::SceneObject& root) {
    UsePoint(root, "DoorLeaf", engine::Vector3{0.0f, 1.1f, 0.0f})
        .AddComponent<DoorBoxInteractionObject>()
        .Reset();
}

// The lock's two lamps side by side on its face and its use point.
void AddLockParts(engine::SceneObject& root, Torvane::Building::LockBaseBuilding& lock) {
    lock._green = Shown(root, "LampGreen", engine::Vector3{-0.05f, 0.1f, 0.02f});
    lock._red = Shown(root, "LampRed", engine::Vector3{0.05f, 0.1f, 0.02f});
    // Called after both lamps are stored, so the view is not refreshed while one of the references
    // is still empty.
    lock.UpdateView();
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<LockInteractionTrigger>()._locker = lock;
}

// The pier and its gate refer to each other: the use component knows the pier, and the pier knows
// the component. The gate carries that component and is also the transform it is given to rotate.
void AddPierGate(engine::SceneObject& root, Torvane::Building::PierBaseBuilding& pier) {
    engine::SceneObject& gate = engine::SceneObject::Create("Gate", &root.transform());
    gate.transform().SetLocalPosition(engine::Vector3{0.0f, 0.5f, 1.0f});
    auto& use = gate.AddComponent<PierInteractionObject>();
    use._pierBaseBuilding = pier;
    use.rotateTransform = gate.transform();
    pier._pierInteractionObject = use;
    // The mover is looked up and not added, so it has to be on the root before this helper runs
    // for the pier to get it.
    pier._waveObjectMover = root.GetComponent<WaveObjectMover>();
}

void AddClimbingZone(engine::SceneObject& root, Torvane::Building::LadderBaseBuilding& ladder) {
    engine::SceneObject& zone = engine::SceneObject::Create("ClimbingZone", &root.transform());
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(kClimbingZoneSize);
    box.SetCenter(kClimbingZoneCenter);
    // As a trigger the box reports overlaps without blocking movement, so a climber can be inside
    // it.
    box.SetIsTrigger(true);
    auto& climbing = zone.AddComponent<ClimbingTrigger>();
    climbing.boxCollider = box;
    // The ladder gets the trigger component, and that component in turn holds the box, so both are
    // reachable from the piece.
    ladder.climbingTrigger = climbing;
}

}  // namespace

void AddShellParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    const BuildItemId type = piece.buildItemId;
    if (IsOneOf(kRescaledTypes, type)) AddScaleByYaw(root);
    if (IsOneOf(kLeafDoors, type)) AddDoorLeaf(root);
    if (auto* ladder = dynamic_cast<Torvane::Building::LadderBaseBuilding*>(&piece))
        AddClimbingZone(root, *ladder);
    if (auto* pier = dynamic_cast<Torvane::Building::PierBaseBuilding*>(&piece)) AddPierGate(root, *pier);
    if (auto* lock = dynamic_cast<Torvane::Building::LockBaseBuilding*>(&piece)) AddLockParts(root, *lock);
}

}  // namespace content
