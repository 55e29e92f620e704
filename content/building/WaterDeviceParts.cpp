/*
 * Equips the raft's water and fire devices with their visible parts, their working component and a
 * use point. AddWaterDeviceParts picks one builder for the piece and reports whether it found one.
 * The collector, the big watermaker and the fireplace keep their state in a separate model
 * component on a child body, which the piece and the use point both refer to, while the barrel,
 * sink and bath hold it in the piece. FoodViews and MakeFireplaceFood are callable from outside as
 * well, and the fireplace builder uses them in that order of need: food first, views from it.
 */
#include "content/building/WaterDeviceParts.hpp"

#include <string>

#include "content/building/DeviceParts.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/devices/bigwatermaker/BigWatermakerBaseBuilding.hpp"
#include "game/devices/bigwatermaker/BigWatermakerInteractionTrigger.hpp"
#include "game/devices/fireplace/FireplaceBaseBuilding.hpp"
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"
#include "game/devices/sanitary/SanitaryInteractionObjects.hpp"
#include "game/devices/waterbarrel/WaterBarrelBaseBuilding.hpp"
#include "game/devices/waterbarrel/WaterBarrelInteractionObject.hpp"
#include "game/devices/watercollector/WaterCollectorBaseBuilding.hpp"
#include "game/devices/watercollector/WaterCollectorInteractionObject.hpp"

namespace content {
namespace {

using Torvane::ItemType;
namespace B = Torvane::Building;

// At the rates below, 500 units take 500 / 2.5 = 200 s in the collector and 500 / 1.5, about 333
// s, in the barrel.
constexpr int kWaterLevels = 5;         // one per cup of the 500 units
constexpr float kCollectorFill = 2.5f;  // units per second of uncovered rain: a cup in 40 s
constexpr float kBarrelFill = 1.5f;     // a cup in about 67 s
constexpr int kBottlePlaces = 4;

// Finds the build blocker already present under the root and gives an empty reference if there is
// none, so the blocker has to be in place before the device parts are added.
engine::Ref<engine::Transform> Blocker(engine::SceneObject& root) {
    auto* blocker = root.GetComponentInChildren<B::BuildBlockerTrigger>(true);
    return blocker ? engine::Ref<engine::Transform>(blocker->transform()) : engine::Ref<engine::Transform>();
}

// Returns the water surfaces from the lowest up, so the index follows the height: 0.1, 0.25, 0.4,
// 0.55 and 0.7 above the parent. Keep the order, since the list's position is what tells one level
// from another.
std::vector<engine::Ref<engine::SceneObject>> Levels(engine::SceneObject& parent) {
    std::vector<engine::Ref<engine::SceneObject>> levels;
    for (int i = 0; i < kWaterLevels; ++i)
        levels.push_back(Shown(parent, "Level" + std::to_string(i),
                               engine::Vector3{0.0f, 0.1f + 0.15f * static_cast<float>(i), 0.0f}));
    return levels;
}

void AddCollector(engine::SceneObject& root, B::WaterCollectorBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "WaterCollector", engine::Vector3{0.0f, 0.4f, 0.0f});
    WaterCollector& model = body.AddComponent<WaterCollector>();
    model.buildBlockerTrigger = Blocker(root);
    model.WaterLevelObjects = Levels(body);
    model.speedWaterFill = kCollectorFill;
    // The piece and the use point share this one model, so both see the same water.
    piece.model = model;
    UsePoint(root, "Use", engine::Vector3{0.0f})
        .AddComponent<WaterCollectorInteractionObject>()
        .waterCollector = model;
}

void AddBarrel(engine::SceneObject& root, B::WaterBarrelBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "Barrel", engine::Vector3{0.0f, 0.2f, 0.0f});
    // Here the piece itself holds the levels and the fill speed, so there is no model component on
    // the body and the use point links straight to the piece.
    piece.buildBlockerTrigger = Blocker(root);
    piece.WaterLevelObjects = Levels(body);
    piece.cup = Shown(root, "Cup", engine::Vector3{0.0f, 0.95f, 0.3f});
    // The water is a child of the cup and goes where the cup goes, so the cup must be created
    // first.
    piece.cupWater = Shown(*piece.cup, "CupWater", engine::Vector3{0.0f, 0.05f, 0.0f});
    piece.waterBranch = Shown(root, "TapWater", engine::Vector3{0.0f, 1.0f, 0.3f});
    piece.waterParticle = Shown(root, "WaterStream", engine::Vector3{0.0f, 1.05f, 0.3f});
    piece.speedWaterFill = kBarrelFill;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<WaterBarrelInteractionObject>().WaterBarrel =
        piece;
}

