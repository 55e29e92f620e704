/*
 * Keeps one catalogs object per app, created on demand or replaced through Set, and lets a
 * coroutine wait for a catalog load by polling it.
 */
#include "game/utils/assets/i_AssetCatalogs.hpp"

#include "engine/core/App.hpp"
#include "game/utils/assets/z_FolderAssetCatalogs.hpp"

engine::Task<> Completion(std::shared_ptr<z_CatalogLoad> load) {
    // Named first: g++ 12 would destroy the owning capture twice inside the co_await expression.
    engine::Wait completed = engine::WaitUntil([load] { return load->Poll(); });
    co_await completed;
}

namespace z_AssetCatalogs {
namespace {

struct CurrentCatalogs {
    std::unique_ptr<i_AssetCatalogs> catalogs;
};

}  // namespace

i_AssetCatalogs& Current() {
    auto& current = engine::AppStatic<CurrentCatalogs>::Get();
    if (!current.catalogs) current.catalogs = std::make_unique<z_FolderAssetCatalogs>();
    // Setting null is allowed: the next call here creates the folder catalogs again.
    return *current.catalogs;
}

void Set(std::unique_ptr<i_AssetCatalogs> catalogs) {
    Set(engine::App::Current(), std::move(catalogs));
}

void Set(engine::App& app, std::unique_ptr<i_AssetCatalogs> catalogs) {
    // Replacing destroys the previous catalogs, so references obtained earlier from Current must
    // not be kept across this.
    app.statics().Get<CurrentCatalogs>().catalogs = std::move(catalogs);
}

}  // namespace z_AssetCatalogs
