#include "content/building/PieceTemplates.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "content/building/BurstEffects.hpp"
#include "content/building/ChristmasTreeParts.hpp"
#include "content/building/CourseParts.hpp"
#include "content/building/DeviceParts.hpp"
#include "content/building/FarmingParts.hpp"
#include "content/building/FireDeviceParts.hpp"
#include "content/building/FireDovoTemplate.hpp"
#include "content/building/FloorParts.hpp"
#include "content/building/LiftParts.hpp"
#include "content/building/PieceShapes.hpp"
#include "content/building/RaftMechanicsParts.hpp"
#include "content/building/ShellParts.hpp"
#include "content/building/StorageParts.hpp"
#include "content/building/ZipTrapParts.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/monetization/AdFeaturesContent.hpp"
#include "content/utils/LayerOfMask.hpp"
#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/PieceKinds.hpp"
#include "game/building/helpers/z_BuildSnappingSettings.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/building/snapping/ExpandTriggerColliders.hpp"
#include "game/building/snapping/PlacedTriggerColliders.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"

namespace content {

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::BuildTrigger;
using Torvane::Building::PhantomScript;
using Torvane::Building::PieceKind;
using Torvane::Building::PieceKinds;
using Torvane::Building::PieceShape;
using enum Torvane::Building::Enums::BuildItemId;

namespace {

// Window frames differ in log walls; their pool, template and preview have their own name.
const std::vector<BuildItemId> kLogWindows{WindowLogs, WindowSmallLogs};

// The prefix keeps a piece apart from its preview, which is registered under the same pool name
// but with "Phantom/".
std::string TemplateName(const std::string& poolName) {
    return "Building/" + poolName;
}

std::string PreviewTemplateName(const std::string& poolName) {
    return "Phantom/" + poolName;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    return engine::SceneObject::Create(name, &parent.transform());
}

engine::BoxCollider& TriggerBox(engine::SceneObject& object, const engine::Vector3& size,
                                const engine::Vector3& center) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(true);
    return box;
}

// How the pieces on the water ride the waves: the sway's scale, and whether each piece takes a
// height offset of its own (floors share one, so that the deck stays level).
struct WaveRide {
    BuildItemId type;
    float multiplier;
    bool randomizeHeight;
};
constexpr WaveRide kWaveRides[] = {
    {Floor, 1.0f, false},         {FloorLog, 1.0f, false},
    {FloorTriangle, 1.0f, false}, {FloorLogTriangle, 1.0f, false},
    {AnchorFloor, 1.0f, false},   {AnchorMetal, 1.0f, false},
    {Pier, 0.5f, false},          {Kayak, 1.5f, true},
};

// The first matching row wins, and a type without a row gets no mover and so stays out of the wave
// motion set up here.
void AddWaveMover(engine::SceneObject& root, BuildItemId type) {
    for (const WaveRide& ride : kWaveRides) {
        if (ride.type != type) continue;
        auto& mover = root.AddComponent<WaveObjectMover>();
        mover.multiplier = ride.multiplier;
        mover.randomizeHeight = ride.randomizeHeight;
        return;
    }
}

// The one see-through material of every preview of an app, so that all take the colour together.
struct PreviewLook {
    std::shared_ptr<engine::Material> material = [] {
        auto material = std::make_shared<engine::Material>("Unlit/Transparent", "PhantomMaterial");
        material->SetColor(engine::Color{0.0f, 1.0f, 0.0f, 0.4f});
        return material;
    }();
};

// The preview's look: a box the size of the piece's blocker, hidden until the preview shows.
void AddPreviewMesh(engine::SceneObject& root, const ShapeSpec& shape) {
    engine::SceneObject& mesh = Child(root, "Mesh");
    mesh.SetLayer(engine::kIgnoreRaycastLayer);
    // Position and scale go on this child rather than on the root, so the trigger box beside it,
    // which is sized in its own right, isn't scaled as well.
    mesh.transform().SetLocalPosition(shape.blockerCenter);
    mesh.transform().SetLocalScale(shape.blockerSize);
    mesh.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::BuiltinMesh(engine::PrimitiveMesh::Box));
    auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(engine::AppStatic<PreviewLook>::Get().material);
    renderer.SetEnabled(false);
}

