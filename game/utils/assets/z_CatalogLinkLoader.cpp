/*
 * Turns one catalog load into a result shared by the requests on a loader. Both request forms go
 * through StartOrJoin, wait in their own way and finish in Complete, which stores what Form makes
 * of the delivered object or clears the load for a retry.
 */
#include "game/utils/assets/z_CatalogLinkLoader.hpp"

engine::Object* z_CatalogLinkLoader::GetSyncAs(const z_AssetType& type) {
    if (loaded_) return result_.get();
    const std::shared_ptr<z_CatalogLoad> load = StartOrJoin();
    load->Wait();
    return Complete(load, type);
}

// `type` is a reference used after the suspension, so it must outlive the task; the static objects
// from z_AssetType::Of do.
engine::Task<engine::Object*> z_CatalogLinkLoader::GetAsyncAs(const z_AssetType& type) {
    if (loaded_) co_return result_.get();
    const std::shared_ptr<z_CatalogLoad> load = StartOrJoin();
    co_await Completion(load);
    co_return Complete(load, type);
}

std::shared_ptr<z_CatalogLoad> z_CatalogLinkLoader::StartOrJoin() {
    if (!loading_) {
        loading_ = true;
        handler_ = StartLoad();
    }
    return handler_;
}

// Every request that waited on `load` ends here; the first one records the outcome.
engine::Object* z_CatalogLinkLoader::Complete(const std::shared_ptr<z_CatalogLoad>& load,
                                              const z_AssetType& type) {
    if (loaded_) return result_.get();
    // Suppose two requests wait on load 1 and it fails: the first forgets it, and load 2 may start
    // before the second gets here. The second then finds that its load is not handler_ and leaves
    // load 2 alone.
    const bool current = load == handler_;
    engine::Object* delivered = nullptr;
    try {
        delivered = load->Result();
    } catch (...) {
        if (current) Forget();
        throw;
    }
    if (!delivered) {
        if (current) Forget();
        return nullptr;
    }
    result_ = Form(*delivered, type);
    loaded_ = true;
    // handler_ stays set on success: result_ is only a Ref, and the load may own the object it
    // delivered.
    loading_ = false;
    return result_.get();
}

void z_CatalogLinkLoader::Forget() {
    loading_ = false;
    handler_.reset();
}

std::shared_ptr<z_CatalogLoad> z_CatalogAssetLinkLoader::StartLoad() {
    return z_AssetCatalogs::Current().LoadTemplate(assetReference);
}

engine::Object* z_CatalogAssetLinkLoader::Form(engine::Object& delivered, const z_AssetType& type) const {
    auto* object = dynamic_cast<engine::SceneObject*>(&delivered);
    return object ? type.componentOn(*object) : nullptr;
}

std::shared_ptr<z_CatalogLoad> z_CatalogDataAssetLinkLoader::StartLoad() {
    return z_AssetCatalogs::Current().LoadDataAsset(assetReference);
}

engine::Object* z_CatalogDataAssetLinkLoader::Form(engine::Object& delivered, const z_AssetType& type) const {
    return type.cast(&delivered);
}