void AddBigWatermaker(engine::SceneObject& root, B::BigWatermakerBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "BigWatermaker", engine::Vector3{0.0f, 0.3f, 0.0f});
    BigWatermaker& model = body.AddComponent<BigWatermaker>();
    // Spreads the bottles evenly around the middle: x is -0.45, -0.15, 0.15 and 0.45. With another
    // number of places the start value has to change too, or the row is no longer centred.
    for (int i = 0; i < kBottlePlaces; ++i)
        model._bottles.push_back(Shown(body, "Bottle" + std::to_string(i),
                                       engine::Vector3{-0.45f + 0.3f * static_cast<float>(i), 0.5f, 0.0f}));
    model.fire = Shown(body, "Fire", engine::Vector3{0.0f, -0.2f, 0.0f});
    model.water = Shown(body, "SeaWater", engine::Vector3{0.0f, 0.2f, 0.0f});
    model._coil = Shown(body, "Coal", engine::Vector3{0.0f, -0.25f, 0.0f});
    piece.WaterMaker = model;
    auto& use = UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<BigWatermakerInteractionTrigger>();
    // The link goes to the model on the body and not to the piece, whatever the field's name
    // suggests.
    use._building = model;
    // The bucket's target is a child of the root, beside the body and not under it.
    use.bucketAnimTarget = Part(root, "BucketTarget", engine::Vector3{0.0f, 0.6f, 0.0f}).transform();
}

// The flowing water's animator: one state, the "Flow" switch.
std::shared_ptr<const engine::AnimatorController> FlowController() {
    constexpr const char* kName = "RunningWater";
    // The controller is built on the first call and found by name afterwards, so sinks and baths
    // share one and the registry is not given a second of the same name.
    if (auto controller = engine::AnimatorControllers::Find(kName)) return controller;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kName;
    // Animator parameters are addressed by name, so this one has to match the name used by the
    // code that switches the flow.
    controller->parameters.push_back(engine::BoolParameter("Flow"));
    controller->layers.push_back({.states = {engine::AnimatorState{.name = "Idle"}}});
    engine::AnimatorControllers::Register(controller);
    // Read back from the registry, so the first caller gets its controller the same way as later
    // ones.
    return engine::AnimatorControllers::Find(kName);
}

// The water effect and animator of a sink or a bath, and its use point's link to the piece.
template <class Use, class Piece>
void AddRunningWater(engine::SceneObject& root, Piece& piece, engine::Ref<Piece> Use::*link) {
    piece.water.waterParticle = Shown(root, "Water", engine::Vector3{0.0f, 0.8f, 0.0f});
    auto& animator = Part(root, "Tap", engine::Vector3{0.0f, 0.9f, 0.0f}).AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(FlowController());
    piece.water.waterAnimator = animator;
    // The member pointer names the field of the use component that takes the piece, which lets one
    // template serve both the sink's and the bath's differently named links.
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<Use>().*link = piece;
}

// The toilet is handled without a link to the piece: its use component gets just the flush effect.
void AddToilet(engine::SceneObject& root) {
    auto& use = UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<ToiletInteractionObject>();
    use._vfx = Part(root, "Flush", engine::Vector3{0.0f, 0.5f, 0.0f});
}