// The preview of a type: a trigger box the size of the piece's blocker on a layer no blocker mask
// holds, so that it never finds itself, and the box it shows in the can or cannot build colour.
void BuildPreview(const PieceKind& kind, engine::SceneObject& root) {
    const ShapeSpec& shape = ShapeOf(kind.shape);
    root.SetLayer(engine::kIgnoreRaycastLayer);
    engine::SceneObject& box = Child(root, "Box");
    box.SetLayer(engine::kIgnoreRaycastLayer);
    // The box is 5% smaller than the blocker, so a preview that fits exactly doesn't touch its
    // neighbours: a 2.0 wide floor tests 1.9, leaving 0.05 free at either side. It starts
    // disabled, like the mesh.
    TriggerBox(box, shape.blockerSize * 0.95f, shape.blockerCenter).SetEnabled(false);
    AddPreviewMesh(root, shape);
    auto& preview = root.AddComponent<PhantomScript>();
    preview.itemId = kind.type;
    preview.rotateType = kind.rotate;
    preview.freePlacementOnHorizontal = shape.previewFreeOnHorizontal;
    preview.freePlacementOnVertical = shape.previewFreeOnVertical;
    preview.ignoreIntersectionWith = shape.ignoreIntersectionWith;
    // Fill runs once the box and mesh exist, and phantomColorRenders is taken from renderers after
    // it. Moving either line up would use the lists before the preview is complete.
    preview.Fill();
    preview.phantomColorRenders = preview.renderers;
}

// Picks the collider class for the kind and wires the fields particular to it: the two expansions
// get the piece's transform as the parent to attach to, a window frame gets the piece itself.
// Plain leaves the switch for the base class at the end. The caller still has to call Create and
// Fill.
BaseBuildTriggerCollider& AddSnapCollider(engine::SceneObject& object, SnapKind kind,
                                          BasePoolingBuilding& piece) {
    switch (kind) {
        case SnapKind::Carpet:
            return object.AddComponent<Torvane::Building::FloorCarpetBuildTriggerCollider>();
        case SnapKind::LiftExpand: {
            auto& collider = object.AddComponent<Torvane::Building::LiftExpandTriggerCollider>();
            collider.attachParentTransform = &piece.transform();
            return collider;
        }
        case SnapKind::KaminExpand: {
            auto& collider = object.AddComponent<Torvane::Building::KaminExpandTriggerCollider>();
            collider.attachParentTransform = &piece.transform();
            return collider;
        }
        case SnapKind::WindowFrame: {
            auto& collider = object.AddComponent<Torvane::Building::WindowFrameBuildTriggerCollider>();
            collider._baseBuilding = &piece;
            return collider;
        }
        case SnapKind::Plain:
            break;
    }
    return object.AddComponent<BaseBuildTriggerCollider>();
}

// A window frame's fixed preview stands in the window's frame place.
void AddWindowFramePreview(Torvane::Building::WindowFrameBuildTriggerCollider& collider,
                           BuildItemId windowType) {
    const PieceKind* frame = nullptr;
    for (const PieceKind& kind : PieceKinds())
        if (kind.type == WindowFrame) frame = &kind;
    // Without a WindowFrame kind there is nothing to preview, and the collider's
    // windowFramePhantom is left as it was.
    if (!frame) return;
    const bool logs = std::find(kLogWindows.begin(), kLogWindows.end(), windowType) != kLogWindows.end();
    // Needs phantomParent to be set, so AddSnapPlaces calls this after the collider's Create and
    // Fill. The window's type decides just the object's name; both cases build the same preview.
    engine::SceneObject& preview =
        Child(collider.phantomParent->gameObject(), logs ? "LogFramePhantom" : "FramePhantom");
    BuildPreview(*frame, preview);
    collider.windowFramePhantom = preview.GetComponent<PhantomScript>();
}

