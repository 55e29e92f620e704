/*
 * Builds the fire, cooking and smelting devices under a piece's root. AddFireDeviceParts offers
 * the piece to AddLightParts first and then chooses a builder by class. For the big furnace, the
 * stove and the oven, the working component sits on a child body and is linked to both the piece
 * and its use point. The smelter has no such body: the piece itself is the device, and its use
 * points refer back to it. Food lists are shared pointers, so a device and its burners read the
 * same lists.
 */
#include "content/building/FireDeviceParts.hpp"

#include <string>

#include "content/building/DeviceParts.hpp"
#include "content/building/LightParts.hpp"
#include "content/building/WaterDeviceParts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/pieces/KaminExpandBaseBuilding.hpp"
#include "game/devices/doors/DoorInteractionObject.hpp"
#include "game/devices/furnace/FurnaceBigBaseBuilding.hpp"
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"
#include "game/devices/kamin/KaminBaseBuilding.hpp"
#include "game/devices/kamin/KaminInteractionObject.hpp"
#include "game/devices/oven/BakerBaseBuilding.hpp"
#include "game/devices/oven/BakerInteractionObject.hpp"
#include "game/devices/smelter/SmelterBaseBuilding.hpp"
#include "game/devices/smelter/SmelterInteractions.hpp"

namespace content {
namespace {

using Torvane::ItemType;
namespace B = Torvane::Building;

constexpr int kFurnaceBurners = 4;
constexpr int kFurnaceMaxFat = 3;
constexpr int kFireLogs = 3;
// Used both as the stove's wood capacity and as the number of log models, so there is one model
// for each log it can hold.
constexpr int kStoveLogs = 8;
constexpr int kOvenBurners = 2;
constexpr int kOvenDoors = 2;
constexpr float kSmeltingSeconds = 60.0f;
const engine::Vector3 kSteamPoint{0.0f, 1.0f, 0.0f};

// Makes the objects in index order, 0.3 apart from x = -0.3, so a row of three stands at -0.3, 0
// and 0.3. The index is part of each name.
B::BurnerFire::Objects Row(engine::SceneObject& parent, const std::string& name, int count, float height) {
    B::BurnerFire::Objects row;
    for (int i = 0; i < count; ++i)
        row.push_back(Shown(parent, name + std::to_string(i),
                            engine::Vector3{-0.3f + 0.3f * static_cast<float>(i), height, 0.0f}));
    return row;
}

// Burners side by side on the model, each with a food view per raw food of the lists.
B::BurnerFire::Burners Burners(engine::SceneObject& model, int count,
                               const std::shared_ptr<const Torvane::FireplaceFood>& food) {
    B::BurnerFire::Burners burners;
    for (int i = 0; i < count; ++i) {
        // Burners start at x = -0.45 in steps of 0.3: four of them reach 0.45, the oven's two
        // stand at -0.45 and -0.15.
        engine::SceneObject& place = Part(model, "Burner" + std::to_string(i),
                                          engine::Vector3{-0.45f + 0.3f * static_cast<float>(i), 0.6f, 0.0f});
        auto& burner = place.AddComponent<B::BurnerFurnaceBig>();
        burner._fireplaceFood = food;
        // The views are made from the same lists the burner has just been given, so the two cannot
        // differ. The pointer is dereferenced here and must not be null.
        burner.views = FoodViews(place, *food);
        burners.emplace_back(burner);
    }
    return burners;
}

void AddFurnaceBig(engine::SceneObject& root, B::FurnaceBigBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "FurnaceBig", engine::Vector3{0.0f, 0.3f, 0.0f});
    auto& model = body.AddComponent<B::FurnaceBig>();
    // Has to be set before the burners are made, as they take their food lists from it.
    model._firePlaceFood = MakeFireplaceFood();
    model.woods = Row(body, "Log", kFireLogs, 0.0f);
    // One flame per log, 0.1 above it, under the same index.
    model.fireParticles = Row(body, "Flame", kFireLogs, 0.1f);
    model.BurnerFurnaces = Burners(body, kFurnaceBurners, model._firePlaceFood);
    model.maxFatCount = kFurnaceMaxFat;
    piece.FurnaceBig = model;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<FurnaceBigInteractionObject>().furnaceBig =
        model;
}

void AddKamin(engine::SceneObject& root, B::KaminBaseBuilding& kamin) {
    engine::SceneObject& body = Part(root, "Kamin", engine::Vector3{0.0f, 0.3f, 0.0f});
    auto& model = body.AddComponent<B::Kamin>();
    model.MAX_WOOD_CAPACITY = kStoveLogs;
    model.woods = Row(body, "Log", kStoveLogs, 0.0f);
    // The stove has a single flame for the whole fire, unlike the furnace and the oven with their
    // flame for each log.
    model.fireParticle = Shown(body, "Flame", engine::Vector3{0.0f, 0.1f, 0.0f});
    kamin.Kamin = model;
    // An empty object that only marks the place; the piece keeps its transform.
    kamin.fireSteam = Part(root, "Steam", kSteamPoint).transform();
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<KaminInteractionObject>().kamin = model;
}

// The oven's own food lists: dough bakes into bread and leaves no fat.
std::shared_ptr<const Torvane::FireplaceFood> MakeOvenFood() {
    auto food = std::make_shared<Torvane::FireplaceFood>();
    // The raw list is set before Fill is called. The result is handed out as const, so the oven
    // and its burners can share it without one changing it for the others.
    food->rawFood = {ItemType::Dough};
    food->Fill();
    return food;
}

void AddBaker(engine::SceneObject& root, B::BakerBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "Baker", engine::Vector3{0.0f, 0.3f, 0.0f});
    auto& model = body.AddComponent<B::Baker>();
    model._possibleFoods = MakeOvenFood();
    model.woods = Row(body, "Log", kFireLogs, 0.0f);
    model.fireParticles = Row(body, "Flame", kFireLogs, 0.1f);
    // Placed under the body, which is itself 0.3 up, so the steam stands 1.3 above the root, not
    // 1.0 as on the stove.
    model.fireplaceSteam = Shown(body, "Steam", kSteamPoint);
    model.BurnerFurnaces = Burners(body, kOvenBurners, model._possibleFoods);
    // The door callbacks below keep a copy of this Ref and test it on each call, so a door that
    // moves when the oven is gone does nothing. Capturing the plain reference would leave them
    // with no way to tell.
    const engine::Ref<B::Baker> oven = model;
    for (int i = 0; i < kOvenDoors; ++i) {
        // Each door is a use point of its own on the root, at x = -0.3 and 0.3, apart from the
        // oven's main one.
        auto& door = UsePoint(root, "Door" + std::to_string(i),
                              engine::Vector3{-0.3f + 0.6f * static_cast<float>(i), 0.4f, 0.5f})
                         .AddComponent<DoorInteractionObject>();
        // The door swings its own object, so the use point turns along with it.
        door.doorTransform = door.transform();
        door.changeState.Subscribe([oven](bool onInitState) {
            if (oven) oven->OnChangeStateDoor(onInitState);
        });
        model.doors.emplace_back(door);
    }
    piece.baker = model;
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<BakerInteractionObject>()._baker = model;
}

