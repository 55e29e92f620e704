/*
 * Gives deck pieces their health and, depending on the kind, anchor parts, shark bite points and
 * tutorial edge limits. AddDeckParts filters in two steps: pieces without health get nothing, and
 * anchors and ceilings stop before the floor-only parts. The bite points refer to the health
 * component, so it is added first.
 */
#include "content/building/FloorParts.hpp"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"
#include "game/building/pieces/BaseBuildingDamagable.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/building/pieces/FloorTutorialLimit.hpp"
#include "game/building/pieces/SharkAttack.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {

namespace {

using namespace Torvane::Building;
using enum Enums::BuildItemId;

// An edge limit: a thin wall standing on the floor, in the piece's space.
struct LimitSpec {
    engine::Vector3 center;
    engine::Vector3 size;
    // Degrees around the vertical axis, used for the triangle's long side.
    float yaw = 0.0f;
};

// Each edge limit sits 0.05 inside its edge, so a neighbour's limit on the shared edge lies
// beyond it and a ray from the floor meets its own first.
const std::vector<LimitSpec> kSquareLimits{
    {{0.0f, 1.0f, 0.95f}, {2.0f, 2.0f, 0.08f}},
    {{0.0f, 1.0f, -0.95f}, {2.0f, 2.0f, 0.08f}},
    {{0.95f, 1.0f, 0.0f}, {0.08f, 2.0f, 2.0f}},
    {{-0.95f, 1.0f, 0.0f}, {0.08f, 2.0f, 2.0f}},
};
// The triangle keeps the back and right edges and the long side from back-left to front-right.
const std::vector<LimitSpec> kTriangleLimits{
    {{0.0f, 1.0f, -0.95f}, {2.0f, 2.0f, 0.08f}},
    {{0.95f, 1.0f, 0.0f}, {0.08f, 2.0f, 2.0f}},
    {{0.035355f, 1.0f, -0.035355f}, {2.83f, 2.0f, 0.08f}, -45.0f},
};
// Close to the triangle's centroid: its corners (-1, -1), (1, -1) and (1, 1) in x and z average to
// about (0.33, -0.33). The tile's middle would not do, as it lies on the long side itself.
const engine::Vector3 kTriangleCheckPoint{0.35f, 0.5f, -0.35f};
// Where sharks bite: the middle of each side, half a unit under the deck.
const std::vector<engine::Vector3> kBitePoints{
    {1.0f, -0.5f, 0.0f}, {-1.0f, -0.5f, 0.0f}, {0.0f, -0.5f, 1.0f}, {0.0f, -0.5f, -1.0f}};

bool IsFloor(Enums::BuildItemId type) {
    return type == Floor || type == FloorLog || type == FloorTriangle || type == FloorLogTriangle;
}

// Includes every floor type, so a piece that passes IsFloor later on is sure to have a health
// component.
bool HasHealth(Enums::BuildItemId type) {
    return IsFloor(type) || type == AnchorFloor || type == AnchorMetal || type == CeilLog ||
           type == CeilLogTriangle || type == CeilTriangle;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    return engine::SceneObject::Create(name, &parent.transform());
}

// The anchor's two triggers on a one-state controller: the drop and the cut clips come with art.
std::shared_ptr<const engine::AnimatorController> AnchorController() {
    constexpr const char* kName = "AnchorFloor";
    // Anchor floors and metal anchors share one controller, built by whichever comes first.
    if (auto controller = engine::AnimatorControllers::Find(kName)) return controller;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kName;
    // The names are the building's own constants, so the triggers it fires match the parameters
    // declared here.
    for (const char* trigger : {AnchorFloorBaseBuilding::kFallTrigger, AnchorFloorBaseBuilding::kCutTrigger})
        controller->parameters.push_back(
            {.name = trigger, .type = engine::AnimatorControllerParameterType::Trigger});
    controller->layers.push_back({.states = {engine::AnimatorState{.name = "Idle"}}});
    engine::AnimatorControllers::Register(controller);
    return engine::AnimatorControllers::Find(kName);
}

// The anchor on deck with its collider, its rope, and the see-through anchor shown while re-arming.
void AddAnchorParts(engine::SceneObject& root, AnchorFloorBaseBuilding& piece) {
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(AnchorController());
    piece.animator = animator;
    engine::SceneObject& anchor = Child(root, "Anchor");
    anchor.transform().SetLocalPosition(engine::Vector3{0.0f, 0.5f, 0.0f});
    auto& collider = anchor.AddComponent<engine::BoxCollider>();
    collider.SetSize(engine::Vector3{0.8f, 1.0f, 0.8f});
    piece.anchor = anchor;
    piece.anchorCollider = collider;
    piece.rope = Child(root, "Rope");
    engine::SceneObject& phantom = Child(root, "AnchorPhantom");
    // Hidden at first, while the real anchor is on deck.
    phantom.SetActive(false);
    piece.anchorPhantom = phantom;
}

void AddBitePoints(engine::SceneObject& root, BaseBuildingDamagable& health) {
    engine::SceneObject& holder = Child(root, "SharkAttackPoints");
    auto& container = holder.AddComponent<SharkAttackContainer>();
    int index = 0;
    for (const engine::Vector3& at : kBitePoints) {
        engine::SceneObject& object = Child(holder, "Point" + std::to_string(index++));
        object.transform().SetLocalPosition(at);
        auto& point = object.AddComponent<SharkAttackPoint>();
        // All four points lead to the same health component, so a bite on any side damages the
        // whole floor piece.
        point.damagableBuilding = &health;
        container.sharkAttackPoints.emplace_back(&point);
    }
}

void AddLimits(engine::SceneObject& root, const std::vector<LimitSpec>& limits) {
    // Turns the layer mask into a layer index by counting the zeros below its set bit: a mask of 8
    // (binary 1000) gives 3. This holds only for a mask with exactly one bit set.
    const int layer = std::countr_zero(static_cast<uint32_t>(z_Layers::lmTutorialLimit));
    engine::SceneObject& holder = Child(root, "TutorialLimits");
    int index = 0;
    for (const LimitSpec& spec : limits) {
        engine::SceneObject& object = Child(holder, "Limit" + std::to_string(index++));
        object.SetLayer(layer);
        // Centre and yaw go on the object, while the box keeps its default centre and gets only a
        // size. The slanted wall therefore turns about its own middle.
        object.transform().SetLocalPosition(spec.center);
        object.transform().SetLocalEulerAngles(engine::Vector3{0.0f, spec.yaw, 0.0f});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(spec.size);
        box.SetEnabled(false);  // on only while the tutorial asks for them
        object.AddComponent<FloorTutorialLimit>();
    }
}

}  // namespace

