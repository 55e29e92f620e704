/*
 * Turns a farming or decoration piece into a working device by adding child objects and components
 * under its root and linking them together. AddFarmingParts picks the builder by the piece's
 * class. The builder hangs a body under the root and stores the device component in the piece and,
 * where there is a use point, in that point's interaction object too, so both act on the same
 * device. Ripe coconuts and tank fish are separate templates found by name, so the names used here
 * must match the ones RegisterFarmingTemplates registers. The fish table feeds both the templates
 * and the gameplay constants.
 */
#include "content/building/FarmingParts.hpp"

#include <initializer_list>
#include <string>

#include "content/building/DeviceParts.hpp"
#include "content/utils/LayerOfMask.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/devices/aquarium/AquariumBaseBuilding.hpp"
#include "game/devices/aquarium/AquriumInteractionObject.hpp"
#include "game/devices/flowers/FlowerInteraction.hpp"
#include "game/devices/flowers/FlowerPieces.hpp"
#include "game/devices/flowers/GlobusDecorInteraction.hpp"
#include "game/devices/garden/GardenBoxBaseBuilding.hpp"
#include "game/devices/garden/GardenBoxInteractionObject.hpp"
#include "game/devices/mill/MillBaseBuilding.hpp"
#include "game/devices/mill/MillInteractionObject.hpp"
#include "game/devices/nets/FishNetBaseBuilding.hpp"
#include "game/devices/nets/FishNetInteractionObject.hpp"
#include "game/devices/nets/ResourceNetBaseBuilding.hpp"
#include "game/devices/palm/Coconut.hpp"
#include "game/devices/palm/CoconutReady.hpp"
#include "game/devices/palm/PalmBoxBaseBuilding.hpp"
#include "game/devices/palm/PalmBoxInteractionObject.hpp"
#include "game/devices/palm/PalmDestructionObject.hpp"
#include "game/items/SlotModel.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/effects/ParticleDestructionView.hpp"
#include "game/world/scene/FishMovementZone.hpp"

