#include "tests/game/building/BuildingTestWorld.hpp"

#include "content/building/PieceTemplates.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "tests/support/PieceServices.hpp"

namespace building_test {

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

BasePoolingBuilding& BuildingTestWorld::Built(BuildItemId type, const engine::Vector3& position,
                                              engine::Transform* parent) {
    BasePoolingBuilding& piece = Spawn(type);
    piece.transform().SetParent(parent, false);
    piece.transform().SetLocalPosition(position);
    piece.OnBuildHammer();
    return piece;
}

}  // namespace building_test
