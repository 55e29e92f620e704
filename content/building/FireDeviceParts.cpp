#include "content/building/FireDeviceParts.hpp"

#include <string>

#include "content/building/DeviceParts.hpp"
#include "content/building/WaterDeviceParts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/pieces/KaminExpandBaseBuilding.hpp"
#include "game/devices/furnace/FurnaceBigBaseBuilding.hpp"
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"
#include "game/devices/kamin/KaminBaseBuilding.hpp"
#include "game/devices/kamin/KaminInteractionObject.hpp"

namespace content {
namespace {

namespace B = Torvane::Building;

constexpr int kFurnaceBurners = 4;
constexpr int kFurnaceMaxFat = 3;
constexpr int kFireLogs = 3;
constexpr int kStoveLogs = 8;
const engine::Vector3 kSteamPoint{0.0f, 1.0f, 0.0f};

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
        engine::SceneObject& place = Part(model, "Burner" + std::to_string(i),
                                          engine::Vector3{-0.45f + 0.3f * static_cast<float>(i), 0.6f, 0.0f});
        auto& burner = place.AddComponent<B::BurnerFurnaceBig>();
        burner._fireplaceFood = food;
        burner.views = FoodViews(place, *food);
        burners.emplace_back(burner);
    }
    return burners;
}

void AddFurnaceBig(engine::SceneObject& root, B::FurnaceBigBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "FurnaceBig", engine::Vector3{0.0f, 0.3f, 0.0f});
    auto& model = body.AddComponent<B::FurnaceBig>();
    model._firePlaceFood = MakeFireplaceFood();
    model.woods = Row(body, "Log", kFireLogs, 0.0f);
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
    model.fireParticle = Shown(body, "Flame", engine::Vector3{0.0f, 0.1f, 0.0f});
    kamin.Kamin = model;
    kamin.fireSteam = Part(root, "Steam", kSteamPoint).transform();
    UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<KaminInteractionObject>().kamin = model;
}

}  // namespace

void AddFireDeviceParts(engine::SceneObject& root, B::BasePoolingBuilding& piece) {
    if (auto* furnace = dynamic_cast<B::FurnaceBigBaseBuilding*>(&piece))
        AddFurnaceBig(root, *furnace);
    else if (auto* kamin = dynamic_cast<B::KaminBaseBuilding*>(&piece))
        AddKamin(root, *kamin);
    else if (auto* expand = dynamic_cast<B::KaminExpandBaseBuilding*>(&piece))
        expand->steam = Part(root, "Steam", kSteamPoint);
}

}  // namespace content
