#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/core/input/InputController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/TestApp.hpp"

namespace building_test {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::PhantomManager;
using Torvane::Building::PhantomScript;
using Torvane::Building::Enums::BuildItemId;

// The building services of one app's world scene.
struct BuildingServices {
    Torvane::InputSystem::InputController& input;
    BaseUIManager& ui;
    SaveLoadManager& saves;
    Torvane::EntitiesManager& entities;
    PhantomManager& previews;
};
// Sets them up in the current app, with an empty world document.
BuildingServices MakeBuildingServices(engine::App& app);

// A world scene with the game's piece templates in their pools, the entities manager, the save
// manager's world document, the building services with a preview per type, the input hub and the
// HUD's building controls.
class BuildingTestWorld : public testing_support::AppTest {
protected:
    BuildingTestWorld();

    // A piece of the type from its pool, at the origin.
    BasePoolingBuilding& Spawn(BuildItemId type);
    // A new piece of the type built there, with its id and record.
    BasePoolingBuilding& Built(BuildItemId type, const engine::Vector3& position = engine::Vector3{0.0f},
                               engine::Transform* parent = nullptr);
    SavingData& world() { return saves_.SavingData; }
    // The world written and read back, the live raft torn down and rebuilt from it.
    void SaveAndReload();
    PhantomScript& Preview(BuildItemId type) { return *previews_.CachedPhantom(type); }

    BuildingServices services_;  // made first, the references below name its parts
    Torvane::InputSystem::InputController& input_;
    BaseUIManager& ui_;
    SaveLoadManager& saves_;
    Torvane::EntitiesManager& entities_;
    PhantomManager& previews_;
};

// A building world with one floor at (0, 1, 0) and pieces placed on it.
class PiecesOnFloorWorld : public BuildingTestWorld {
protected:
    PiecesOnFloorWorld();

    // A piece of the type built on the floor, turned by the yaw.
    BasePoolingBuilding& OnFloor(BuildItemId type, float yaw = 0.0f);
    static BasePoolingBuilding* LivePiece(int32_t id) { return BasePoolingBuilding::GetById(id); }

    BasePoolingBuilding& floor_;
};

}  // namespace building_test
