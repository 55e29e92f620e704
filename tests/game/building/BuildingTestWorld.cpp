/*
 * Puts up the scene objects a building test needs and gives the fixtures their ways to place
 * pieces. A piece is taken from its pool, placed under its parent and then built, which adds its
 * record to the world document. A save round trip works from that document alone, so whatever a
 * record lacks is gone from the rebuilt pieces.
 */
#include "tests/game/building/BuildingTestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/building/PieceTemplates.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "tests/support/PieceServices.hpp"

namespace building_test {

// The app passed in must already be the current one, because the objects made here with Create
// take no app argument. The result holds references to components, so it is of use only while
// their scene lives.
BuildingServices MakeBuildingServices(engine::App& app) {
    auto& input = engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    auto& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    auto& saves = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    auto& entities = testing_support::MakePieceServices(app);
    auto& previews = *content::AddBuildingServices().GetComponent<PhantomManager>();
    for (auto control :
         {&BaseUIManager::rotateButtons, &BaseUIManager::canBuilding, &BaseUIManager::canNotBuilding})
        ui.*control = engine::SceneObject::Create("HudControl");
    saves.SavingData.ResetSave();
    return {input, ui, saves, entities, previews};
}

BuildingTestWorld::BuildingTestWorld()
    : services_(MakeBuildingServices(app())),
      input_(services_.input),
      ui_(services_.ui),
      saves_(services_.saves),
      entities_(services_.entities),
      previews_(services_.previews) {}

BasePoolingBuilding& BuildingTestWorld::Spawn(BuildItemId type) {
    return *entities_.CreateTemplateObject(type).GetComponent<BasePoolingBuilding>();
}

// The parent comes first so that the position is read in the parent's space; with a null parent it
// is a world position. Building comes last because the record stores the place the piece has at
// that moment.
BasePoolingBuilding& BuildingTestWorld::Built(BuildItemId type, const engine::Vector3& position,
                                              engine::Transform* parent) {
    BasePoolingBuilding& piece = Spawn(type);
    piece.transform().SetParent(parent, false);
    piece.transform().SetLocalPosition(position);
    piece.OnBuildHammer();
    return piece;
}

// The text is taken before the pieces go, so the teardown can't affect it. Afterwards the records
// are new objects: keep ids across this call, not references to records or pieces. A failed read
// ends only this function, and the calling test runs on.
void BuildingTestWorld::SaveAndReload() {
    const std::string text = engine::SerializeRecord(world());
    saves_.DespawnAllBuildings();
    SavingData loaded;
    ASSERT_TRUE(engine::DeserializeRecord(text, loaded));
    world() = std::move(loaded);
    WorldCreatorHelper(world(), false).Build();
}

PiecesOnFloorWorld::PiecesOnFloorWorld()
    : floor_(Built(BuildItemId::Floor, engine::Vector3{0.0f, 1.0f, 0.0f})) {}

// The place is the same for each call, so two pieces built this way stand in one spot unless the
// test moves them.
BasePoolingBuilding& PiecesOnFloorWorld::OnFloor(BuildItemId type, float yaw) {
    BasePoolingBuilding& piece = Spawn(type);
    piece.transform().SetParent(&floor_.transform(), false);
    piece.transform().SetLocalPosition(engine::Vector3{0.0f, 0.1f, -1.0f});
    piece.transform().SetLocalEulerAngles(engine::Vector3{0.0f, yaw, 0.0f});
    piece.OnBuildHammer();
    return piece;
}

}  // namespace building_test