// Makes one child per place, holding a trigger box and a snap collider that points back to the
// set. A wall offer on a deck gives four, Snap0 to Snap3. An offer without places adds nothing.
void AddSnapPlaces(engine::SceneObject& snapObject, const SnapOffer& offer, BasePoolingBuilding& piece,
                   BuildTrigger& set) {
    int index = 0;
    for (const SnapPlace& place : offer.places) {
        engine::SceneObject& object = Child(snapObject, "Snap" + std::to_string(index++));
        object.transform().SetLocalPosition(place.position);
        object.transform().SetLocalEulerAngles(engine::Vector3{0.0f, place.yaw, 0.0f});
        TriggerBox(object, offer.colliderSize, engine::Vector3{0.0f});
        BaseBuildTriggerCollider& collider = AddSnapCollider(object, offer.kind, piece);
        // The trigger box is already on the object here, and the set and offsets follow once
        // Create and Fill have run; keep this order when adding a collider kind.
        collider.Create();
        collider.Fill();
        collider.buildTrigger = &set;
        // Every type of the offer gets its own entry with the same position offset, so one
        // collider serves them all.
        for (BuildItemId type : offer.types) collider.BuildOffsets.push_back({type, offer.posOffset, {}});
        if (auto* frame = dynamic_cast<Torvane::Building::WindowFrameBuildTriggerCollider*>(&collider))
            AddWindowFramePreview(*frame, piece.buildItemId);
    }
}

// Adds thin trigger slabs on the faces where pieces may be placed freely. They hang under one root
// that starts inactive and is handed to the set, so they can be switched on together. A shape with
// neither flag gets no root, and the set's pointer isn't touched.
void AddFreeSurfaces(engine::SceneObject& snaps, const ShapeSpec& shape, BuildTrigger& set) {
    if (!shape.freeSurfaceOnTop && !shape.freeSurfaceOnSides) return;
    engine::SceneObject& root = Child(snaps, "FreePlacement");
    root.SetActive(false);
    set.freePlacementTriggersRoot = &root;
    engine::SceneObject& surfaces = Child(root, "Surfaces");
    const engine::Vector3 size = shape.blockerSize;
    const auto add = [&](const std::string& name, const engine::Vector3& center, const engine::Vector3& box,
                         bool horizontal) {
        engine::SceneObject& object = Child(surfaces, name);
        object.transform().SetLocalPosition(center);
        TriggerBox(object, box, engine::Vector3{0.0f});
        auto& collider = object.AddComponent<BaseBuildTriggerCollider>();
        collider.Create();
        collider.Fill();
        collider.buildTrigger = &set;
        // A surface allows exactly one of the two placements: the top takes the horizontal one,
        // the sides the vertical one.
        collider.allowFreePlacementHorizontal = horizontal;
        collider.allowFreePlacementVertical = !horizontal;
    };
    // The slab is centred on the top face. For a floor that is 0 + 0.2 / 2 = 0.1, so it reaches
    // from 0.09 to 0.11, half of it above the deck.
    if (shape.freeSurfaceOnTop)
        add("Top", shape.blockerCenter + engine::Vector3{0.0f, size.y * 0.5f, 0.0f},
            engine::Vector3{size.x, 0.02f, size.z}, true);
    if (shape.freeSurfaceOnSides) {
        // The two large faces are those across z. A wall 0.1 thick gets its slabs at z = 0.05 and
        // -0.05, as wide and high as its blocker.
        const engine::Vector3 face{size.x, size.y, 0.02f};
        add("Front", shape.blockerCenter + engine::Vector3{0.0f, 0.0f, size.z * 0.5f}, face, false);
        add("Back", shape.blockerCenter - engine::Vector3{0.0f, 0.0f, size.z * 0.5f}, face, false);
    }
}

