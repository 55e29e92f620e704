/*
 * Gives zip-line posts, thorn traps and lava pieces the child objects and triggers their
 * components refer to. AddZipTrapParts sorts a piece by its dynamic type and leaves one of another
 * kind as it is. A post gets only the hook template's name; BuildZipLineHook makes the hook
 * itself, once RegisterZipLineHook has put it in the app's templates under that name.
 */
#include "content/building/ZipTrapParts.hpp"

#include "content/building/DeviceParts.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/devices/traps/LavaBaseBuilding.hpp"
#include "game/devices/traps/TrapThornsBaseBuilding.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/devices/zipline/ZipLineBuildingInteraction.hpp"
#include "game/devices/zipline/ZipLineHook.hpp"
#include "game/utils/assets/GameplayConst.hpp"

namespace content {
namespace {

using namespace Torvane::Building;

// The top of the post, where cables attach.
const engine::Vector3 kCablePoint{0.0f, 2.2f, 0.0f};
// Each centre's y is half the zone's height, 0.3 for 0.6 and 0.2 for 0.4, so the box rises from
// the root's origin instead of sinking half below it.
const engine::Vector3 kThornsZoneSize{1.0f, 0.6f, 1.0f};
const engine::Vector3 kThornsZoneCenter{0.0f, 0.3f, 0.0f};
const engine::Vector3 kLavaZoneSize{1.0f, 0.4f, 1.0f};
const engine::Vector3 kLavaZoneCenter{0.0f, 0.2f, 0.0f};

TrapTimedDamageTrigger& DamageZone(engine::SceneObject& root, const engine::Vector3& size,
                                   const engine::Vector3& center) {
    engine::SceneObject& zone = Part(root, "DamageZone", engine::Vector3{0.0f});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    // As a trigger the box reports overlaps without blocking whatever enters it.
    box.SetIsTrigger(true);
    return zone.AddComponent<TrapTimedDamageTrigger>();
}

void AddZipLinePost(engine::SceneObject& root, ZipLineBaseBuilding& post) {
    post._linePoint = Part(root, "LinePoint", kCablePoint).transform();
    post.zipHookTemplate = kZipLineHookTemplate;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<ZipLineBuildingInteraction>()._building = post;
}

// A rider hangs under the hook at the built-in attach offsets of each view.
void BuildZipLineHook(engine::SceneObject& root) {
    // Default-constructed, so the offsets are the values the class itself starts with.
    const GameplayConst offsets;
    auto& hook = root.AddComponent<ZipLineHook>();
    hook.model = Part(root, "Model", engine::Vector3{0.0f});
    auto& body = root.AddComponent<engine::Rigidbody>();
    // With gravity on, the body would be pulled down away from the cable.
    body.SetUseGravity(false);
    hook.rig = body;
    hook.fpsContainer = Part(root, "FpsContainer", offsets.playerPositionFPS).transform();
    hook.tpsContainer = Part(root, "TpsContainer", offsets.playerPositionTPS).transform();
}

}  // namespace

void AddZipTrapParts(engine::SceneObject& root, BasePoolingBuilding& piece) {
    // A pointer cast gives null for a piece of another type, so a test that doesn't match is
    // simply skipped.
    if (auto* post = dynamic_cast<ZipLineBaseBuilding*>(&piece)) AddZipLinePost(root, *post);
    if (auto* thorns = dynamic_cast<TrapThornsBaseBuilding*>(&piece))
        thorns->move = DamageZone(root, kThornsZoneSize, kThornsZoneCenter);
    if (auto* lava = dynamic_cast<LavaBaseBuilding*>(&piece))
        lava->_damageTrigger = DamageZone(root, kLavaZoneSize, kLavaZoneCenter);
}

void RegisterZipLineHook(engine::App& app) {
    app.templates().Register(kZipLineHookTemplate, BuildZipLineHook);
}

}  // namespace content
