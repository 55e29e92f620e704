/*
 * Assembles the scene objects that drift on the sea and can be picked up: debris, the shark
 * carcass and dropped items. The builders share one sequence: AddFloatingBody gives the root its
 * collider, body, network parts and cells, then comes the kind's own pickable, then AddFloating
 * adds the floating behaviour and the hook trigger, and pickable and floating are pointed at each
 * other. Debris and carcass are registered as templates, while the dropped item is built on a root
 * the caller supplies. One static table feeds both the debris templates and the list of kinds the
 * spawner uses.
 */
#include "content/items/PickableTemplates.hpp"

#include <cstdint>

#include "content/items/PropsSpawnerData.hpp"
#include "content/utils/LayerOfMask.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/DropItemPickable.hpp"
#include "game/items/SharkPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/items/WaterFloatingSystem.hpp"
#include "game/items/WaterPickable.hpp"
#include "game/network/SmoothPositionView.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/SharkView.hpp"

namespace content {

namespace {

// The sink height and hook point of each debris kind.
struct DebrisShape {
    WaterPickableType kind;
    float targetDepth;
    // Sizes the take sphere directly and, with 0.1 added, the hook sphere.
    float radius;
};

// A kind added here gets a template and appears in DebrisKinds without further edits.
const std::vector<DebrisShape>& DebrisShapes() {
    static const std::vector<DebrisShape> shapes{
        {WaterPickableType::Barrel, -0.2f, 0.45f}, {WaterPickableType::Box, -0.2f, 0.4f},
        {WaterPickableType::Planks, 0.3f, 0.35f},  {WaterPickableType::Rags, 0.4f, 0.3f},
        {WaterPickableType::Straw, 0.4f, 0.3f},
    };
    return shapes;
}

void BuildDebris(const DebrisShape& shape, engine::SceneObject& root) {
    auto& cells = AddFloatingBody(root, shape.radius);
    auto& pickable = root.AddComponent<WaterPickable>();
    pickable.slotModel = &cells;
    pickable.waterPickableType = shape.kind;
    // Debris passes true for activeOnStart; the carcass and the dropped item pass false.
    WaterFloating& floating = AddFloating(root, shape.radius, shape.targetDepth, true);
    floating.pickable = &pickable;
    pickable.waterFloating = &floating;
}

void BuildSharkCarcass(engine::SceneObject& root) {
    auto& cells = AddFloatingBody(root, 1.0f);
    auto& view = root.AddComponent<Torvane::AI::SharkView>();
    auto& pickable = root.AddComponent<SharkPickable>();
    pickable.slotModel = &cells;
    pickable.waterPickableType = WaterPickableType::SharkProp;
    pickable.SharkView = &view;
    WaterFloating& floating = AddFloating(root, 1.0f, 0.0f, false);
    floating.pickable = &pickable;
    pickable.waterFloating = &floating;
}

}  // namespace

// The returned cells are initialised with 0; a builder that needs another value calls Init again,
// as the dropped item does with 1. Callers hold this reference while adding more components, so
// components must stay at their address.
Torvane::UI::Slots::SlotModel& AddFloatingBody(engine::SceneObject& root, float radius) {
    root.SetLayer(LayerOf(z_Layers::lmPickable));
    root.SetTag("Pickable");
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
    root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<SmoothPositionView>();
    auto& cells = root.AddComponent<Torvane::UI::Slots::SlotModel>();
    cells.Init(0);
    return cells;
}

WaterFloating& AddFloating(engine::SceneObject& root, float radius, float targetDepth, bool activeOnStart) {
    engine::SceneObject& center = engine::SceneObject::Create("Center");
    center.transform().SetParent(&root.transform(), false);
    // The hook sphere sits on its own child because the root's layer is already lmPickable and an
    // object carries one layer. Its radius is 0.1 larger than the body's: 0.55 for the barrel's
    // 0.45.
    engine::SceneObject& hookable = engine::SceneObject::Create("HookableTrigger");
    hookable.transform().SetParent(&root.transform(), false);
    hookable.SetLayer(LayerOf(z_Layers::lmHookableTrigger));
    auto& trigger = hookable.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(radius + 0.1f);
    trigger.SetIsTrigger(true);
    auto& floating = root.AddComponent<WaterFloating>();
    floating.activeOnStart = activeOnStart;
    floating.targetDepth = targetDepth;
    floating.center = &center.transform();
    // The trigger needs the WaterFloating to point at, so it is added after it.
    hookable.AddComponent<HookableTrigger>().waterFloating = &floating;
    return floating;
}

std::string DebrisTemplateName(WaterPickableType kind) {
    return "Debris/" + engine::EnumName(kind);
}

const std::vector<WaterPickableType>& DebrisKinds() {
    static const std::vector<WaterPickableType> kinds = [] {
        std::vector<WaterPickableType> list;
        for (const DebrisShape& shape : DebrisShapes()) list.push_back(shape.kind);
        return list;
    }();
    return kinds;
}

void RegisterPickables(engine::App& app) {
    // Each builder captures its own copy of the row, so it does not depend on the loop variable
    // when it runs later.
    for (const DebrisShape& shape : DebrisShapes())
        app.templates().Register(DebrisTemplateName(shape.kind),
                                 [shape](engine::SceneObject& root) { BuildDebris(shape, root); });
    app.templates().Register(kSharkCarcassTemplate, BuildSharkCarcass);
}

void BuildDroppedItemPickable(engine::SceneObject& root) {
    auto& cells = AddFloatingBody(root, 0.25f);
    // Reverses the gravity setting made by AddFloatingBody.
    root.GetComponent<engine::Rigidbody>()->SetUseGravity(true);
    auto& pickable = root.AddComponent<DropItemPickable>();
    cells.Init(1);
    pickable.slotModel = &cells;
    pickable.rig = root.GetComponent<engine::Rigidbody>();
    WaterFloating& floating = AddFloating(root, 0.25f, 0.5f, false);
    floating.pickable = &pickable;
    pickable.waterFloating = &floating;
    // Must follow AddFloating, which creates the child that carries this trigger.
    pickable.hookableTrigger = root.GetComponentInChildren<HookableTrigger>(true);
}

// Each call creates another pair of objects; nothing here looks for existing ones.
void AddDebrisServices(engine::App& app) {
    ConfigurePropsSpawner(app,
                          engine::SceneObject::Create("PropsController").AddComponent<PropsController>());
    engine::SceneObject::Create("WaterFloatingSystem").AddComponent<WaterFloatingSystem>();
}

}  // namespace content