namespace content {
namespace {

namespace B = Torvane::Building;
using Torvane::ItemType;

constexpr int kSmallBoxCells = 4;
constexpr int kBigBoxCells = 8;
// Distance between the centres of neighbouring cells, both across the box and along it.
constexpr float kCellSpacing = 0.4f;
constexpr float kDirtHeight = 0.35f;
constexpr float kPalmGrowSeconds = 150.0f;  // the "grow" state's length at speed 1
// Serves as the registration key and as the name each Coconut on the palm carries, so both uses
// have to change together.
constexpr const char* kRipeCoconutTemplate = "Farming/RipeCoconut";
// Taken from the aquarium itself, because the loop in AddAquarium fills one water level and one
// zone per index up to this number.
constexpr int kTankLevels = B::Aquarium::MAX_WATER_CAPACITY;

// One row per fish the tank can hold. The type names its template and sets the AI's fish type,
// while the weight only goes into the constants table.
struct TankFish {
    ItemType type;
    int32_t weight;
};
constexpr TankFish kTankFish[] = {
    {ItemType::RawFishSmall_2, 2},   {ItemType::RawFishSmall_3, 2}, {ItemType::RawFish, 3},
    {ItemType::RawBeautifulFish, 3}, {ItemType::RawPoisonFish, 3},  {ItemType::RawFishBig_1, 5},
};

// One possible outcome of the fish net, with its weight. The None row is a real outcome too, and
// the weights add up to 100 (15 + 30 + 20 + 20 + 5 + 5 + 5), so changing one row alone shifts the
// share of all the others.
struct NetCatch {
    ItemType type;
    int32_t weight;
};
constexpr NetCatch kNetCatches[] = {
    {ItemType::None, 15},           {ItemType::RawFish, 30},     {ItemType::RawFishSmall_2, 20},
    {ItemType::RawFishSmall_3, 20}, {ItemType::RawFishBig_1, 5}, {ItemType::RawBeautifulFish, 5},
    {ItemType::RawPoisonFish, 5},
};

// The only place where a fish's template name is made. Registration and the constants table both
// call it, which keeps the two names equal.
std::string FishTemplate(ItemType type) {
    return "Aquarium/" + engine::EnumName(type);
}

// Adds the renderer component and hands it back as the base Renderer type, which the device fields
// hold. No mesh or material is set here, and a second call on the same object would add another
// renderer.
engine::Ref<engine::Renderer> Model(engine::SceneObject& object) {
    return engine::Ref<engine::Renderer>(object.AddComponent<engine::MeshRenderer>());
}

engine::Ref<engine::Transform> Target(engine::SceneObject& parent, const engine::Vector3& at) {
    return engine::Ref<engine::Transform>(Part(parent, "BucketTarget", at).transform());
}

// Both stage objects are made under the crop's own object, not under the cell. For "Carrot" the
// names are "Carrot", "CarrotYoung" and "CarrotGrown".
GardenBoxCellView CropView(engine::SceneObject& cell, const std::string& crop) {
    GardenBoxCellView view;
    view.parent = Shown(cell, crop, engine::Vector3{0.0f});
    view.growingStage = Shown(*view.parent, crop + "Young", engine::Vector3{0.0f});
    view.finalStage = Shown(*view.parent, crop + "Grown", engine::Vector3{0.0f});
    return view;
}

// Cells in rows of two across the box, front to back.
GardenBoxCell Cell(engine::SceneObject& body, int index, int count) {
    // Rows hold two cells, so the count has to be even: with an odd one, integer division would
    // drop the last row from the centring below.
    const int rows = count / 2;
    // The column is index % 2, which puts cells at x = -0.2 or 0.2.
    const float x = (static_cast<float>(index % 2) - 0.5f) * kCellSpacing;
    // Centres the rows on the box. With 8 cells there are 4 rows, so cell 0 lands at (0 - 1.5) *
    // 0.4 = -0.6 and cell 7, in row 3, at 0.6. With 4 cells the rows lie at -0.2 and 0.2.
    const float z = (static_cast<float>(index / 2) - 0.5f * static_cast<float>(rows - 1)) * kCellSpacing;
    engine::SceneObject& place = Part(body, "Cell" + std::to_string(index), engine::Vector3{x, 0.0f, z});
    GardenBoxCell cell;
    // The seeds have one model for all crops; only the growing stages differ by crop.
    cell.gotSeeds = Shown(place, "Seeds", engine::Vector3{0.0f});
    cell.gotSeedsMeshRenderer = Model(*cell.gotSeeds);
    cell.carrotView = CropView(place, "Carrot");
    cell.cabbageView = CropView(place, "Cabbage");
    cell.potatoView = CropView(place, "Potato");
    cell.pumpkinView = CropView(place, "Pumpkin");
    cell.wheatView = CropView(place, "Wheat");
    return cell;
}

// A template because the small and the big box are separate piece classes that both have a
// gardenBoxController field. The flag decides the cell count and is passed on to the controller as
// isBig.
template <class Piece>
void AddGardenBox(engine::SceneObject& root, Piece& piece, bool big) {
    engine::SceneObject& body = Part(root, "GardenBox", engine::Vector3{0.0f, kDirtHeight, 0.0f});
    GardenBoxController& box = body.AddComponent<GardenBoxController>();
    box.isBig = big;
    box.dirt = Shown(body, "Dirt", engine::Vector3{0.0f});
    box.dirtMeshRenderer = Model(*box.dirt);
    const int cells = big ? kBigBoxCells : kSmallBoxCells;
    // Cells are added in index order, so cells[i] is the object named "Cell" plus i.
    for (int i = 0; i < cells; ++i) box.cells.push_back(Cell(body, i, cells));
    box.bucketAnimTarget = Target(body, engine::Vector3{0.0f, 0.3f, 0.0f});
    piece.gardenBoxController = box;
    UsePoint(root, "Use", engine::Vector3{0.0f})
        .AddComponent<GardenBoxInteractionObject>()
        .gardenBoxController = box;
}

// The palm's animator: the non-looping "grow" state played at the "SpeedGrow" speed.
std::shared_ptr<const engine::AnimatorController> PalmController() {
    constexpr const char* kName = "PalmGrow";
    // All palm boxes share one controller, so it is built on the first call only and found by name
    // afterwards.
    if (auto controller = engine::AnimatorControllers::Find(kName)) return controller;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kName;
    controller->parameters.push_back(engine::FloatParameter(PalmBox::kSpeedGrow));
    engine::AnimatorState grow{.name = PalmBox::kGrowState};
    // The playback speed comes from this parameter, so the growing time is the length divided by
    // it: at 1 the state lasts 150 seconds, at 2 it lasts 75.
    grow.speedParameter = PalmBox::kSpeedGrow;
    grow.loop = false;
    grow.length = kPalmGrowSeconds;
    controller->layers.push_back({.states = {grow}});
    engine::AnimatorControllers::Register(controller);
    // Returns what the registry holds, so the first caller gets the same controller as later ones.
    return engine::AnimatorControllers::Find(kName);
}

// The palm box's removable part harvests a grown palm: it takes the place of the plain one.
void UsePalmDestruction(engine::SceneObject& root, PalmBox& box) {
    // Looks for the removable part already present under the root, so that part has to be added
    // before AddPalmBox runs. Without one the function changes nothing.
    auto* plain = root.GetComponentInChildren<B::PoolDestructionObject>(true);
    if (!plain) return;
    // The owner is fetched before the destroy call, since the pointer must not be used after it.
    engine::SceneObject& holder = plain->gameObject();
    // Destroyed at once rather than later, so the object does not carry the old and the new part
    // together.
    engine::DestroyImmediate(*plain);
    auto& palm = holder.AddComponent<B::PalmDestructionObject>();
    palm.Fill();
    palm.palmBox = box;
    palm._particleDestructionView = root.GetComponentInChildren<ParticleDestructionView>(true);
}

void AddPalmBox(engine::SceneObject& root, B::PalmBoxBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "PalmBox", engine::Vector3{0.0f, kDirtHeight, 0.0f});
    PalmBox& box = body.AddComponent<PalmBox>();
    box.dirt = Shown(body, "Dirt", engine::Vector3{0.0f});
    box.dirRenderer = Model(*box.dirt);
    box.palm = Shown(body, "Palm", engine::Vector3{0.0f});
    // The animator sits on the palm object, not on the box body, so the dirt stays outside the
    // animated part.
    auto& animator = box.palm->AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(PalmController());
    box.palmAnim = animator;
    box.bucketAnimTarget = Target(body, engine::Vector3{0.0f, 0.3f, 0.0f});
    // The crown is a child of the palm, so the coconuts follow whatever the grow animation does to
    // the palm's transform.
    engine::SceneObject& crown = Part(*box.palm, "Crown", engine::Vector3{0.0f, 2.2f, 0.0f});
    // Pointers to the three separate fields let one loop fill them: nuts[0] is nut_1_script, and
    // so on.
    engine::Ref<Coconut>* nuts[] = {&box.nut_1_script, &box.nut_2_script, &box.nut_3_script};
    for (int i = 0; i < 3; ++i) {
        // The nuts sit at x = -0.15, 0 and 0.15.
        const float x = -0.15f + 0.15f * static_cast<float>(i);
        engine::SceneObject& spot =
            Part(crown, "Coconut" + std::to_string(i), engine::Vector3{x, 0.0f, 0.1f});
        // Switched off before the Coconut is added, so the component is created on an inactive
        // object and the nut starts out hidden.
        spot.SetActive(false);
        Coconut& nut = spot.AddComponent<Coconut>();
        nut.coconut = kRipeCoconutTemplate;
        // The reference goes to the piece's root, not to the crown the spot hangs from.
        nut.parent = root.transform();
        nut.pb = box;
        nut.coconutRenderer = Model(spot);
        *nuts[i] = nut;
    }
    piece.palmBox = box;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<PalmBoxInteractionObject>().palmBox = box;
    // Runs last because it links the finished box to the part that harvests it.
    UsePalmDestruction(root, box);
}

void AddAquarium(engine::SceneObject& root, B::AquariumBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "Aquarium", engine::Vector3{0.0f, 0.5f, 0.0f});
    B::Aquarium& tank = body.AddComponent<B::Aquarium>();
    tank.fishSpawnContainer = Part(body, "Fish", engine::Vector3{0.0f}).transform();
    tank.bucketAnimTarget = Target(body, engine::Vector3{0.0f, 0.5f, 0.0f});
    // Each level gets a water model and a matching swimming zone under the same index, so the two
    // arrays have to be filled together.
    for (int level = 0; level < kTankLevels; ++level) {
        // Water depth at this level: 0.15 for level 0, 0.3 for level 1, and so on.
        const float height = 0.15f * static_cast<float>(level + 1);
        tank.waterLevels[level] =
            Shown(body, "Water" + std::to_string(level), engine::Vector3{0.0f, -0.3f + height, 0.0f});
        engine::SceneObject& zoneObject =
            Part(body, "Zone" + std::to_string(level), engine::Vector3{0.0f, -0.35f + 0.5f * height, 0.0f});
        auto& box = zoneObject.AddComponent<engine::BoxCollider>();
        // The zone keeps a fixed floor and grows upwards. At level 0 it is 0.1 high around y =
        // -0.275, so it spans -0.325 to -0.225, while the water stands at -0.15. At each level its
        // top stays 0.075 below the water, so a zone never reaches the surface.
        box.SetSize(engine::Vector3{0.8f, height - 0.05f, 0.3f});
        // A trigger only marks the volume; as a solid box it would push other bodies away.
        box.SetIsTrigger(true);
        auto& zone = zoneObject.AddComponent<FishMovementZone>();
        zone.Collider = box;
        tank.fishMovementZones[level] = zone;
    }
    piece.aquarium = tank;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<AquriumInteractionObject>().aquarium = tank;
}

