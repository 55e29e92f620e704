#include "tests/game/saveload/SlotWorldFixture.hpp"

#include "content/building/PieceTemplates.hpp"
#include "content/pools/PoolContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace saveload_test {
namespace {

engine::App& WithPieceContent(engine::App& app) {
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

SaveLoadManager& MakeSave() {
    SaveLoadManager& save = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    save.encryptData = true;
    return save;
}

Torvane::EntitiesManager& MakeEntities(engine::App&) {
    auto& entities = engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    content::SetUpEntitiesManager(entities);
    return entities;
}

}  // namespace

SlotWorldFixture::SlotWorldFixture() : save_(MakeSave()), entities_(MakeEntities(WithPieceContent(app()))) {}

size_t SlotWorldFixture::LivePieces(Torvane::Building::Enums::BuildItemId type) {
    size_t count = 0;
    for (const auto& piece : Torvane::Building::BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == type) ++count;
    return count;
}

void SlotWorldFixture::WriteWorld(int32_t slot, const std::string& text) {
    Torvane::z_SaveStore::Save(std::string_view(text),
                               SaveLoadManager::GetSavingWorldPath(slot) + "?encrypt=true");
}

}  // namespace saveload_test