// Makes the root a build trigger the size of the blocker and hangs the offered places below it.
// Each accepted offer becomes one inactive object, and Triggers maps the offer's types to it, so
// the places for a given type can be found and shown without the rest. Reads piece.buildItemId,
// which must be set by then.
void AddSnapSet(engine::SceneObject& root, const ShapeSpec& shape, BasePoolingBuilding& piece) {
    root.SetLayer(LayerOf(z_Layers::lmBuildTrigger));
    TriggerBox(root, shape.blockerSize, shape.blockerCenter);
    auto& set = root.AddComponent<BuildTrigger>();
    set.parentTransform = &root.transform();
    engine::SceneObject& snaps = Child(root, "Snaps");
    engine::SceneObject& offers = Child(snaps, "Offers");
    for (const SnapOffer& offer : shape.offers) {
        // An empty onlyOn means that all types of the shape make the offer. Otherwise the piece's
        // own type must be listed: a plain wall keeps its ceiling and roof places but gets no
        // window frame place.
        if (!offer.onlyOn.empty() &&
            std::find(offer.onlyOn.begin(), offer.onlyOn.end(), piece.buildItemId) == offer.onlyOn.end())
            continue;
        // A frame's place sits one level higher, so its third ancestor is the window.
        engine::SceneObject& holder = offer.kind == SnapKind::WindowFrame ? snaps : offers;
        // The object is named after the offer's first type, such as "Ceil_used", so an offer's
        // list of types must not be empty.
        engine::SceneObject& snapObject = Child(holder, engine::EnumName(offer.types.front()) + "_used");
        snapObject.SetActive(false);
        for (BuildItemId type : offer.types) set.Triggers.push_back({type, &snapObject});
        AddSnapPlaces(snapObject, offer, piece, set);
    }
    AddFreeSurfaces(snaps, shape, set);
}

// Offers the piece to the part builders one after another, leaving it to them to check whether it
// concerns them; AddWaveMover and AddLiftParts, for example, do nothing for other types. A new
// family of parts is hooked in here, before BuildPiece calls Fill.
void AddTypeParts(engine::SceneObject& root, BasePoolingBuilding& piece) {
    AddWaveMover(root, piece.buildItemId);
    AddDeckParts(root, piece);
    AddStorageParts(root, piece);
    AddChristmasTreeParts(root, piece);
    AddLiftParts(root, piece);
    AddDeviceParts(root, piece);
    AddShellParts(root, piece);
    AddCourseParts(root, piece);
    AddZipTrapParts(root, piece);
    AddRaftMechanicsParts(root, piece);
    AddFireDeviceParts(root, piece);
    AddSpeedUpPart(root);
}

// The burst a removed piece shows: dust for carpets, stone for metal pieces, wood for the rest.
BuildingDestructionType BurstOf(const PieceKind& kind) {
    // The shape is tested before the name, so a carpet gives dust whatever it is called.
    if (kind.shape == PieceShape::Carpet) return BuildingDestructionType::Dust;
    // Goes by the enumerator's name, case included: AnchorMetal and DoorMetal give stone. Renaming
    // a type can therefore change its burst.
    if (engine::EnumName(kind.type).find("Metal") != std::string::npos) return BuildingDestructionType::Stone;
    return BuildingDestructionType::Wood;
}

// The raft's trigger volume, where a deck's body is: debris drifting or pulled into it knows it
// has reached the raft (and dives under it). It is on the layer rays ignore, so aiming and standing
// see only the solid body.
void AddFloatsZone(engine::SceneObject& root, const engine::Vector3& size, const engine::Vector3& center) {
    engine::SceneObject& zone = Child(root, "FloatsZone");
    zone.SetLayer(engine::kIgnoreRaycastLayer);
    zone.SetTag("Dovo");
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(true);
}

