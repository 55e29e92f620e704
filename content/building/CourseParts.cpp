/*
 * Adds the moving parts, trigger zones and launchers that obstacle course pieces work with, and
 * registers the arrow template the launchers name. AddCourseParts tests the piece against one
 * class after another, and a match creates child objects under the root and stores them in the
 * piece's fields. The tests are independent, with no early return, so a piece gets the parts of
 * every test it passes. Pieces that match none stay unchanged.
 */
#include "content/building/CourseParts.hpp"

#include <string>

#include "content/building/DeviceParts.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/TrailRenderer.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/building/StartBaseBuilding.hpp"
#include "game/building/course/CoursePieces.hpp"
#include "game/building/course/MovePlatform.hpp"
#include "game/building/course/TrapParts.hpp"
#include "game/weapons/arrows/BowArrow.hpp"

namespace content {
namespace {

using namespace Torvane::Building;

// A track's half length: two tracks built one length apart meet at their stop points.
constexpr float kTrackHalfLength = 1.0f;
const engine::Vector3 kStopBox{0.4f, 0.4f, 0.4f};
// Shared by the thorns and the trampoline, so a change affects both.
const engine::Vector3 kZoneBox{1.0f, 0.6f, 1.0f};

// Adds the box as a trigger, so it reports contact instead of acting as a solid obstacle.
engine::BoxCollider& Zone(engine::SceneObject& object, const engine::Vector3& size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return box;
}

// A moving part between a right-side stop point at its -z end and a left-side one at its +z end.
template <class Track>
void AddTrack(engine::SceneObject& root, Track& track) {
    engine::SceneObject& part = Part(root, "MovingPart", engine::Vector3{0.0f, 0.5f, 0.0f});
    Zone(part, engine::Vector3{0.3f});
    // Kinematic, so the part is moved by code and not by forces or gravity.
    part.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& mover = part.AddComponent<MovePlatform>();
    mover._movementType = MovePlatform::MovementType::Right;
    // Builds the right stop at z = -1 first and the left one at z = +1 second, which is also their
    // order in _triggers. Both sit at the moving part's height of 0.5.
    for (const bool right : {true, false}) {
        const float z = right ? -kTrackHalfLength : kTrackHalfLength;
        engine::SceneObject& stop =
            Part(root, right ? "StopRight" : "StopLeft", engine::Vector3{0.0f, 0.5f, z});
        Zone(stop, kStopBox);
        auto& trigger = stop.AddComponent<PlatformStopTrigger>();
        trigger.isRightSide = right;
        track._triggers.emplace_back(&trigger);
    }
    // Compiled only for track types that have a _movePlatform field, so one template serves both
    // pieces. _triggers, by contrast, is required of every track type.
    if constexpr (requires { track._movePlatform; }) track._movePlatform = mover;
}

void AddThorns(engine::SceneObject& root, TrapThornsMoveBaseBuilding& piece) {
    engine::SceneObject& zone = Part(root, "ThornsZone", engine::Vector3{0.0f, 0.3f, 0.0f});
    Zone(zone, kZoneBox);
    auto& thorns = zone.AddComponent<TrapThornsMove>();
    // The spikes hang from the root and not from the zone, so scaling them leaves the trigger box
    // at its size. They grow from a tenth of their height to full height.
    thorns._spikes = Part(root, "Spikes", engine::Vector3{0.0f}).transform();
    thorns._spikesStartScale = engine::Vector3{1.0f, 0.1f, 1.0f};
    thorns._spikesEndScale = engine::Vector3{1.0f};
    piece._thornsMove = thorns;
}

void AddPress(engine::SceneObject& root, PressBaseBuilding& piece) {
    auto& press = Part(root, "PressMotion", engine::Vector3{0.0f}).AddComponent<PressTrapDamageTrigger>();
    engine::SceneObject& head = Part(root, "PressHead", engine::Vector3{0.0f, 2.0f, 0.0f});
    press._press = head.transform();
    // Repeats the local position the head is created at; change the two together so the head
    // doesn't jump when the motion begins.
    press._pressStartPosition = engine::Vector3{0.0f, 2.0f, 0.0f};
    press._pressEndPosition = engine::Vector3{0.0f, 0.3f, 0.0f};
    // A child of the head, so the damage zone travels with it: its centre goes from height 1.8
    // down to 0.1.
    engine::SceneObject& hit = Part(head, "HitZone", engine::Vector3{0.0f, -0.2f, 0.0f});
    Zone(hit, engine::Vector3{0.9f, 0.3f, 0.9f});
    hit.AddComponent<TrapDamageTrigger>();
    piece._trap = press;
}

// The blade hangs 1.5 below the pivot, so turning the pivot swings it in an arc. Upright it is at
// height 0.5; at 45 degrees it is about 1.06 to the side and at height 0.94.
void AddAxePivot(engine::SceneObject& root) {
    engine::SceneObject& pivot = Part(root, "Pivot", engine::Vector3{0.0f, 2.0f, 0.0f});
    auto& rotate = pivot.AddComponent<PivotRotate>();
    rotate._transform = pivot.transform();
    rotate._startRotation = engine::Vector3{0.0f, 0.0f, 45.0f};
    rotate._endRotation = engine::Vector3{0.0f, 0.0f, -45.0f};
    engine::SceneObject& blade = Part(pivot, "Blade", engine::Vector3{0.0f, -1.5f, 0.0f});
    Zone(blade, engine::Vector3{0.6f, 0.4f, 0.1f});
    blade.AddComponent<TrapDamageTrigger>();
}

void AddArrowLine(engine::SceneObject& root, ArrowMoveLineBaseBuilding& piece) {
    // One damage component on the root is shared by the three launchers.
    auto& shooter = root.AddComponent<TrapDamagable>();
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the piece: x is -0.3, 0 and 0.3.
        const float x = 0.3f * static_cast<float>(i - 1);
        engine::SceneObject& launcher =
            Part(root, "Launcher" + std::to_string(i), engine::Vector3{x, 0.5f, 0.0f});
        auto& spawner = launcher.AddComponent<ArrowSpawner>();
        // The spawner finds its arrow by name, so RegisterTrapArrow must have registered this same
        // constant before an arrow is spawned.
        spawner._template = kTrapArrowTemplate;
        // Half a unit in front of the launcher along its local z axis.
        spawner._spawnPoint = Part(launcher, "SpawnPoint", engine::Vector3{0.0f, 0.0f, 0.5f}).transform();
        spawner._trapDamagable = shooter;
        piece._arrowSpawners.emplace_back(&spawner);
    }
}

void BuildTrapArrow(engine::SceneObject& root) {
    root.AddComponent<BowArrow>().canPickup = false;
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Without gravity the arrow isn't pulled down from its line of flight.
    body.SetUseGravity(false);
    root.AddComponent<engine::TrailRenderer>();
}

}  // namespace

