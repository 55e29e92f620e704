/*
 * Sets up building content for a test in a fixed order: the registrations first, then the objects
 * instantiated from templates, and the entities manager last.
 */
#include "tests/support/PieceServices.hpp"

#include "content/building/PieceTemplates.hpp"
#include "content/pools/PoolContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/pool/ObjectPool.hpp"

namespace testing_support {

Torvane::EntitiesManager& MakePieceServices(engine::App& app) {
    content::RegisterUtils(app);
    content::RegisterPools(app);
    content::RegisterBuilding(app);
    app.templates().Instantiate(content::kLayerManagerTemplate);
    // The pool is initialized by hand because no frame is stepped here, and it is filled before
    // the entities manager is set up.
    app.templates()
        .Instantiate(content::kObjectPoolTemplate)
        ->GetComponent<engine::ObjectPool>()
        ->Initialize();
    auto& entities = engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    content::SetUpEntitiesManager(entities);
    return entities;
}

}  // namespace testing_support