// Decks and roofs carry a solid body on the raft layer, tagged as the raft, that players stand on and
// that keeps the rain off what stands under it. A floor's body goes on down to the water, as its
// floats do, so a swimmer reaches it and climbs aboard.
void AddSolidBody(engine::SceneObject& root, const PieceKind& kind, const ShapeSpec& shape) {
    if (kind.shape != PieceShape::Floor && kind.shape != PieceShape::Ceil && kind.shape != PieceShape::Roof)
        return;
    constexpr float kFloatsDepth = 1.2f;  // below the deck's top
    engine::Vector3 size = shape.blockerSize;
    engine::Vector3 center = shape.blockerCenter;
    // The top stays where it is and the box grows downwards. A floor's top is at 0.1, so the new
    // centre is 0.1 - 0.6 = -0.5 and the body reaches from -1.1 to 0.1. Ceilings and roofs keep
    // the blocker's box.
    if (kind.shape == PieceShape::Floor) {
        const float top = center.y + size.y * 0.5f;
        size.y = kFloatsDepth;
        center.y = top - kFloatsDepth * 0.5f;
    }
    engine::SceneObject& body = Child(root, "Body");
    body.SetLayer(LayerOf(z_Layers::lmDovo));
    body.SetTag("Dovo");
    auto& box = body.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    if (kind.shape == PieceShape::Floor) AddFloatsZone(root, size, center);
}

// Assembles a complete piece on an empty root. The piece's component comes first because the parts
// added later point to it, and the blocker, destruction and snap triggers all take the same box
// from the shape.
void BuildPiece(const PieceKind& kind, engine::SceneObject& root) {
    const ShapeSpec& shape = ShapeOf(kind.shape);
    BasePoolingBuilding& piece = kind.addPiece(root);
    // Set this early: AddTypeParts and AddSnapSet below choose parts and offers by it.
    piece.buildItemId = kind.type;
    engine::SceneObject& blocker = Child(root, "BlockBuilder");
    TriggerBox(blocker, shape.blockerSize, shape.blockerCenter);
    blocker.AddComponent<Torvane::Building::BuildBlockerTrigger>();
    engine::SceneObject& destruction = Child(root, "Destruction");
    destruction.SetLayer(LayerOf(z_Layers::lmDestractable));
    TriggerBox(destruction, shape.blockerSize, shape.blockerCenter);
    destruction.AddComponent<Torvane::Building::PoolDestructionObject>().Fill();
    auto& marker = destruction.AddComponent<Torvane::Building::MovableBuildingTrigger>();
    marker.SetMoving(true);
    marker.SetBuilding(&piece);
    auto& view = Child(root, "Effects").AddComponent<ParticleDestructionView>();
    // The burst takes the blocker's size and centre, so it fills the space the piece occupied.
    view.scale = shape.blockerSize;
    view.position = shape.blockerCenter;
    view.particleType = BurstOf(kind);
    // The brush aims at the destruction box: the paintable part of every piece.
    auto& paint = destruction.AddComponent<Torvane::Interaction::RepaintTrigger>();
    // Painting uses the same view as removal, so the view must exist before the trigger is wired.
    paint._particleDestructionView = &view;
    piece.repaintComponent = &paint;
    AddSolidBody(root, kind, shape);
    AddTypeParts(root, piece);
    AddSnapSet(root, shape, piece);
    // Both calls come after the parts and the snap set, so whatever they look up on the piece is
    // already there.
    piece.Fill();
    piece.FillDestructionObj();
    // Written again so that the type is the kind's own, whatever the two calls above leave in the
    // field.
    piece.buildItemId = kind.type;
}

// The pool names and templates: one per type, and the log-wall window frame.
std::vector<std::pair<std::string, const PieceKind*>> Templates() {
    // The entries point into the list PieceKinds() gives, and the registered builders keep those
    // pointers, so that list must stay in place as long as templates can be built.
    std::vector<std::pair<std::string, const PieceKind*>> templates;
    for (const PieceKind& kind : PieceKinds()) {
        templates.emplace_back(PiecePoolName(kind.type), &kind);
        // The frame ends up with three names for one kind: its own and one for each log window,
        // such as "WindowFrame/WindowLogs".
        if (kind.type == WindowFrame)
            for (BuildItemId window : kLogWindows)
                templates.emplace_back(PiecePoolName(kind.type, window), &kind);
    }
    return templates;
}

}  // namespace

