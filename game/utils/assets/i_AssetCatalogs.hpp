#pragma once

#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Task.hpp"

// The downloadable content catalogs' reference to one asset, by its identifier.
struct z_CatalogAssetReference {
    std::string guid;
};

// One load started in the catalogs. It completes with the loaded object, with nothing (the
// catalogs delivered no object) or with a failure.
class z_CatalogLoad {
public:
    virtual ~z_CatalogLoad() = default;
    // Whether the load has completed; it may finish its work on the calling (main) thread.
    virtual bool Poll() = 0;
    // Blocks the calling thread until the load has completed.
    virtual void Wait() = 0;
    // Once completed: the object, null when none was delivered; a failure is rethrown.
    virtual engine::Object* Result() const = 0;
};

// Completes on the main thread once the load has (at once when it already has).
engine::Task<> Completion(std::shared_ptr<z_CatalogLoad> load);

// The downloadable content catalogs as the asset links use them.
class i_AssetCatalogs {
public:
    virtual ~i_AssetCatalogs() = default;
    // A loaded object template is its prototype object (z_TemplatePrototypes).
    virtual std::shared_ptr<z_CatalogLoad> LoadTemplate(const z_CatalogAssetReference& reference) = 0;
    virtual std::shared_ptr<z_CatalogLoad> LoadDataAsset(const z_CatalogAssetReference& reference) = 0;
    // Releases an object the catalogs instantiated; false (and nothing done) for any other.
    virtual bool ReleaseInstance(engine::SceneObject& instance) = 0;
};

// The app's catalogs: local folders unless something else was set.
namespace z_AssetCatalogs {

i_AssetCatalogs& Current();
void Set(std::unique_ptr<i_AssetCatalogs> catalogs);
void Set(engine::App& app, std::unique_ptr<i_AssetCatalogs> catalogs);

}  // namespace z_AssetCatalogs