void AddDeckParts(engine::SceneObject& root, BasePoolingBuilding& piece) {
    const Enums::BuildItemId type = piece.buildItemId;
    if (!HasHealth(type)) return;
    auto& health = root.AddComponent<BaseBuildingDamagable>();
    if (auto* anchor = dynamic_cast<AnchorFloorBaseBuilding*>(&piece)) AddAnchorParts(root, *anchor);
    // The metal anchor uses the same triggers but gets no anchor, rope or phantom objects.
    if (auto* metal = dynamic_cast<Torvane::Building::AnchorMetalBaseBuilding*>(&piece)) {
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(AnchorController());
        metal->animator = animator;
        // Looked up rather than added, so the mover has to be on the root before this runs.
        metal->WaveObjectMover = root.GetComponent<WaveObjectMover>();
    }
    if (!IsFloor(type)) return;
    AddBitePoints(root, health);
    // Square limits go to the plain floor only; a square log floor gets bite points but no limits.
    if (type == Floor) AddLimits(root, kSquareLimits);
    // Triangles are recognised by class rather than by item id, since they also need their check
    // point linked to the piece.
    if (auto* triangle = dynamic_cast<FloorTriangleBaseBuilding*>(&piece)) {
        AddLimits(root, kTriangleLimits);
        engine::SceneObject& check = Child(root, "CheckTutorialLimitPoint");
        check.transform().SetLocalPosition(kTriangleCheckPoint);
        triangle->checkTutorialLimitPoint = &check.transform();
    }
}

}  // namespace content