void AddFireplace(engine::SceneObject& root, B::FireplaceBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "FirePlace", engine::Vector3{0.0f, 0.2f, 0.0f});
    B::FirePlace& model = body.AddComponent<B::FirePlace>();
    model.buildBlockerTrigger = Blocker(root);
    model.fire = Shown(body, "Fire", engine::Vector3{0.0f});
    model.wood = Shown(body, "Plank", engine::Vector3{0.0f, 0.05f, 0.0f});
    // The food table comes before the views, because FoodViews goes through its raw list and the
    // pointer is dereferenced on the next line.
    model._fireplaceFood = MakeFireplaceFood();
    model._views = FoodViews(body, *model._fireplaceFood);
    // The timer starts at the full value of FoodTime and not at zero.
    model.timer = B::FirePlace::FoodTime();
    piece.model = model;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<FireplaceInteractionObject>().firePlace = model;
}

}  // namespace

// Makes one entry per raw food, in the order of the list, and an empty list gives no views. The
// raw and the cooked object stand at the same place, so one can replace the other without a jump.
// The cooked one's name is the raw name with "Cooked" added.
std::vector<B::FoodWorldView> FoodViews(engine::SceneObject& parent, const Torvane::FireplaceFood& food) {
    std::vector<B::FoodWorldView> views;
    for (ItemType raw : food.rawFood) {
        const std::string name = engine::EnumName(raw);
        B::FoodWorldView view;
        view.itemType = raw;
        view.raw = Shown(parent, name, engine::Vector3{0.0f, 0.3f, 0.0f});
        view.cooked = Shown(parent, name + "Cooked", engine::Vector3{0.0f, 0.3f, 0.0f});
        views.push_back(view);
    }
    return views;
}

// Builds a new table on each call. The result is shared but const, so its holders can read it and
// not alter it.
std::shared_ptr<const Torvane::FireplaceFood> MakeFireplaceFood() {
    auto food = std::make_shared<Torvane::FireplaceFood>();
    food->rawFood = {ItemType::RawFish,        ItemType::RawShark,         ItemType::RawFishSmall_2,
                     ItemType::RawFishSmall_3, ItemType::RawFishBig_1,     ItemType::RawPotato,
                     ItemType::RawPoisonFish,  ItemType::RawBeautifulFish, ItemType::RawCabanMeat,
                     ItemType::RawDeerMeat};
    // Runs after rawFood is assigned, so the raw list is complete when it is called, and before
    // the fat list, which is therefore exactly the three types named below.
    food->Fill();
    food->cookedFoodWithFat = {ItemType::CookedShark, ItemType::CoockedCabanMeat, ItemType::CoockedDeerMeat};
    return food;
}

// The first match wins, so a piece gets the parts of one device at most. True means that a builder
// ran, and false means that nothing was added to the root, so the caller can tell whether the
// piece was handled. The toilet is the one case chosen by id, so buildItemId must be set by then.
bool AddWaterDeviceParts(engine::SceneObject& root, B::BasePoolingBuilding& piece) {
    if (auto* collector = dynamic_cast<B::WaterCollectorBaseBuilding*>(&piece))
        AddCollector(root, *collector);
    else if (auto* barrel = dynamic_cast<B::WaterBarrelBaseBuilding*>(&piece))
        AddBarrel(root, *barrel);
    else if (auto* big = dynamic_cast<B::BigWatermakerBaseBuilding*>(&piece))
        AddBigWatermaker(root, *big);
    else if (auto* sink = dynamic_cast<B::SinkBaseBuilding*>(&piece))
        AddRunningWater(root, *sink, &SinkInteractionObject::sink);
    else if (auto* bath = dynamic_cast<B::BathBaseBuilding*>(&piece))
        AddRunningWater(root, *bath, &BathInteractionObject::bath);
    else if (piece.buildItemId == B::Enums::BuildItemId::Toilet)
        AddToilet(root);
    else if (auto* fireplace = dynamic_cast<B::FireplaceBaseBuilding*>(&piece))
        AddFireplace(root, *fireplace);
    else
        return false;
    return true;
}

}  // namespace content