// Ore and copper smelt one unit to a plate, scrap three; coal is the fuel.
std::shared_ptr<const SmelterReceiptStore> MakeSmelterReceipts() {
    auto store = std::make_shared<SmelterReceiptStore>();
    // A row reads input, units taken, output, units given. Scrap and ore end in the same plate,
    // but scrap takes three units for it.
    store->receipts = {{ItemType::Ore, 1, ItemType::OrePlate, 1},
                       {ItemType::Copper, 1, ItemType::CopperPlate, 1},
                       {ItemType::Scrap, 3, ItemType::OrePlate, 1}};
    return store;
}

// A smelter use point's place and its own use box, so that its four boxes do not overlap and
// aiming at one opening does not find another's box first.
struct SmelterOpening {
    // Position of the use point under the root.
    engine::Vector3 at;
    engine::Vector3 size;
    // Offset of the box from the use point, not from the root.
    engine::Vector3 center;
};
// The fuel door and the plate's tray side by side on the front, the input on top.
const SmelterOpening kSmelterFuelDoor{{-0.2f, 0.0f, 0.4f}, {0.4f, 0.5f, 0.2f}, {0.0f, 0.25f, 0.1f}};
const SmelterOpening kSmelterOutput{{0.3f, 0.1f, 0.4f}, {0.4f, 0.4f, 0.2f}, {0.0f, 0.2f, 0.1f}};
const SmelterOpening kSmelterInput{{0.0f, 0.8f, 0.0f}, {0.6f, 0.3f, 0.6f}, {0.0f, 0.15f, 0.0f}};
// Its box is shifted to the left and spans x = -0.6 to -0.4. The input's box starts at -0.3, so
// the two stay apart although their heights overlap.
const SmelterOpening kSmelterRecipes{{-0.4f, 0.6f, 0.0f}, {0.2f, 0.5f, 0.6f}, {-0.1f, 0.25f, 0.0f}};