void AddCourseParts(engine::SceneObject& root, BasePoolingBuilding& piece) {
    if (auto* start = dynamic_cast<StartBaseBuilding*>(&piece))
        start->_spawnPosition = Part(root, "SpawnPoint", engine::Vector3{0.0f, 1.0f, 0.0f});
    if (auto* platform = dynamic_cast<PlatformBaseBuilding*>(&piece)) {
        platform->_moveTransform = Part(root, "Platform", engine::Vector3{0.0f, 0.5f, 0.0f}).transform();
        platform->_startScale = engine::Vector3{1.0f};
        // Shrinks the platform to 0.4 of its width and depth while its height stays the same.
        platform->_endScale = engine::Vector3{0.4f, 1.0f, 0.4f};
        platform->_duration = 2.0f;
    }
    if (auto* track = dynamic_cast<PlatformMoveBaseBuilding*>(&piece)) AddTrack(root, *track);
    if (auto* saw = dynamic_cast<SawBaseBuilding*>(&piece)) AddTrack(root, *saw);
    // The piece has no field to fill here, so the cast is only a test and the zone is recognised
    // by its tag.
    if (dynamic_cast<TrampolineBaseBuilding*>(&piece)) {
        engine::SceneObject& zone = Part(root, "TrampolineZone", engine::Vector3{0.0f, 0.5f, 0.0f});
        zone.SetTag("Trampoline");
        Zone(zone, kZoneBox);
    }
    if (auto* thorns = dynamic_cast<TrapThornsMoveBaseBuilding*>(&piece)) AddThorns(root, *thorns);
    if (auto* press = dynamic_cast<PressBaseBuilding*>(&piece)) AddPress(root, *press);
    // The axe is chosen by item id instead of by class, and nothing is stored in the piece.
    if (piece.buildItemId == Enums::BuildItemId::AxeSaw) AddAxePivot(root);
    if (auto* line = dynamic_cast<ArrowMoveLineBaseBuilding*>(&piece)) AddArrowLine(root, *line);
}

void RegisterTrapArrow(engine::App& app) {
    app.templates().Register(kTrapArrowTemplate, BuildTrapArrow);
}

}  // namespace content