std::string PiecePoolName(BuildItemId type) {
    return engine::EnumName(type);
}

// The order of the arguments matters: the piece comes first, then the type it is attached to.
std::string PiecePoolName(BuildItemId type, BuildItemId parentType) {
    return engine::EnumName(type) + "/" + engine::EnumName(parentType);
}

// Walks the same list as RegisterBuilding, so each pool names a template that is registered there.
std::vector<engine::PoolItem> PiecePoolItems() {
    std::vector<engine::PoolItem> items;
    for (const auto& [pool, kind] : Templates()) items.push_back({pool, TemplateName(pool), 0});
    return items;
}

void RegisterBuilding(engine::App& app) {
    // The list is a temporary that ends with the loop, so the lambdas copy the kind's pointer and
    // hold no reference to the list or its strings.
    for (const auto& [pool, kind] : Templates()) {
        app.templates().Register(TemplateName(pool),
                                 [kind](engine::SceneObject& root) { BuildPiece(*kind, root); });
        app.templates().Register(PreviewTemplateName(pool),
                                 [kind](engine::SceneObject& root) { BuildPreview(*kind, root); });
    }
    app.templates().Register(kDroppedItemTemplate, BuildDroppedItemPickable);
    RegisterBurstEffects(app);
    RegisterFireDovo(app);
    RegisterTrapArrow(app);
    RegisterZipLineHook(app);
    RegisterFarmingTemplates(app);
}

// Tells the manager which pool serves a type, using the names PiecePoolItems gives the pools. A
// frame is listed once by its type alone and once more for each log window, keyed by both types.
void SetUpEntitiesManager(Torvane::EntitiesManager& entities) {
    entities.droppedItemTemplate = kDroppedItemTemplate;
    entities._ItemTemplates.value.clear();
    for (const PieceKind& kind : PieceKinds())
        entities._ItemTemplates.value.push_back({kind.type, PiecePoolName(kind.type)});
    for (BuildItemId window : kLogWindows)
        entities._ItemsTemplateDependParents.value.push_back(
            {WindowFrame, window, PiecePoolName(WindowFrame, window)});
}

// Creates the "Building" object with a preview of each type below it and the components that
// manage previews and snapping. It needs a current app whose building templates are registered,
// since the previews are looked up by name.
engine::SceneObject& AddBuildingServices() {
    engine::SceneObject& object = engine::SceneObject::Create("Building");
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    for (const PieceKind& kind : PieceKinds())
        templates.Instantiate(PreviewTemplateName(PiecePoolName(kind.type)), &object.transform());
    auto& previews = object.AddComponent<Torvane::Building::PhantomManager>();
    Torvane::Building::PhantomTriggerParentData frames;
    frames.BuildItemId = WindowFrame;
    // This search must stay ahead of the log frames below. They are built from the same kind and
    // carry the same itemId, and the loop keeps the last match, so run later it would take a log
    // frame as the default.
    for (PhantomScript* preview : object.GetComponentsInChildren<PhantomScript>())
        if (preview->itemId == WindowFrame) frames.defaultPhantom = preview;
    for (BuildItemId window : kLogWindows) {
        engine::SceneObject* logFrame = templates.Instantiate(
            PreviewTemplateName(PiecePoolName(WindowFrame, window)), &object.transform());
        // A preview that couldn't be instantiated is skipped, leaving that window without an entry
        // of its own.
        if (logFrame) frames.PhantomParents.push_back({window, logFrame->GetComponent<PhantomScript>()});
    }
    previews.PhantomParents.push_back(frames);
    // The cache is built last, once all previews are children of the object and the frame data has
    // been added.
    previews.BuildCache();
    object.AddComponent<Torvane::Building::z_BuildSnappingSettings>();
    object.AddComponent<Torvane::Building::BuildTriggerRegister>();
    return object;
}

}  // namespace content