// The one device here without a use point: it has no interaction object, only a tagged trigger
// volume.
void AddResourceNet(engine::SceneObject& root, B::ResourceNetBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "ResourceNet", engine::Vector3{0.0f, 0.0f, 0.8f});
    B::ResourceNet& net = body.AddComponent<B::ResourceNet>();
    net.pointAlign = Part(body, "PointAlign", engine::Vector3{0.0f}).transform();
    engine::SceneObject& trigger = Part(body, "Net", engine::Vector3{0.0f, -0.3f, 0.0f});
    // The tag goes on the object that holds the collider, since that is the object an overlap
    // reports.
    trigger.SetTag("Net");
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize(engine::Vector3{1.5f, 1.0f, 1.0f});
    box.SetIsTrigger(true);
    piece.resourceNet = net;
}

void AddFishNet(engine::SceneObject& root, B::FishNetBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "FishNet", engine::Vector3{0.0f, 0.0f, 0.8f});
    FishNet& net = body.AddComponent<FishNet>();
    for (const NetCatch& entry : kNetCatches) {
        ItemTypeGO catchEntry;
        catchEntry.ItemType = entry.type;
        catchEntry.pValue = entry.weight;
        // None gets no model, but its entry is still added below, so an empty catch keeps its
        // weight of 15 in the table.
        if (entry.type != ItemType::None)
            catchEntry.object = Shown(body, engine::EnumName(entry.type), engine::Vector3{0.0f});
        net.fishNetObjects.push_back(catchEntry);
    }
    // The link runs both ways: the net knows its building, and the building knows its net.
    net.building = piece;
    piece.fishNet = net;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<FishNetInteractionObject>().fishNet = net;
}

