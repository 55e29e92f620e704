/*
 * Gives lights and switchable decorations the child objects their classes refer to, and tells the
 * caller whether it did. AddLightParts goes down a chain of casts where the first match wins, so a
 * piece gets at most one set of parts. The helpers share one pattern: create the part that glows
 * or moves, store it in the piece, then create a use point whose interaction component refers back
 * to the piece. The garland also needs an animator controller, which is registered by name and
 * shared.
 */
#include "content/building/LightParts.hpp"

#include <memory>

#include "content/building/DeviceParts.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/devices/lights/FloorTorchInteractionObject.hpp"
#include "game/devices/lights/LampBaseBuilding.hpp"
#include "game/devices/lights/SwitchUses.hpp"
#include "game/devices/lights/TorchInteractionObject.hpp"

namespace content {
namespace {

namespace B = Torvane::Building;

// Used by the floor and wall torches: 0.1 above the head, which Head places at y = 1.0.
const engine::Vector3 kFlamePoint{0.0f, 1.1f, 0.0f};

// The torch head, the part that shows the fat or the burnt wood.
engine::Ref<engine::Renderer> Head(engine::SceneObject& root) {
    return engine::Ref<engine::Renderer>(
        Part(root, "Head", engine::Vector3{0.0f, 1.0f, 0.0f}).AddComponent<engine::MeshRenderer>());
}

// The garland's animator: one state, the light pattern as "Light".
std::shared_ptr<const engine::AnimatorController> GarlandController() {
    constexpr const char* kName = "ChristmasGarland";
    // Controllers are looked up by name, so a later garland gets the one already registered
    // instead of registering a second under the same name.
    if (auto controller = engine::AnimatorControllers::Find(kName)) return controller;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kName;
    controller->parameters.push_back(engine::IntParameter("Light"));
    controller->layers.push_back({.states = {engine::AnimatorState{.name = "Lights"}}});
    engine::AnimatorControllers::Register(controller);
    // Returns the registry's entry rather than the local pointer, so the first call answers from
    // the same source as later ones.
    return engine::AnimatorControllers::Find(kName);
}

// Piece must have a _light member and Use a piece member that accepts a Piece; a type without them
// fails to compile. The kerosene lamp and the candle share this, differing just in their
// interaction component.
template <class Use, class Piece>
void AddSwitchLight(engine::SceneObject& root, Piece& piece) {
    piece._light = Shown(root, "Light", engine::Vector3{0.0f, 0.3f, 0.0f});
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<Use>().piece = piece;
}

void AddFloorTorch(engine::SceneObject& root, B::FloorTourchBaseBuilding& torch) {
    torch.fire = Shown(root, "Fire", kFlamePoint);
    torch.fatMeshRenderer = Head(root);
    // Keep this after the head is assigned, so that fatMeshRenderer is already set when the fat's
    // state is.
    torch.SetWetFat(false);
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<FloorTorchInteractionObject>().FloorTorch =
        torch;
}

void AddWallTorch(engine::SceneObject& root, B::TorchBaseBuilding& torch) {
    // Laid out like the floor torch, but the head goes to torchLeftMeshRenderer and no fat state
    // is set.
    torch.fireObj = Shown(root, "Fire", kFlamePoint);
    torch.torchLeftMeshRenderer = Head(root);
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<TorchInteractionObject>().torch = torch;
}

void AddLamp(engine::SceneObject& root, B::LampBaseBuilding& lamp) {
    lamp.lightObj = Shown(root, "Light", engine::Vector3{0.0f, 0.3f, 0.0f});
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<LampInteractionObject>().lamp = lamp;
}

// This torch gets no head, and its fire sits at y = 0.3 rather than at kFlamePoint.
void AddPumpkinTorch(engine::SceneObject& root, B::PumpkinTorchFloorBaseBuilding& torch) {
    torch.fire = Shown(root, "Fire", engine::Vector3{0.0f, 0.3f, 0.0f});
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<PumpkinTorchFloorInteractionObject>().torch =
        torch;
}

void AddGarland(engine::SceneObject& root, B::ChristmasGarlandBaseBuilding& garland) {
    auto& animator = Part(root, "Lights", engine::Vector3{0.0f}).AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(GarlandController());
    garland.animator = animator;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<ChristmasGarlandInteractionObject>().garland =
        garland;
}

void AddCeilingFan(engine::SceneObject& root, B::CeilingFanBaseBuilding& fan) {
    auto& rotor = Part(root, "Rotor", engine::Vector3{0.0f, 0.2f, 0.0f}).AddComponent<RotateTransform>();
    // The rotor turns about the vertical axis. Its decrease is half its increase, so at equal
    // steps it takes twice as long to stop as to start: 12 / 0.1 = 120 steps up, 12 / 0.05 = 240
    // down.
    rotor.axisRotateType = AxisRotateType::Y;
    rotor.speedRotationMax = 12.0f;
    rotor.speedIncrease = 0.1f;
    rotor.speedDecrease = 0.05f;
    fan.rotateTransform = rotor;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<CeilingFanInteraction>().fan = fan;
}

}  // namespace

// dynamic_cast also matches derived classes, so a new class that derives from one in this chain
// must be tested before its base, or the base's branch takes it. A piece that matches nothing
// leaves root untouched and gives false.
bool AddLightParts(engine::SceneObject& root, B::BasePoolingBuilding& piece) {
    if (auto* floorTorch = dynamic_cast<B::FloorTourchBaseBuilding*>(&piece))
        AddFloorTorch(root, *floorTorch);
    else if (auto* wallTorch = dynamic_cast<B::TorchBaseBuilding*>(&piece))
        AddWallTorch(root, *wallTorch);
    else if (auto* kerosene = dynamic_cast<B::KeroseneLampBaseBuilding*>(&piece))
        AddSwitchLight<KeroseneLampInteractionTrigger>(root, *kerosene);
    else if (auto* candle = dynamic_cast<B::CandleBaseBuilding*>(&piece))
        AddSwitchLight<CandleInteractionTrigger>(root, *candle);
    else if (auto* lamp = dynamic_cast<B::LampBaseBuilding*>(&piece))
        AddLamp(root, *lamp);
    else if (auto* pumpkin = dynamic_cast<B::PumpkinTorchFloorBaseBuilding*>(&piece))
        AddPumpkinTorch(root, *pumpkin);
    else if (auto* garland = dynamic_cast<B::ChristmasGarlandBaseBuilding*>(&piece))
        AddGarland(root, *garland);
    else if (auto* fan = dynamic_cast<B::CeilingFanBaseBuilding*>(&piece))
        AddCeilingFan(root, *fan);
    else
        return false;
    return true;
}

}  // namespace content
