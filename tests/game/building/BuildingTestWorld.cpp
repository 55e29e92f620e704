#include "tests/game/building/BuildingTestWorld.hpp"

#include "content/building/PieceTemplates.hpp"
#include "content/pools/PoolContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/pool/ObjectPool.hpp"

namespace building_test {
namespace {

engine::App& WithBuildingContent(engine::App& app) {
    content::RegisterUtils(app);
    content::RegisterPools(app);
    content::RegisterBuilding(app);
    app.templates().Instantiate(content::kLayerManagerTemplate);
    app.templates()
        .Instantiate(content::kObjectPoolTemplate)
        ->GetComponent<engine::ObjectPool>()
        ->Initialize();
    return app;
}

Torvane::EntitiesManager& MakeEntities(engine::App&) {
    auto& entities = engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    content::SetUpEntitiesManager(entities);
    return entities;
}

}  // namespace

BuildingServices MakeBuildingServices(engine::App& app) {
    auto& input = engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    auto& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    auto& saves = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    auto& entities = MakeEntities(WithBuildingContent(app));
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