void AddMill(engine::SceneObject& root, B::MillBaseBuilding& piece) {
    engine::SceneObject& wheel = Part(root, "Wheel", engine::Vector3{0.0f, 0.8f, 0.3f});
    auto& rotation = wheel.AddComponent<RotateTransform>();
    rotation.axisRotateType = AxisRotateType::Z;
    rotation.speedRotationMax = 2.0f;
    rotation.speedIncrease = 0.02f;
    rotation.speedDecrease = 0.02f;
    piece.rotationPart = rotation;
    // The interaction is given the piece itself, not the wheel; the wheel is reached through the
    // piece's rotationPart.
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<MillInteractionObject>().mill = piece;
}

// Place appears only in the return type, so it cannot be deduced and callers have to name both
// template arguments. The place is returned so that the caller can attach the flower views, which
// differ between pot and vase.
template <class Piece, class Place>
Place& AddFlowerPlace(engine::SceneObject& root, Piece& piece, std::initializer_list<ItemType> flowers) {
    Place& place = Part(root, "Flowers", engine::Vector3{0.0f, 0.4f, 0.0f}).AddComponent<Place>();
    place.canAddedFlowerTypes = flowers;
    place.building = piece;
    piece.flowerPlace = place;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<FlowerInteraction>().flowerPlace = place;
    return place;
}

// Takes no piece, because the interaction needs nothing but the sphere's transform to turn.
void AddGlobe(engine::SceneObject& root) {
    engine::SceneObject& sphere = Part(root, "Globe", engine::Vector3{0.0f, 0.5f, 0.0f});
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<GlobusDecorInteraction>().rotateTransform =
        sphere.transform();
}

