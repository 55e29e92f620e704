/*
 * Fits the template of a lift piece with the objects its class needs, chosen by the piece's
 * runtime type. AddLiftParts makes three independent casts, so a piece that matches none of them
 * passes through unchanged. For a lift, AddPlatform nests a platform in a shaft, and a rider area
 * and the command points in the platform. References run both ways: the lift receives the
 * platform's body, while the rider trigger and the use points receive the lift.
 */
#include "content/building/LiftParts.hpp"

#include <bit>
#include <cstdint>

#include "content/building/DeviceParts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/WorldText.hpp"
#include "game/devices/lift/LiftDisplayBaseBuilding.hpp"
#include "game/devices/lift/LiftInteractionObjects.hpp"
#include "game/devices/lift/LiftPlayerTrigger.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {
namespace {

using Torvane::Building::LiftBaseCommand;

constexpr float kSpeedMove = 2.0f;
const engine::Vector3 kPlatformSize{1.8f, 0.1f, 1.8f};
const engine::Color kDisplayColor{1.0f, 0.55f, 0.1f, 1.0f};
constexpr float kDisplayCharacterSize = 0.25f;
const engine::Vector3 kCommandBoxSize{0.15f, 0.15f, 0.15f};  // apart, so each is aimed at alone
const engine::Vector3 kRiderAreaSize{1.8f, 2.0f, 1.8f};      // over the platform, where riders stand

struct CommandPoint {
    const char* name;
    LiftBaseCommand command;
    engine::Vector3 at;  // on the platform
};
// The points step 0.2 up and 0.3 along z, more than the 0.15 edge of their boxes, so the boxes
// never overlap. At x = 0.8 a box ends at 0.875, inside the platform's half width of 0.9.
const CommandPoint kCommandPoints[] = {
    {"MoveDown", LiftBaseCommand::MoveDown, {0.8f, 0.9f, -0.3f}},
    {"Stop", LiftBaseCommand::Stop, {0.8f, 1.1f, 0.0f}},
    {"MoveUp", LiftBaseCommand::MoveUp, {0.8f, 1.3f, 0.3f}},
};

// The platform players stand on, in the shaft at the bottom floor, and its command points.
void AddPlatform(engine::SceneObject& root, Torvane::Building::LiftBaseBuilding& lift) {
    engine::SceneObject& shaft = Part(root, "Shaft", engine::Vector3{0.0f});
    engine::SceneObject& platform = Part(shaft, "MovingPlatform", engine::Vector3{0.0f});
    // SetLayer takes a layer's index while lmDovo is a bit mask, so the trailing zeros are
    // counted: a mask of 8 would give layer 3. This needs a mask with exactly one bit set.
    platform.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmDovo)));
    platform.SetTag("Dovo");
    auto& body = platform.AddComponent<engine::Rigidbody>();
    // A kinematic body isn't pushed by forces or contacts, so riders can't shift it; its motion
    // has to come from code, through movablePart.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& deck = platform.AddComponent<engine::BoxCollider>();
    deck.SetSize(kPlatformSize);
    // Raising the centre by half the thickness, 0.05, puts the platform's origin on its underside
    // and its top at 0.1.
    deck.SetCenter(engine::Vector3{0.0f, kPlatformSize.y * 0.5f, 0.0f});
    lift.movablePart = body;
    lift.speedMove = kSpeedMove;
    engine::SceneObject& area = Part(platform, "RiderArea", engine::Vector3{0.0f});
    // The rider area encloses the command points, so it is on the layer rays ignore; otherwise a
    // ray aimed at a command could meet this box first.
    area.SetLayer(engine::kIgnoreRaycastLayer);
    auto& areaBox = area.AddComponent<engine::BoxCollider>();
    areaBox.SetSize(kRiderAreaSize);
    // The centre is at 0.1 + 1.0 = 1.1, so the area runs from the platform's top at 0.1 up to 2.1.
    areaBox.SetCenter(engine::Vector3{0.0f, kPlatformSize.y + kRiderAreaSize.y * 0.5f, 0.0f});
    areaBox.SetIsTrigger(true);
    area.AddComponent<LiftPlayerTrigger>().liftRef = lift.transform();
    for (const CommandPoint& point : kCommandPoints) {
        engine::SceneObject& object = UsePoint(platform, point.name, point.at);
        // Relies on UsePoint having put a BoxCollider on the object; that box is then shrunk and
        // centred on the point.
        auto* box = object.GetComponent<engine::BoxCollider>();
        box->SetSize(kCommandBoxSize);
        box->SetCenter(engine::Vector3{0.0f});
        auto& use = object.AddComponent<LiftInteractionObject>();
        use.lift = lift;
        use.command = point.command;
    }
}

}  // namespace

void AddLiftParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    if (auto* lift = dynamic_cast<Torvane::Building::LiftBaseBuilding*>(&piece)) AddPlatform(root, *lift);
    if (auto* button = dynamic_cast<Torvane::Building::LiftButtonBaseBuilding*>(&piece))
        UsePoint(root, "Call", engine::Vector3{0.0f}).AddComponent<LiftButtonInteractionObject>().liftButton =
            button;
    if (auto* display = dynamic_cast<Torvane::Building::LiftDisplayBaseBuilding*>(&piece)) {
        auto& text =
            Part(root, "Text", engine::Vector3{0.0f, 0.0f, -0.01f}).AddComponent<engine::WorldText>();
        text.SetCharacterSize(kDisplayCharacterSize);
        text.SetColor(kDisplayColor);
        text.SetText("0");
        display->displayText = text;
    }
}

}  // namespace content