engine::SceneObject& SmelterUsePoint(engine::SceneObject& root, const std::string& name,
                                     const SmelterOpening& opening) {
    engine::SceneObject& use = UsePoint(root, name, opening.at);
    // Reshapes the box that UsePoint put on the object instead of adding a second one. It relies
    // on that box being there.
    auto* box = use.GetComponent<engine::BoxCollider>();
    box->SetSize(opening.size);
    box->SetCenter(opening.center);
    return use;
}

void AddSmelter(engine::SceneObject& root, B::SmelterBaseBuilding& smelter) {
    smelter._receiptStore = MakeSmelterReceipts();
    smelter._totalTimer = kSmeltingSeconds;
    // The three input models share one spot, at the height of the input opening.
    smelter._scraps = Shown(root, "Scrap", engine::Vector3{0.0f, 0.8f, 0.0f});
    smelter._ore = Shown(root, "Ore", engine::Vector3{0.0f, 0.8f, 0.0f});
    smelter._copper = Shown(root, "Copper", engine::Vector3{0.0f, 0.8f, 0.0f});
    smelter._fuel = Shown(root, "Fuel", engine::Vector3{-0.2f, 0.2f, 0.3f});
    smelter._fireSteam = Shown(root, "Smoke", kSteamPoint);
    smelter._ironPlate = Shown(root, "Plate", engine::Vector3{0.4f, 0.3f, 0.3f});
    engine::SceneObject& crucible = Part(root, "Crucible", engine::Vector3{0.0f, 0.5f, 0.0f});
    auto& lava = crucible.AddComponent<SmelterLavaAnimation>();
    // The start heights are read from the component, so it has to be added before the lava objects
    // are placed.
    lava._lava1 = Shown(crucible, "Lava1", engine::Vector3{0.0f, lava._lava1YStart, 0.0f})->transform();
    lava._lava2 = Shown(crucible, "Lava2", engine::Vector3{0.0f, lava._lava2YStart, 0.0f})->transform();
    // Called only after both lava transforms are set, to put the animation at its starting point.
    lava.UpdateProgress(0.0f);
    smelter._lavaAnimation = lava;
    const engine::Ref<B::SmelterBaseBuilding> link = smelter;
    auto& fuel = SmelterUsePoint(root, "FuelDoor", kSmelterFuelDoor).AddComponent<SmelterFuelInteraction>();
    fuel._smelter = link;
    // The fuel type is set here because coal does not appear in the receipts.
    fuel._fuelType = ItemType::Coal;
    SmelterUsePoint(root, "Input", kSmelterInput).AddComponent<SmelterInputInteraction>()._smelter = link;
    SmelterUsePoint(root, "Output", kSmelterOutput).AddComponent<SmelterOutputInteraction>()._smelter = link;
    // Takes no smelter link, unlike the other three openings.
    SmelterUsePoint(root, "Recipes", kSmelterRecipes).AddComponent<SmelterShowHintInteraction>();
}

}  // namespace

void AddFireDeviceParts(engine::SceneObject& root, B::BasePoolingBuilding& piece) {
    // Lights are finished once AddLightParts claims the piece, so none of the casts below run for
    // them.
    if (AddLightParts(root, piece)) return;
    // At most one branch runs, and a piece that matches none is left unchanged without any report
    // to the caller. The stove extension gets just a steam point and no device of its own.
    if (auto* furnace = dynamic_cast<B::FurnaceBigBaseBuilding*>(&piece))
        AddFurnaceBig(root, *furnace);
    else if (auto* kamin = dynamic_cast<B::KaminBaseBuilding*>(&piece))
        AddKamin(root, *kamin);
    else if (auto* expand = dynamic_cast<B::KaminExpandBaseBuilding*>(&piece))
        expand->steam = Part(root, "Steam", kSteamPoint);
    else if (auto* oven = dynamic_cast<B::BakerBaseBuilding*>(&piece))
        AddBaker(root, *oven);
    else if (auto* smelter = dynamic_cast<B::SmelterBaseBuilding*>(&piece))
        AddSmelter(root, *smelter);
}

}  // namespace content