void BuildRipeCoconut(engine::SceneObject& root) {
    // The constant is a layer mask while SetLayer takes a layer index, hence the conversion.
    root.SetLayer(LayerOf(z_Layers::lmPickable));
    root.SetTag("Pickable");
    root.AddComponent<engine::SphereCollider>().SetRadius(0.12f);
    auto& body = root.AddComponent<engine::Rigidbody>();
    auto& cell = root.AddComponent<Torvane::UI::Slots::SlotModel>();
    cell.Init(1);
    Model(root);
    // Comes after the slot and the body it refers to, so both links can be filled right away.
    auto& ripe = root.AddComponent<CoconutReady>();
    ripe.slotModel = cell;
    ripe.rb = body;
}

void BuildTankFish(ItemType type, engine::SceneObject& root) {
    Model(root);
    root.AddComponent<B::AquariumFishAI>().fishType = type;
}

}  // namespace

// The first matching class wins and the rest are not tried. The globe is recognised by its item id
// instead, after all the casts have failed. For any other piece the function returns false and
// leaves the root as it was.
bool AddFarmingParts(engine::SceneObject& root, B::BasePoolingBuilding& piece) {
    if (auto* small = dynamic_cast<B::GardenBoxBaseBuilding*>(&piece))
        AddGardenBox(root, *small, false);
    else if (auto* big = dynamic_cast<B::GardenBoxBigBaseBuilding*>(&piece))
        AddGardenBox(root, *big, true);
    else if (auto* palm = dynamic_cast<B::PalmBoxBaseBuilding*>(&piece))
        AddPalmBox(root, *palm);
    else if (auto* aquarium = dynamic_cast<B::AquariumBaseBuilding*>(&piece))
        AddAquarium(root, *aquarium);
    else if (auto* resourceNet = dynamic_cast<B::ResourceNetBaseBuilding*>(&piece))
        AddResourceNet(root, *resourceNet);
    else if (auto* fishNet = dynamic_cast<B::FishNetBaseBuilding*>(&piece))
        AddFishNet(root, *fishNet);
    else if (auto* mill = dynamic_cast<B::MillBaseBuilding*>(&piece))
        AddMill(root, *mill);
    else if (auto* pot = dynamic_cast<B::PotBaseBuilding*>(&piece))
        AddFlowerPlace<B::PotBaseBuilding, PotFlowerPlace>(root, *pot, {ItemType::StrelitziaFlower})
            .strelitziaFlower = Shown(root, "Strelitzia", engine::Vector3{0.0f, 0.4f, 0.0f});
    else if (auto* vase = dynamic_cast<B::VaseBaseBuilding*>(&piece)) {
        // The vase accepts two flowers and gets a view for each. Both views are made on the root
        // at the height of the flower place, 0.4, so they share one spot.
        auto& place = AddFlowerPlace<B::VaseBaseBuilding, VaseFlowerPlace>(
            root, *vase, {ItemType::PoinsettiaFlower, ItemType::HerbarFlower});
        place.Poinsettia = Shown(root, "Poinsettia", engine::Vector3{0.0f, 0.4f, 0.0f});
        place.Herbar = Shown(root, "Herbar", engine::Vector3{0.0f, 0.4f, 0.0f});
    } else if (piece.buildItemId == B::Enums::BuildItemId::GlobusDecor)
        AddGlobe(root);
    else
        return false;
    return true;
}

void RegisterFarmingTemplates(engine::App& app) {
    app.templates().Register(kRipeCoconutTemplate, BuildRipeCoconut);
    // Each builder captures its own copy of the type, so one build function serves every row of
    // the table.
    for (const TankFish& fish : kTankFish)
        app.templates().Register(FishTemplate(fish.type), [type = fish.type](engine::SceneObject& root) {
            BuildTankFish(type, root);
        });
}

void FillFarmingConstants(GameplayConst& constants) {
    constants.wetGroundColor = engine::Color{0.32f, 0.22f, 0.14f, 1.0f};
    constants.dryGroundColor = engine::Color{0.62f, 0.48f, 0.34f, 1.0f};
    // Emptied first, so that filling the same constants twice does not double the rows.
    constants.aquariumFishes.clear();
    for (const TankFish& fish : kTankFish)
        constants.aquariumFishes.push_back({FishTemplate(fish.type), fish.type, fish.weight});
}

}  // namespace content
